#pragma once

#include <string>
#include <vector>

#include "rules/api/metadata/IMetaContainer.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/IMetaRegel.h"
#include "rules/api/metadata/keys/MetaContainerSchluessel.h"
#include "rules/api/metadata/records/GeneratedContainerRecord.h"
#include "rules/metadata/entity/MetaEntity.h"

namespace talvekrules_42_0 {

/// The metadata of one group of fields, possibly repeated: its child groups, fields, rules and
/// index fields. Built by the data-type root from a generated record, linked by the root (parents
/// before children), filled with fields and rules, then published; read-only afterwards, and then
/// threads may share it. It owns none of the objects it lists.
///
/// Keys: "Name", "PfadName" (std::string); "MaxIndex", "MaxUSB" (long, unset for a group without
/// repetition or sub-areas); "MaxIndices" (std::vector<long>); "USBIndexFeld" (const IMetaFeld*);
/// "IndexFields" (const std::vector<const IMetaFeld*>*, the container's own list); the published
/// "ContainerListe", "FelderListe" and "RegelListe".
class MetaContainer : public IMetaContainer, public MetaContainerSchluessel {
public:
    /// Requires a record whose pfadName is set.
    explicit MetaContainer(const GeneratedContainerRecord& record);

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    /// The container's "Name". The reference lives as long as the container.
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override {
        return entity_.getWert(key);
    }

    /// Appends the field; also to the index fields when its "Name", or failing that its
    /// "PfadName", is one of the record's index-field names.
    void fuegeFeldHinzu(const IMetaFeld* field);
    void fuegeContainerHinzu(const IMetaContainer* child) { container_.push_back(child); }
    void fuegeRegelHinzu(const IMetaRegel* rule) { regeln_.push_back(rule); }
    void setWert(const std::string& key, const boost::any& value) { entity_.setWert(key, value); }

    const std::string& getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    void setUsbIndexFeldPfad(const std::string& pfad) { usbIndexFeldPfad_ = pfad; }

    /// Sets "MaxIndices" to the parent's followed by maxIndex, or to {maxIndex} without a parent.
    /// The parent's "MaxIndices" must be set (else boost::bad_any_cast).
    void berechneMaxIndices(const IMetaContainer* parent, unsigned maxIndex);
    /// Sets "ContainerListe", "RegelListe" and "FelderListe" to copies of the lists.
    void veroeffentlicheListen();

    const std::vector<const IMetaFeld*>& getFelder() const { return felder_; }

private:
    bool istIndexFeld(const IMetaFeld& field) const;

    MetaEntity entity_;
    std::vector<const IMetaContainer*> container_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
};

}  // namespace talvekrules_42_0
