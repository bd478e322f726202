/*
 * Turns the flat values of a data set into a tree of group instances and writes such a tree back
 * as a new data set. For reading, baue hands each value to fuegeEin, which walks down the path,
 * creates instances as they first appear and stops at the first value the tree cannot hold. The
 * tree may be reordered between baue and schreibe, but nothing may be added afterwards, because
 * positionen records places in the lists as they were filled.
 */
#include "rules/evaluation/sorting/SortierBaum.h"

#include <stdexcept>

#include "rules/api/data/IDatenIterator.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/identifiers/IndexKonstanten.h"

namespace talvekrules_42_0 {

namespace {

// Names a value in a refusal message: path A/f with indices 2 and 1 in sub-area 7 reads "A/f [2,1]
// USB 7".
std::string beschreibe(const IIdentifier& id) {
    std::string text = id.getName() + " [";
    for (std::size_t i = 0; i < id.getIndizes().size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(id.getIndizes()[i]);
    }
    return text + "] USB " + std::to_string(id.getUsb());
}

void setze(IDaten& daten, const std::string& name, std::vector<int> indizes,
           const std::string& wert) {
    const RtExternalIdentifier id(std::string(name), std::move(indizes), USB_KEINE);
    daten.setWert(&id, wert);
}

void schreibeInstanz(IDaten& daten, const DataGroupNode& knoten, const std::vector<int>& oben) {
    std::vector<int> indizes = oben;
    indizes.push_back(knoten.instanz);
    // An empty group value is not written; the fields and child groups below still are.
    if (!knoten.wert.empty()) {
        setze(daten, knoten.name, indizes, knoten.wert);
    }
    // Fields take one more index than their instance, the fixed row 1: instance 3 of A/B inside
    // instance 2 of A writes its field A/B/f at [2,3,1].
    std::vector<int> zeile = indizes;
    zeile.push_back(1);
    for (const auto& [pfad, feld] : knoten.felder) {
        setze(daten, pfad, zeile, feld.wert);
    }
    for (const auto& [pfad, instanzen] : knoten.gruppen) {
        for (const DataGroupNode& kind : instanzen) {
            schreibeInstanz(daten, kind, indizes);
        }
    }
}

}  // namespace

// The metadata is held by reference and must outlive the tree.
SortierBaum::SortierBaum(const IMetaDataValidierung& meta) : meta(meta) {}

// Nothing is cleared first, so a tree serves one data set. After false it holds only the values
// read before the refusal.
bool SortierBaum::baue(const IDaten& daten) {
    const std::unique_ptr<IDatenIterator> werte(daten.getIterator());
    for (; werte->hasNext(); werte->next()) {
        if (!fuegeEin(werte->getIdentifier(), werte->getWert())) {
            return false;
        }
    }
    return true;
}

bool SortierBaum::verliere(std::string grund) {
    verlust = std::move(grund);
    return false;
}

// The indices before the last name the instances of the path's groups, outermost first; the
// last is the row of a field or the instance of a group.
bool SortierBaum::fuegeEin(const IIdentifier& id, std::string wert) {
    const std::string& pfad = id.getName();
    const std::vector<int>& indizes = id.getIndizes();
    const bool istFeld = art(pfad) == Art::Feld;
    // A field needs a group index and a row, a group just its own index; anything shorter lies in
    // no instance and is kept with its full identifier.
    if (indizes.size() < (istFeld ? 2u : 1u)) {
        ausserhalb.emplace_back(RtExternalIdentifier(id), std::move(wert));
        return true;
    }
    DataGroupNode::Gruppen* ebene = &wurzel;
    DataGroupNode* eltern = nullptr;
    std::string praefix;
    // For field A/B/f with [2,3,1] the loop enters instance 2 of A, then instance 3 of A/B; the
    // final 1 is the row and is left out.
    for (std::size_t k = 0; k + 1 < indizes.size(); ++k) {
        if (praefix.size() == pfad.size()) {
            return verliere("mehr Indizes als Pfadteile bei " + beschreibe(id));
        }
        // The next component; the last one makes the whole path a group of its own.
        praefix.assign(pfad, 0, pfad.find('/', praefix.size() + 1));
        eltern = instanz((*ebene)[praefix], praefix, indizes[k], id.getUsb());
        if (eltern == nullptr) {
            return verliere("zwei Unterbereiche fallen zusammen bei " + beschreibe(id));
        }
        ebene = &eltern->gruppen;
    }
    if (istFeld) {
        // A field gets here with at least two indices, so the loop has set eltern. The row is not
        // stored, hence a second row finds the path taken and is refused.
        if (!eltern->felder.try_emplace(pfad, pfad, std::move(wert)).second) {
            return verliere("mehrere Zeilen des Feldes bei " + beschreibe(id));
        }
        return true;
    }
    DataGroupNode* gruppe = instanz((*ebene)[pfad], pfad, indizes.back(), id.getUsb());
    if (gruppe == nullptr) {
        return verliere("zwei Unterbereiche fallen zusammen bei " + beschreibe(id));
    }
    // An empty value merely makes sure the instance exists, so it never collides with another
    // value.
    if (!wert.empty()) {
        if (!gruppe->wert.empty()) {
            return verliere("mehrere Werte der Gruppe bei " + beschreibe(id));
        }
        gruppe->wert = std::move(wert);
    }
    return true;
}

SortierBaum::Art SortierBaum::art(const std::string& pfad) {
    if (letzterPfad != nullptr && *letzterPfad == pfad) {
        return letzteArt;
    }
    auto it = arten.find(pfad);
    if (it == arten.end()) {
        Art neu = Art::Feld;
        if (!meta.hatMetaFeld(pfad)) {
            if (!meta.hatMetaContainer(pfad)) {
                throw std::runtime_error("Entity '" + pfad +
                                         "' was not found in the generated code.");
            }
            neu = Art::Gruppe;
        }
        it = arten.emplace(pfad, neu).first;
    }
    // Points at the key inside arten, which stays put when the map rehashes, and entries are never
    // erased.
    letzterPfad = &it->first;
    letzteArt = it->second;
    return letzteArt;
}

// The pointer holds only until the list grows. Growth must move the nodes, not copy them, or child
// lists would get new addresses and lose their entries in positionen.
DataGroupNode* SortierBaum::instanz(std::vector<DataGroupNode>& liste, const std::string& gruppe,
                                    std::int32_t nummer, std::int32_t usb) {
    Positionen& bekannt = positionen[&liste];
    // The size before appending is the new element's place: numbers 5 and 2 get places 0 and 1,
    // and a later 5 finds place 0 again.
    const auto [eintrag, neu] = bekannt.try_emplace(nummer, Position{liste.size(), usb});
    if (neu) {
        liste.emplace_back(gruppe, nummer);
    }
    const Position& position = eintrag->second;
    return position.usb == usb ? &liste[position.stelle] : nullptr;
}

std::unique_ptr<IDaten> SortierBaum::schreibe() const {
    auto daten = std::make_unique<DatenImpl>();
    for (const auto& [id, wert] : ausserhalb) {
        daten->setWert(&id, wert);
    }
    // Each node is written under the number it holds in instanz, so reordered lists must be
    // renumbered before this call.
    for (const auto& [pfad, instanzen] : wurzel) {
        for (const DataGroupNode& knoten : instanzen) {
            schreibeInstanz(*daten, knoten, {});
        }
    }
    return daten;
}

}  // namespace talvekrules_42_0
