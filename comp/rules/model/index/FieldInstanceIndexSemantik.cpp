/*
 * Turns semantic indices, where a key value instead of a number picks a group instance, into plain
 * numbers. normalize replaces the first wildcard with the index that indexFieldStore_ gives for
 * the key, and getSemanticKey supplies that key either literally or from another field's value.
 * The latter calls getValue, which normalizes again when that field has a semantic index itself,
 * so such references must not form a cycle.
 */
#include <set>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/indexfields/IndexFieldValueStore.h"

namespace talvekrules_42_0 {

namespace {

RtInternalIdentifier ohneSemantik(const RtInternalIdentifier& id) {
    return RtInternalIdentifier(std::string(id.getName()), std::vector<int>(id.getIndizes()),
                                id.getUsb(), std::string(id.getAttribut()), SemanticIndexSpec());
}

}  // namespace

// Semantic keys.

std::string FieldInstanceIndex::getSemanticKey(const SemanticIndexSpec& spec) const {
    if (spec.isIdentifier() && spec.getIdentifier() != nullptr) {
        return getValue(*spec.getIdentifier());
    }
    return spec.getSchluessel();
}

RtInternalIdentifier FieldInstanceIndex::normalize(const RtInternalIdentifier& id) const {
    if (id.getSemanticIndex().isLeer()) {
        return id;
    }
    // The wildcard's position also selects the path prefix of the group. For indices {2, -4, 5} p
    // is 1, the key is looked up under {2}, and the index found replaces the -4.
    const int p = indexOf(id.getIndizes(), INDEX_ALLE);
    if (p < 0) {
        // Without a wildcard there is no level for the key to fill, so the numbers stand as given.
        return ohneSemantik(id);
    }
    const std::string gruppe = getPfadPraefix(meta_->getPfadName(id.getName()), p);
    const int index = indexFieldStore_->getIndexForKey(gruppe, sliceIndices(id.getIndizes(), 0, p),
                                                       getSemanticKey(id.getSemanticIndex()));
    return identifierMitIndex(id, static_cast<std::size_t>(p), index);
}

// The keys of a nested group are filed under the instances of the groups around it. The path
// alone names those instances only where each of these groups has a single one, as the semantic
// values are listed; around a group that repeats, no key selects an instance.
int FieldInstanceIndex::getIndexForSemanticKey(const std::string& pfad,
                                               const std::string& schluessel) const {
    const std::string gruppe = "/" + pfad;
    std::vector<int> umgebende;
    if (meta_->hatMetaContainer(gruppe)) {
        const std::vector<long>& maxima = meta_->getMaxIndicesContainer(gruppe);
        // The last maximum belongs to the group itself and is not tested. Maxima {1, 1, 5} give
        // the surrounding indices {1, 1}, while {1, 3, 5} stop at the 3 with INDEX_NULL.
        for (std::size_t pos = 0; pos + 1 < maxima.size(); ++pos) {
            if (maxima[pos] != 1) {
                return INDEX_NULL;
            }
            umgebende.push_back(1);
        }
    }
    return indexFieldStore_->getIndexForKey(gruppe, umgebende, schluessel);
}

std::vector<int> FieldInstanceIndex::keyIndices(const std::string& pfad,
                                                const std::vector<int>& aktuelleIndizes) const {
    const std::vector<long>& maxima = meta_->getMaxIndicesContainer(pfad);
    std::vector<int> indizes;
    for (std::size_t pos = 0; pos + 1 < maxima.size(); ++pos) {
        // aktuelleIndizes is read one position further on than maxima: maxima {1, 4, 9} with
        // aktuelleIndizes {2, 1, 3} give {1, 3}. For a level whose maximum is not 1, at() throws
        // std::out_of_range if the vector is too short.
        indizes.push_back(maxima[pos] == 1 ? 1 : aktuelleIndizes.at(pos + 1));
    }
    return indizes;
}

std::vector<std::string> FieldInstanceIndex::getSemanticValues(
    const std::vector<std::string>& pfade, const std::vector<int>& aktuelleIndizes) const {
    // The set merges keys that occur under several paths and yields them sorted.
    std::set<std::string> werte;
    for (const std::string& pfad : pfade) {
        const auto* schluessel =
            indexFieldStore_->findKeyValues(pfad, keyIndices(pfad, aktuelleIndizes));
        if (schluessel != nullptr) {
            for (const auto& eintrag : *schluessel) {
                werte.insert(eintrag.first);
            }
        }
    }
    return std::vector<std::string>(werte.begin(), werte.end());
}

RtExternalIdentifier FieldInstanceIndex::toExternalIdentifier(
    const RtInternalIdentifier& id) const {
    // The number lookup needs the normalized indices, because with usb index fields its key
    // contains the first index.
    const RtInternalIdentifier normiert = normalize(id);
    return RtExternalIdentifier(std::string(meta_->getPfadName(id.getName())),
                                std::vector<int>(normiert.getIndizes()),
                                usbNumbers_.getOriginalNumber(normiert));
}

}  // namespace talvekrules_42_0
