/*
 * Turns a generated record into the key store of one field group and gathers the objects linked to
 * it. Children, rules and fields collect in plain vectors and become visible under their keys only
 * as copies made by veroeffentlicheListen, so additions after that call need another one. The
 * index fields differ: their key holds a pointer to the live vector.
 */
#include "rules/metadata/struktur/MetaContainer.h"

#include <algorithm>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/metadata/Pfadteile.h"
#include "rules/metadata/RecordVertrag.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

constexpr const char* kSchluessel[] = {
    "Name",     "PfadName", "ContainerListe", "RegelListe",  "FelderListe", "MaxIndices",
    "MaxIndex", "MaxUSB",   "USBIndexFeld",   "IndexFields", nullptr};

}  // namespace

MetaContainer::MetaContainer(const GeneratedContainerRecord& record)
    : entity_(MetaEntity::geteilteSchluessel<kSchluessel>()) {
    const std::string pfad = pflichtText(record.pfadName, "Container", "PfadName");
    entity_.setWert(KEY_Name, getLetzterPfadteil(pfad));
    entity_.setWert(KEY_PfadName, pfad);
    if (record.maxIndex != 0) {
        entity_.setWert(KEY_MaxIndex, alsLong(record.maxIndex));
    }
    if (record.maxUsb != GeneratedContainerRecord::MAX_USB_KEINE) {
        entity_.setWert(KEY_MaxUSB, alsLong(record.maxUsb));
    }
    // A typed null rather than an empty value, so that a cast to const IMetaFeld* succeeds before
    // a field is set.
    entity_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // The key points into this object, so the container must stay at its address while the key is
    // in use.
    entity_.setWert(KEY_IndexFields,
                    static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
    if (record.indexFelder != nullptr && *record.indexFelder != '\0') {
        // istIndexFeld compares against these names, so they must be in place before the first
        // field is added.
        StringUtil::split(record.indexFelder, ',', indexFeldNamen_);
    }
}

const std::string& MetaContainer::getName() const {
    // The pointer cast avoids a copy but gives null for another type, so KEY_Name must keep
    // holding a std::string.
    return *boost::any_cast<std::string>(&entity_.getWert(KEY_Name));
}

void MetaContainer::fuegeFeldHinzu(const IMetaFeld* field) {
    felder_.push_back(field);
    if (istIndexFeld(*field)) {
        // Index fields stand in the order in which they were added, not in the order of the
        // record's names.
        indexFelder_.push_back(field);
    }
}

bool MetaContainer::istIndexFeld(const IMetaFeld& field) const {
    const auto gelistet = [this, &field](const std::string& key) {
        const auto* text = boost::any_cast<std::string>(&field.getWert(key));
        // A key whose value is no std::string counts as not listed.
        return text != nullptr && std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(),
                                            *text) != indexFeldNamen_.end();
    };
    return gelistet(MetaFeldSchluessel::KEY_Name) || gelistet(MetaFeldSchluessel::KEY_PfadName);
}

void MetaContainer::berechneMaxIndices(const IMetaContainer* parent, unsigned maxIndex) {
    std::vector<long> maxIndices;
    if (parent != nullptr) {
        // The cast copies the parent's list, which stays unchanged: {1, 5} and maxIndex 3 give {1,
        // 5, 3} here.
        maxIndices = boost::any_cast<std::vector<long>>(parent->getWert(KEY_MaxIndices));
    }
    maxIndices.push_back(alsLong(maxIndex));
    entity_.setWert(KEY_MaxIndices, maxIndices);
}

void MetaContainer::veroeffentlicheListen() {
    entity_.setWert(KEY_ContainerListe, container_);
    entity_.setWert(KEY_RegelListe, regeln_);
    entity_.setWert(KEY_FelderListe, felder_);
}

}  // namespace talvekrules_42_0
