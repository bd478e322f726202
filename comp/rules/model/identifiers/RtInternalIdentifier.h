#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/model/identifiers/SemanticIndexSpec.h"

namespace talvekrules_42_0 {

/// The runtime's name of one field instance: the field's unique name (or, for a group built
/// from a path, the absolute path), one repetition number per repeated level, the sub-area
/// number and an optional semantic index. `attribut` names a table column meant instead of the
/// value; it takes part in neither equality, ordering nor hash.
///
/// A value type; threads may share a const one.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string&& name, std::vector<int>&& indizes, int usb);
    RtInternalIdentifier(std::string&& name, std::vector<int>&& indizes, int usb,
                         std::string&& attribut, const SemanticIndexSpec& semanticIndex);
    /// `usbUndIndizes` holds the usb first, then the indices.
    RtInternalIdentifier(std::string&& name, const std::vector<int>& usbUndIndizes,
                         std::string&& attribut, const SemanticIndexSpec& semanticIndex);
    RtInternalIdentifier(const RtInternalIdentifier& other);
    RtInternalIdentifier(RtInternalIdentifier&& other) noexcept;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other);
    RtInternalIdentifier& operator=(RtInternalIdentifier&& other) noexcept;
    virtual ~RtInternalIdentifier();

    const std::string& getName() const { return name_; }
    const std::vector<int>& getIndizes() const { return indizes_; }
    int getUsb() const { return usb_; }
    void setUsb(int usb) { usb_ = usb; }
    void setIndizes(std::vector<int>&& indizes) { indizes_ = std::move(indizes); }
    const SemanticIndexSpec& getSemanticIndex() const { return semanticIndex_; }
    const std::string& getAttribut() const { return attribut_; }

    /// The innermost repetition number. Throws std::out_of_range for an identifier without
    /// indices.
    int getLetzterIndex() const;
    std::unique_ptr<RtInternalIdentifier> clone() const;

    /// {usb, index 1, ..., index N}.
    std::vector<int> getIndexTuple() const;
    void appendIndexTuple(std::vector<int>& out) const;
    /// Appends {usb, index 1, ..., index N-1}: the tuple of the enclosing group instance.
    void appendParentIndexTuple(std::vector<int>& out) const;

    /// The group instance that holds this one, given this field's path name: the parent path
    /// with the indices without the last one (a single index is kept) and the same usb. None
    /// at the top level.
    std::optional<RtInternalIdentifier> getParent(const std::string& pfadName) const;

    /// This identifier taken as a pattern (usb or index 0 = any) completed from `other`. None
    /// when `other` has fewer indices or a non-zero value differs. Names are not compared.
    std::optional<RtInternalIdentifier> fillWildcards(const RtInternalIdentifier& other) const;

    bool operator==(const RtInternalIdentifier& other) const;
    bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
    /// Name length, index count, usb, indices, name bytes, semantic index: note that "B" sorts
    /// before "AA". This is the key order of every set and map of internal identifiers.
    bool operator<(const RtInternalIdentifier& other) const;
    std::uint64_t hash() const;

private:
    std::int32_t usb_;
    std::vector<int> indizes_;
    std::string name_;
    SemanticIndexSpec semanticIndex_;
    std::string attribut_;
};

/// Hasher for unordered containers of internal identifiers.
struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& id) const {
        return static_cast<std::size_t>(id.hash());
    }
};

/// The name begins with '/'.
bool istAbsoluterPfad(const RtInternalIdentifier& id);

/// A copy with the index at `position` replaced and an empty semantic index. Throws
/// std::out_of_range when there is no such index.
RtInternalIdentifier identifierMitIndex(const RtInternalIdentifier& id, std::size_t position,
                                        int wert);

}  // namespace talvekrules_42_0
