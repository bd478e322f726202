/*
 * Keeps the values of one data block in a single ordered map and answers lookups, iteration,
 * comparison and logging from it. An incoming identifier is first turned into a `ZABIdentifier`
 * key, so an identifier of another implementation reaches the same entry when name, sub-area and
 * indices agree. `getWert` and `getPfadText` answer null with an empty text, while storing and
 * `hatWert` go through `schluesselFuer` and throw.
 */
#include "varozab2/daten/ZABDaten.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "plugin2/IHostLogger.h"
#include "varozab2/daten/ZABDatenIterator.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

using talvekrules_42_0::IIdentifier;

namespace {

// Makes the key for the operations that reject null. The copy into a `ZABIdentifier` also rejects
// an empty index list, before the map is touched.
ZABIdentifier schluesselFuer(const IIdentifier* feld) {
    if (feld == nullptr) {
        throw std::invalid_argument("Kein Feld fuer den Zugriff auf die Nutzdaten angegeben");
    }
    return ZABIdentifier(*feld);
}

// The separator depends on the text so far, so none leads or trails: {1, 3} gives "1, 3", and an
// empty list gives an empty text.
std::string indexListe(const std::vector<int>& indizes) {
    std::string text;
    for (const int index : indizes) {
        text += (text.empty() ? "" : ", ") + std::to_string(index);
    }
    return text;
}

}  // namespace

ZABDaten::ZABDaten(std::string name) : name(std::move(name)) {}

ZABDaten::~ZABDaten() = default;

std::string ZABDaten::getWert(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    // A stored empty value and a missing one both come back as an empty text; `hatWert` tells them
    // apart.
    const auto eintrag = felder.find(ZABIdentifier(*feld));
    return eintrag == felder.end() ? std::string() : eintrag->second;
}

std::string ZABDaten::getPfadText(const IIdentifier* feld) const {
    return feld == nullptr ? std::string() : name + ZABIdentifier::toPfadText(*feld);
}

talvekrules_42_0::IDatenIterator* ZABDaten::getIterator() const {
    return new ZABDatenIterator(felder.begin(), felder.end());
}

void ZABDaten::setWert(const IIdentifier* feld, std::string wert) {
    // An overwrite assigns into the existing map node, so iterators standing on the entry stay
    // valid and then show the new value.
    felder.insert_or_assign(schluesselFuer(feld), std::move(wert));
}

print2::IPrintDatenIterator* ZABDaten::getPrintIterator() const {
    return new ZABDatenIterator(felder.begin(), felder.end());
}

void ZABDaten::dump() const {
    constexpr int kDetail = plugin2::iface::IHostLogger::kDetail;
    hostLog(kDetail, "ZABDaten  Nutzdaten mit " + std::to_string(felder.size()) + " Feldern.");
    for (const auto& [id, wert] : felder) {
        hostLog(kDetail, "ZABDaten  " + id.getName() + " (" + indexListe(id.getIndizes()) +
                             "), Usb: " + std::to_string(id.getUsb()) +
                             ", Index Lieferung: " + id.getQualifier());
    }
}

const std::vector<std::string>& ZABDaten::getTextListe() const {
    return textListe;
}

void ZABDaten::addText(const std::string& text) {
    textListe.push_back(text);
}

// The value is moved into the map when it is stored; the check cannot see through try_emplace.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool ZABDaten::fuegeWertEin(const IIdentifier* feld, std::string wert) {
    return felder.try_emplace(schluesselFuer(feld), std::move(wert)).second;
}

bool ZABDaten::hatWert(const IIdentifier* feld) const {
    return felder.find(schluesselFuer(feld)) != felder.end();
}

bool ZABDaten::hatGruppe(const talvekrules_42_0::IDaten& daten, const std::string& gruppe) {
    // `getIterator` hands over ownership; the unique_ptr also deletes the iterator on the early
    // return.
    const std::unique_ptr<talvekrules_42_0::IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        // A name of one component has the empty group, so an empty `gruppe` matches such a field.
        if (ZABIdentifier::getGruppe(it->getIdentifier()) == gruppe) {
            return true;
        }
    }
    return false;
}

bool ZABDaten::operator==(const ZABDaten& anderer) const {
    const auto gleich = [](const Felder::value_type& a, const Felder::value_type& b) {
        return a.first == b.first && a.second == b.second;
    };
    // The size test must come before `std::equal`, which reads as many entries from the second map
    // as the first one holds. Both maps share one key order, so equal contents line up pair by
    // pair.
    return name == anderer.name && ticket == anderer.ticket && kopf == anderer.kopf &&
           felder.size() == anderer.felder.size() &&
           std::equal(felder.begin(), felder.end(), anderer.felder.begin(), gleich);
}

const std::string& ZABDaten::getKopfwert(Kopfwert welcher) const {
    // The enumerators run from 0 (`Verfahren`) to 7 (`Transferticket`) and index the array
    // directly, so a new one needs a larger `kKopfwerte`; otherwise `at` throws std::out_of_range.
    return kopf.at(static_cast<std::size_t>(welcher));
}

void ZABDaten::setKopfwert(Kopfwert welcher, std::string wert) {
    kopf.at(static_cast<std::size_t>(welcher)) = std::move(wert);
}

}  // namespace varo::zab2
