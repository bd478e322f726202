/*
 * Runs a sort as a fixed sequence: check, build the tree, order it from the outer groups inward,
 * write the result. The subclass hooks are called from sort and from the recursive sortiere, which
 * share the tree and the key map.
 */
#include "rules/evaluation/sorting/AbstractSorter.h"

#include <memory>
#include <stdexcept>

#include "rules/api/data/IDaten.h"
#include "rules/evaluation/sorting/DataGroupNodeComparator.h"
#include "rules/evaluation/sorting/SortierBaum.h"
#include "rules/model/logging/QuovLoggerImpl.h"

namespace talvekrules_42_0 {

AbstractSorter::AbstractSorter(IMetaDataValidierung* metaData) : metaData(metaData) {
    if (metaData == nullptr) {
        throw std::invalid_argument("Sortierer ohne Metadaten");
    }
}

IDaten* AbstractSorter::sort(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) {
    if (daten == nullptr || ergebnis == nullptr) {
        throw std::invalid_argument("Sortieren braucht Daten und ein Ergebnis.");
    }
    const SortInfo& info = getSortInfo();
    if (!pruefeVorbedingung(info, daten, ergebnis, logger)) {
        return daten;
    }
    SortierBaum baum(*metaData);
    if (!baum.baue(*daten)) {
        QuovLoggerImpl(logger).warn(
            "Die Daten werden nicht sortiert, da beim Sortieren Werte "
            "verloren gehen wuerden: " +
            baum.getVerlust());
        // Nothing has been sorted or deleted yet, so ownership stays as it was before the call.
        return daten;
    }
    nachAufbau(baum.getWurzel());
    sortiere(baum.getWurzel(), info);
    std::unique_ptr<IDaten> sortiert = baum.schreibe();
    // The input is released only after schreibe has returned; until then an exception leaves the
    // caller's pointer valid.
    delete daten;
    return sortiert.release();
}

void AbstractSorter::nachAufbau(DataGroupNode::Gruppen& /*wurzel*/) {}

void AbstractSorter::sortiere(DataGroupNode::Gruppen& gruppen, const SortInfo& info) {
    for (auto& eintrag : gruppen) {
        const auto schluessel = info.find(eintrag.first);
        // A group without keys keeps its order and numbers, but the groups nested in it are still
        // visited below.
        if (schluessel != info.end() && !schluessel->second.empty()) {
            DataGroupNodeComparator(eintrag.first, &schluessel->second, metaData)
                .sortiere(eintrag.second);
            nummeriereNeu(eintrag);
        }
        for (DataGroupNode& knoten : eintrag.second) {
            sortiere(knoten.gruppen, info);
        }
    }
}

}  // namespace talvekrules_42_0
