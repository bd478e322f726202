#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaZuordnung.h"
#include "rules/api/metadata/keys/MetaZuordnungSchluessel.h"
#include "rules/metadata/entity/MetaEntity.h"

namespace talvekrules_42_0 {

/// One assignment of source field instances to target units, made by the assignment queries.
/// It owns every identifier of both lists and deletes them with itself. Complete after its
/// constructor; threads may share it.
///
/// Keys: "Quelleinheit" (std::vector<const IIdentifier*>); "Zieleinheit"
/// (std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>);
/// "BenutzerEntscheidet" (bool); "GruppenIDFuerNaechsteFreie" (long). Its name is the store's
/// "MetaEntity".
class MetaZuordnung : public IMetaZuordnung, public MetaZuordnungSchluessel {
public:
    using Einheit = std::vector<const IIdentifier*>;
    using Ziele = std::vector<std::pair<Einheit, std::string>>;

    /// Takes over the identifiers of quellen and ziele, also when it throws.
    MetaZuordnung(const Einheit& quellen, const Ziele& ziele, bool benutzerEntscheidet,
                  unsigned gruppenId);
    ~MetaZuordnung() override;

    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override { return entity_.getName(); }
    const boost::any& getWert(const std::string& key) const override {
        return entity_.getWert(key);
    }

private:
    std::vector<std::unique_ptr<const IIdentifier>> identifier_;
    MetaEntity entity_;
};

}  // namespace talvekrules_42_0
