/*
 * Collects keys and group numbers while a data set's values are registered, then answers questions
 * about them. Each value passes through registerValue, which takes the field's cached metadata
 * answers from anteil, stores a key if the field is an index field, and counts the group number
 * for each index field that applies. Delivered index fields are marked separately and do not
 * affect the other two records. getIndexFieldIdentifiers sets the counted groups against the
 * stored keys, so its answer holds only once all values are registered.
 */
#include "rules/model/indexfields/IndexFieldValueStore.h"

#include <stdexcept>
#include <utility>

#include <boost/any.hpp>

#include "rules/api/formats/FormatArt.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// Drops the last two indices: (3, 2, 1) gives (3). With fewer than two the result is empty; the
// check also keeps the unsigned subtraction from wrapping around.
std::vector<int> fuehrendeIndizes(const std::vector<int>& indizes) {
    const std::size_t anzahl = indizes.size() < 2 ? 0 : indizes.size() - 2;
    return {indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(anzahl)};
}

// An empty any counts as empty text; one holding another type than std::string makes the cast
// throw.
std::string textWert(const boost::any& wert) {
    return wert.empty() ? std::string() : boost::any_cast<std::string>(wert);
}

}  // namespace

IndexFieldValueStore::IndexFieldValueStore(const IMetaDataValidierung* metadaten)
    : metadaten(metadaten) {
    if (metadaten == nullptr) {
        throw std::invalid_argument("IndexFieldValueStore braucht Metadaten");
    }
}

void IndexFieldValueStore::registerValue(const RtInternalIdentifier& id, const std::string& wert) {
    FeldAnteil& feld = anteil(id.getName());
    if (feld.indexFeld) {
        registerKeyValue(id, wert);
    }
    registerInstanceNumbers(id);
}

// The metadata's answers for a field are kept from its first value on.
IndexFieldValueStore::FeldAnteil& IndexFieldValueStore::anteil(const std::string& uniqueName) {
    if (const auto it = anteile.find(uniqueName); it != anteile.end()) {
        return it->second;
    }
    FeldAnteil feld;
    feld.indexFeld = metadaten->isIndexField(uniqueName);
    // Without index fields in the metadata the path is not asked for and the field gets no
    // counting positions.
    if (metadaten->hatIndexFields()) {
        const std::string& pfad = metadaten->getPfadName(uniqueName);
        // A path that is itself a container counts by its own index fields too, any other path
        // only from its parent upwards.
        const std::string container =
            metadaten->hatMetaContainer(pfad) ? pfad : getElternPfad(pfad);
        for (const std::string& indexFeld : getIndexFieldPaths(container)) {
            // With s = 3 the group number stands at position 1: indices (4, 2, 1) give group
            // number 2 under the leading indices (4). Below 2 there is no such position, and s - 2
            // would be negative. The stored pointer refers to a string in pathCache, whose nodes
            // do not move.
            const int s = zaehleSchraegstriche(indexFeld);
            if (s >= 2) {
                feld.zaehlstellen.push_back({&indexFeld, static_cast<std::size_t>(s - 2)});
            }
        }
    }
    return anteile.emplace(uniqueName, std::move(feld)).first->second;
}

void IndexFieldValueStore::zaehle(Zaehlstelle& stelle, const std::vector<int>& indizes) {
    // The identifier has too few indices to reach this group level, so there is nothing to count.
    if (indizes.size() <= stelle.stelle) {
        return;
    }
    // The entry in instances is created only when a value really counts here, so index fields
    // without instances do not appear in getIndexFieldIdentifiers.
    if (stelle.instanzen == nullptr) {
        stelle.instanzen = &instances[*stelle.indexFeld];
    }
    const auto stellePos = static_cast<std::ptrdiff_t>(stelle.stelle);
    // The shared buffer spares a new vector for each value; it is copied into the map only when
    // the leading indices are new.
    fuehrendPuffer.assign(indizes.begin(), indizes.begin() + stellePos);
    auto it = stelle.instanzen->lower_bound(fuehrendPuffer);
    if (it == stelle.instanzen->end() || it->first != fuehrendPuffer) {
        it = stelle.instanzen->emplace_hint(it, fuehrendPuffer, std::set<int>());
    }
    it->second.insert(indizes[stelle.stelle]);
}

void IndexFieldValueStore::registerKeyValue(const RtInternalIdentifier& id,
                                            const std::string& wert) {
    const std::vector<int>& indizes = id.getIndizes();
    // The group number is the last index but one, so at least two indices are needed.
    if (indizes.size() < 2) {
        return;
    }
    const std::string gruppe = getElternPfad(metadaten->getPfadName(id.getName()));
    // For a number field, indices (3, 2, 1) with the value "007" store key "7" with group number 2
    // under the leading indices (3).
    keys[gruppe][fuehrendeIndizes(indizes)][normalizeKey(id.getName(), wert)] =
        indizes[indizes.size() - 2];
}

void IndexFieldValueStore::registerInstanceNumbers(const RtInternalIdentifier& id) {
    for (Zaehlstelle& stelle : anteil(id.getName()).zaehlstellen) {
        zaehle(stelle, id.getIndizes());
    }
}

const std::set<std::string>& IndexFieldValueStore::getIndexFieldPaths(
    const std::string& containerPfad) {
    static const std::set<std::string> kKeine;
    if (containerPfad.empty()) {
        return kKeine;
    }
    if (const auto it = pathCache.find(containerPfad); it != pathCache.end()) {
        return it->second;
    }
    // The ancestors' paths are gathered first by recursion, which ends at the empty path, and the
    // container's own are added. Each level is cached on the way, so sibling containers reuse
    // their parent's set.
    std::set<std::string> pfade = getIndexFieldPaths(getElternPfad(containerPfad));
    for (const IMetaFeld* feld : indexFelder(containerPfad)) {
        pfade.insert(boost::any_cast<std::string>(feld->getWert("PfadName")));
    }
    return pathCache.emplace(containerPfad, std::move(pfade)).first->second;
}

void IndexFieldValueStore::markIndexField(const RtInternalIdentifier& id) {
    delivered[id.getName()].insert(fuehrendeIndizes(id.getIndizes()));
}

bool IndexFieldValueStore::hasSingleInstance(const RtInternalIdentifier& id) const {
    const auto it = delivered.find(id.getName());
    // The last two indices play no part: after (3, 2, 1) was marked, (3, 5, 1) is reported as
    // delivered too, but (4, 2, 1) is not.
    return it != delivered.end() && it->second.count(fuehrendeIndizes(id.getIndizes())) == 1;
}

const IndexFieldValueStore::Schluessel* IndexFieldValueStore::findKeyValues(
    const std::string& gruppenPfad, const std::vector<int>& fuehrend) const {
    const auto gruppe = keys.find(gruppenPfad);
    if (gruppe == keys.end()) {
        return nullptr;
    }
    const auto werte = gruppe->second.find(fuehrend);
    return werte == gruppe->second.end() ? nullptr : &werte->second;
}

int IndexFieldValueStore::getIndexForKey(const std::string& gruppenPfad,
                                         const std::vector<int>& fuehrend,
                                         const std::string& key) const {
    const Schluessel* werte = findKeyValues(gruppenPfad, fuehrend);
    if (werte == nullptr) {
        return INDEX_NULL;
    }
    // With exactly one index field the key is normalised by that field's format, as it was when
    // registered, so "007" finds "7". Otherwise no single format applies and the key is looked up
    // as given.
    const std::vector<const IMetaFeld*>& felder = indexFelder(gruppenPfad);
    const std::string gesucht =
        felder.size() == 1
            ? normalizeKey(boost::any_cast<std::string>(felder.front()->getWert("UniqueName")), key)
            : key;
    const auto it = werte->find(gesucht);
    return it == werte->end() ? INDEX_NULL : it->second;
}

const std::vector<const IMetaFeld*>& IndexFieldValueStore::indexFelder(
    const std::string& containerPfad) const {
    // The metadata hands out the list by pointer; a container without one has none.
    static const std::vector<const IMetaFeld*> kKeine;
    const auto* felder = metadaten->getContainerIndexFields(containerPfad);
    return felder == nullptr ? kKeine : *felder;
}

bool IndexFieldValueStore::hatStandardSchluessel(const std::string& uniqueName) const {
    const IFormatDefinition* format = metadaten->getFormatDefinition(uniqueName);
    return format != nullptr && !textWert(*format->getWert("SValue")).empty();
}

std::set<RtInternalIdentifier> IndexFieldValueStore::getIndexFieldIdentifiers() const {
    std::set<RtInternalIdentifier> ergebnis;
    for (const auto& [pfad, jeFuehrend] : instances) {
        const std::string gruppe = getElternPfad(pfad);
        for (const auto& [fuehrend, nummern] : jeFuehrend) {
            // Only a single group number under the leading indices qualifies; with several, none
            // of them gets a default key.
            if (nummern.size() != 1) {
                continue;
            }
            const Schluessel* vorhanden = findKeyValues(gruppe, fuehrend);
            // One registered key under these leading indices is enough to rule out the default.
            if (vorhanden != nullptr && !vorhanden->empty()) {
                continue;
            }
            std::string uniqueName = metadaten->getUniqueName(pfad);
            // The metadata answers this flag by path.
            if (!hatStandardSchluessel(uniqueName) || metadaten->isExplicitlyMandatory(pfad)) {
                continue;
            }
            // Puts the indices together again in the order they were split: leading indices (3)
            // and the only group number 2 give (3, 2, 1), with 1 as the innermost index.
            std::vector<int> indizes = fuehrend;
            indizes.push_back(*nummern.begin());
            indizes.push_back(1);
            ergebnis.emplace(std::move(uniqueName), std::move(indizes), USB_KEINE);
        }
    }
    return ergebnis;
}

std::string IndexFieldValueStore::normalizeKey(const std::string& uniqueName,
                                               const std::string& wert) const {
    const IFormatDefinition* format = metadaten->getFormatDefinition(uniqueName);
    if (wert.empty() || format == nullptr || format->getFormatArt() != FormatArtZahl) {
        return wert;
    }
    // The sign is taken off first so that the zeros behind it stand at the start and can be
    // trimmed.
    const bool negativ = wert[0] == '-';
    std::string rest = StringUtil::ltrim(negativ ? wert.substr(1) : wert, "0");
    const std::string trenner(1, metadaten->getDezimaltrenner());
    // Trailing zeros go only when there is a decimal separator, since "700" must not become "7".
    // With a comma as separator, "-0012,0" becomes "12,0", then "12," and "12", and finally "-12".
    // "0,50" becomes ",5", which is only compared with keys normalised in the same way.
    if (rest.find(trenner) != std::string::npos) {
        rest = StringUtil::rtrim(StringUtil::rtrim(rest, "0"), trenner);
        // rtrim keeps a text made only of separators, which here is a zero with decimals.
        if (rest == trenner) {
            rest.clear();
        }
    }
    // A zero loses its sign here, so "-0,0" and "0,0" give the same key.
    if (rest.empty()) {
        return "0";
    }
    return negativ ? "-" + rest : rest;
}

}  // namespace talvekrules_42_0
