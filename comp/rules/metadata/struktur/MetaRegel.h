#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/IMetaRegel.h"
#include "rules/api/metadata/keys/MetaRegelSchluessel.h"
#include "rules/api/metadata/records/GeneratedRegelRecord.h"
#include "rules/metadata/entity/MetaEntity.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

class MetaDatenartVZApp;

/// The metadata of one rule: its names and error data, the fields it reads and the instances of
/// them it reads. Built by the data-type root from a generated record and complete after its
/// constructor; read-only afterwards, and then threads may share it. It owns the identifiers of
/// its key "ReferenzierteFeldIdentifierIntern".
///
/// Keys: "Name", "PfadName", "Fehlercode", "Fehlertext", "Regelart" (std::string); "RefFelder"
/// (std::map<std::string, const std::vector<const IMetaFeld*>>, one entry under the empty text);
/// "ReferenzierteFeldIdentifierIntern" (std::set<const RtInternalIdentifier*>); "Fehlerfeld"
/// (const IMetaFeld*, null when the path names no field).
class MetaRegel : public IMetaRegel, public MetaRegelSchluessel {
public:
    using RefFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;

    /// Looks the referenced fields up in root, whose fields must all exist. A reference whose
    /// field number names no field is skipped; a nested (semantic-index) reference that names no
    /// field, or a null text, is refused with std::invalid_argument.
    MetaRegel(const MetaDatenartVZApp* root, const GeneratedRegelRecord& record);
    ~MetaRegel() override;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    /// The rule's "Name". The reference lives as long as the rule.
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override {
        return entity_.getWert(key);
    }
    boost::any getWertKopie(const std::string& key) const override { return entity_.getWert(key); }

    /// The instance that a reference names, for the field it names.
    static RtInternalIdentifier baueIdentifier(const MetaDatenartVZApp& root,
                                               const IMetaFeld& field,
                                               const GeneratedReferenzRecord& reference);

private:
    MetaEntity entity_;
    std::vector<std::unique_ptr<RtInternalIdentifier>> identifier_;
};

}  // namespace talvekrules_42_0
