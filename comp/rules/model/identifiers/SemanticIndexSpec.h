#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace talvekrules_42_0 {

class RtInternalIdentifier;

/// The semantic index of an instance: a repetition chosen by a key instead of by its number.
/// Either none, the identifier of the instance whose value is the key (read from the data
/// later), or the key text itself. The identifier has a semantic index of its own, so equality,
/// ordering, hash and copy recurse. A value type; threads may share a const one.
class SemanticIndexSpec {
public:
    enum Art : std::int32_t { Leer = 0, Identifier = 1, Schluessel = 2 };

    SemanticIndexSpec();
    /// Kind 1, owning a copy of the identifier.
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    /// Kind 2 with the key text.
    explicit SemanticIndexSpec(std::string&& schluessel);
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    SemanticIndexSpec& operator=(const SemanticIndexSpec& other);
    /// Takes over the source's contents; the source is left empty.
    SemanticIndexSpec& operator=(SemanticIndexSpec&& other) noexcept;
    virtual ~SemanticIndexSpec();

    void swap(SemanticIndexSpec& other) noexcept;

    Art getArt() const { return art_; }
    bool isLeer() const { return art_ == Leer; }
    bool isIdentifier() const { return art_ == Identifier; }
    bool isSchluessel() const { return art_ == Schluessel; }
    /// The identifier of a kind-1 index, else null. Lives as long as this index is unchanged.
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    /// The key of a kind-2 index; empty for the other kinds.
    const std::string& getSchluessel() const { return schluessel_; }

    bool operator==(const SemanticIndexSpec& other) const;
    bool operator!=(const SemanticIndexSpec& other) const { return !(*this == other); }
    bool operator<(const SemanticIndexSpec& other) const;
    std::uint64_t hash() const;

private:
    Art art_;
    std::unique_ptr<RtInternalIdentifier> identifier_;
    std::string schluessel_;
};

}  // namespace talvekrules_42_0
