/*
 * Runs the formal check from the first value to the filled index. execute first turns the
 * requested identifiers into a filter, then walks the data set and sends each value to the test
 * for its kind; values that pass are collected in the Pruefdurchlauf, not written to the index at
 * once. After the walk they are ordered, completed with their groups where field names are not
 * unique, given sub-area numbers and registered. Paths unknown to the metadata are gathered during
 * the walk and reported at the end.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/check/FeldWerteIteratorWrapper.h"
#include "rules/evaluation/check/Pruefdurchlauf.h"
#include "rules/model/identifiers/IndexKonstanten.h"

namespace talvekrules_42_0 {

void CheckCommand::execute(const std::set<RtInternalIdentifier>* identifiers, IErgebnis* sink) {
    if (feldInstanzIndex.getDaten() == nullptr) {
        throw std::logic_error("CheckCommand::execute ohne Datensatz");
    }
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    std::int64_t start = 0;
    logger.getStartzeit(start);

    const bool eindeutig = metaData->isFeldnamenEindeutig();
    Pruefdurchlauf lauf(*metaData, eindeutig, sink);
    const std::set<RtInternalIdentifier>* auswahl = identifiers;
    // Where field names are not unique, the groups above the requested values must pass the filter
    // as well. The enlarged set lives in lauf, so the pointer to it stays valid for the whole run.
    if (identifiers != nullptr && !eindeutig) {
        lauf.auswahl = ergaenzeAuswahl(*identifiers);
        auswahl = &lauf.auswahl;
    }
    lauf.filterDaten = baueFilter(auswahl);
    // An empty filter becomes null, so an empty identifier set restricts the run no more than a
    // null one.
    lauf.filter = lauf.filterDaten.empty() ? nullptr : &lauf.filterDaten;

    pruefeWerte(lauf);
    registriereWerte(lauf);
    feldInstanzIndex.finishDataWalk();
    meldeUnbekannteFelder(sink);
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die formale Pruefung benoetigt ", start);
    }
}

namespace {

/// Hands the identifier's parent instance, then its parent, and so on, to `einfuegen`, up to
/// the first that `einfuegen` does not take (because it is there already).
template <class Einfuegen>
void steigeAuf(const IMetaDataValidierung& meta, const RtInternalIdentifier& id,
               Einfuegen&& einfuegen) {
    // The path name passed to getParent is looked up anew at each step, since it belongs to the
    // identifier being left, not to the one where the climb began.
    std::optional<RtInternalIdentifier> eltern = id.getParent(meta.getPfadName(id.getName()));
    while (eltern && einfuegen(*eltern)) {
        eltern = eltern->getParent(meta.getPfadName(eltern->getName()));
    }
}

}  // namespace

std::set<RtInternalIdentifier> CheckCommand::ergaenzeAuswahl(
    const std::set<RtInternalIdentifier>& identifiers) const {
    std::set<RtInternalIdentifier> auswahl = identifiers;
    for (const RtInternalIdentifier& id : identifiers) {
        // Stopping at a parent that is already there loses nothing: either an earlier climb went
        // on from it, or it is itself a requested identifier and gets its own turn in this loop.
        steigeAuf(*metaData, id, [&](const RtInternalIdentifier& eltern) {
            return auswahl.insert(eltern).second;
        });
    }
    return auswahl;
}

IdentifierFilter CheckCommand::baueFilter(const std::set<RtInternalIdentifier>* auswahl) {
    IdentifierFilter filter;
    if (auswahl != nullptr) {
        for (const RtInternalIdentifier& id : *auswahl) {
            filter[id.getName()].insert(id);
        }
    }
    return filter;
}

void CheckCommand::pruefeWerte(Pruefdurchlauf& lauf) {
    FeldWerteIteratorWrapper werte(logger.getLogger(), feldInstanzIndex.getDaten()->getIterator());
    while (werte.hasNext()) {
        const IIdentifier& id = *werte.current();
        const FeldInfo& info = lauf.felder.finde(id.getName());
        switch (info.art) {
            case FeldInfo::Art::Feld:
                pruefeFeldWert(lauf, id, info, werte);
                break;
            case FeldInfo::Art::Container:
                pruefeContainerWert(lauf, id, info, werte);
                break;
            case FeldInfo::Art::Unbekannt:
                // No report yet: the path is only noted, and meldeUnbekannteFelder reads the notes
                // after the walk.
                feldInstanzIndex.registerValuePath(id);
                break;
        }
        // id refers to what the iterator handed out for the current position, so it must not be
        // used after this step.
        werte.next();
    }
}

// The sub-area numbers are handed over in the order of the walk, the values in identifier
// order: the order in which the index numbers the sub-areas.
void CheckCommand::registriereWerte(Pruefdurchlauf& lauf) {
    // ergaenzeGruppen looks values up with enthaelt and walks them in identifier order, and both
    // need this call first.
    lauf.akzeptiert.ordne();
    if (!lauf.feldnamenEindeutig) {
        ergaenzeGruppen(lauf);
    }
    UsbNumberMap& usbNummern = feldInstanzIndex.getUsbNumberMap();
    // All explicit sub-area numbers have to be known before the first assignNumber below, so this
    // is a pass of its own. Groups added by ergaenzeGruppen carry mitUsb false and are skipped.
    lauf.akzeptiert.inFolgeDerErfassung([&](const AkzeptierteWerte::Wert& wert) {
        if (wert.mitUsb) {
            usbNummern.registerExplicitNumber(wert.id, wert.intern);
        }
    });
    feldInstanzIndex.reserveValues(lauf.akzeptiert.anzahl());
    lauf.akzeptiert.gibInOrdnungAb([&](AkzeptierteWerte::Wert& wert) {
        wert.id.setUsb(usbNummern.assignNumber(wert.id));
        feldInstanzIndex.registerValue(std::move(wert.id), std::move(wert.anzeige),
                                       std::move(wert.intern));
    });
    feldInstanzIndex.resolveSemanticKeys();
}

// The groups above every selected value count as given ("X"), up to the first one given.
void CheckCommand::ergaenzeGruppen(Pruefdurchlauf& lauf) {
    std::set<RtInternalIdentifier> gruppen;
    lauf.akzeptiert.inOrdnung([&](const AkzeptierteWerte::Wert& wert) {
        if (isIdentifierSelected(wert.id, lauf.filter)) {
            steigeAuf(*metaData, wert.id, [&](const RtInternalIdentifier& eltern) {
                // A group that was given ends the climb, so its own value is not replaced by "X".
                // A group inserted earlier ends it too, because the levels above it were handled
                // then.
                return !lauf.akzeptiert.enthaelt(eltern) && gruppen.insert(eltern).second;
            });
        }
    });
    std::vector<AkzeptierteWerte::Wert> neue;
    neue.reserve(gruppen.size());
    for (const RtInternalIdentifier& gruppe : gruppen) {
        neue.push_back({gruppe, "X", "X", false});
    }
    lauf.akzeptiert.ergaenze(std::move(neue));
    // Needed a second time, as the added groups have no place in the order until now and the
    // registration would miss them.
    lauf.akzeptiert.ordne();
}

void CheckCommand::meldeUnbekannteFelder(IErgebnis* sink) {
    const std::string text = getFehlertext(FormalerFehler::feldUnbekannt);
    // The report names the field, not one instance of it: if the noted identifier has the indices
    // 2 and 5 and sub-area 3, the reported one has 0 and 0 and sub-area 0. An identifier without a
    // sub-area number stays without one.
    for (const auto& [pfad, erster] : feldInstanzIndex.getValuePaths()) {
        const RtExternalIdentifier unbekannt(std::string(pfad),
                                             std::vector<int>(erster.getIndizes().size(), 0),
                                             erster.getUsb() == USB_KEINE ? USB_KEINE : 0);
        meldeFehler(sink, &unbekannt, FehlerKey::feldUnbekannt, text);
    }
}

}  // namespace talvekrules_42_0
