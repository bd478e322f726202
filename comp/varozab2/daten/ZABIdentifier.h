#pragma once

#include <string>
#include <vector>

#include "print2/IPrintDaten.h"
#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/model/identifiers/IndexKonstanten.h"

namespace varo::zab2 {

/// Names one field value of a data block, for the rules runtime and for the print engine alike:
/// the field's path (components after '/'), one index per repeated level (never empty) and the
/// sub-area number (-2 for none). A value: copy it freely; threads may share one nobody changes.
class ZABIdentifier final : public talvekrules_42_0::IIdentifier, public print2::IPrintIdentifier {
public:
    /// Empty name, indices 1 and 1, no sub-area.
    ZABIdentifier();
    /// Throws std::invalid_argument for an empty index list, as every constructor that takes or
    /// makes indices does.
    ZABIdentifier(std::string name, std::vector<int> indizes,
                  int usb = talvekrules_42_0::USB_KEINE);
    explicit ZABIdentifier(const talvekrules_42_0::IIdentifier& anderer);
    /// Null gives the default values.
    explicit ZABIdentifier(const talvekrules_42_0::IIdentifier* anderer);
    /// How the path constructor makes its indices. An enumeration rather than a flag, so that a
    /// braced index list such as {1} cannot select that constructor by accident.
    enum class IndexBildung : bool {
        /// The indices 1 and 1.
        ZweiMalEins = false,
        /// One index 1 for every '/' in the path.
        EinsJeEbene = true,
    };
    /// The path as name, with the indices of `bildung`, no sub-area.
    ZABIdentifier(const std::string& pfad, IndexBildung bildung);
    /// The field's "PfadName" in the metadata (`loadMetaInfo`), one index 1 per '/' in it.
    ZABIdentifier(const std::string& feldname, const talvekrules_42_0::IMetaDatenartVZApp& meta);
    ZABIdentifier(const ZABIdentifier& anderer);
    ZABIdentifier(ZABIdentifier&& anderer) noexcept;
    ~ZABIdentifier() override;

    ZABIdentifier& operator=(const ZABIdentifier& anderer);
    ZABIdentifier& operator=(ZABIdentifier&& anderer) noexcept;
    /// Copies name, indices and sub-area; an empty index list throws and changes nothing.
    ZABIdentifier& operator=(const talvekrules_42_0::IIdentifier& anderer);

    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndizes() const override { return indizes; }
    int getUsb() const override { return usb; }
    talvekrules_42_0::IIdentifier* clone() const override;
    /// The one shared text "DEFAULT".
    const std::string& getQualifier() const override;

    /// Same name bytes, indices and sub-area.
    bool operator==(const talvekrules_42_0::IIdentifier& anderer) const;
    /// The same for two of this class; without it C++20 finds the comparison ambiguous.
    bool operator==(const ZABIdentifier& anderer) const {
        return *this == static_cast<const talvekrules_42_0::IIdentifier&>(anderer);
    }
    /// The order of a block's values: name bytes (a prefix first), then sub-area, then indices
    /// element by element (a shorter prefix first).
    bool less(const talvekrules_42_0::IIdentifier& anderer) const;

    /// Throws std::invalid_argument when `indizes` is empty.
    static void checkIndizes(const std::vector<int>& indizes);

    /// "/A[1]/B[2]/C[3]": every segment from the first '/' with an index; the last segment takes
    /// the last index, the others take theirs while more than one index is left, else "*".
    /// INDEX_NULL is written "0". Throws std::invalid_argument for an empty index list.
    static std::string toPfadText(const talvekrules_42_0::IIdentifier& id);
    /// "B/1.3@2": field name, first and last index, and the sub-area unless it is -2.
    static std::string toString(const talvekrules_42_0::IIdentifier& id);
    /// The name after its last '/', or the whole name.
    static std::string getFeldname(const talvekrules_42_0::IIdentifier& id);
    /// The name's first component ("/A/B" gives "A"); empty for a name of one component.
    static std::string getGruppe(const talvekrules_42_0::IIdentifier& id);
    /// The "PfadName" of the field `feldname` in the metadata. Throws std::runtime_error when
    /// the metadata has no such field or answers in another form.
    static std::string loadMetaInfo(const std::string& feldname,
                                    const talvekrules_42_0::IMetaDatenartVZApp& meta);

private:
    std::string name;
    std::vector<int> indizes;
    int usb;
};

/// The key order of a block's field map.
struct ZABIdentifierLess {
    bool operator()(const ZABIdentifier& a, const ZABIdentifier& b) const { return a.less(b); }
};

}  // namespace varo::zab2
