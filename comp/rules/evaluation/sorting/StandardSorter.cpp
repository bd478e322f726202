/*
 * Supplies the metadata's sort keys, lets a data set through only when its formal check leaves no
 * entry, and renumbers sorted instances.
 */
#include "rules/evaluation/sorting/StandardSorter.h"

#include "rules/evaluation/check/CheckCommand.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/logging/QuovLoggerImpl.h"

namespace talvekrules_42_0 {

namespace {

constexpr unsigned kArtFormal = 1;
constexpr unsigned kArtSonstige = 0;

}  // namespace

const AbstractSorter::SortInfo& StandardSorter::getSortInfo() const {
    return getMetaData()->getSortInfo();
}

bool StandardSorter::pruefeVorbedingung(const SortInfo& info, IDaten* daten, IErgebnis* ergebnis,
                                        ILogger* logger) {
    if (info.empty()) {
        return false;
    }
    ValidatorInternDummy validator;
    QuovLoggerImpl pruefLogger(logger);
    CheckCommand pruefung(&validator, getMetaData(), &pruefLogger, daten);
    QuovErgebnisImpl meldungen(ergebnis);
    pruefung.execute(nullptr, &meldungen);
    // A single entry of either kind is enough to refuse the data set.
    return meldungen.getAnzahl(kArtFormal) + meldungen.getAnzahl(kArtSonstige) < 1;
}

// Numbers follow list order, so the list must already be sorted: instances 7, 3, 5 become 1, 2, 3.
// Child groups inside the nodes are not touched.
void StandardSorter::nummeriereNeu(DataGroupNode::Gruppen::value_type& gruppe) {
    std::int32_t nummer = 0;
    for (DataGroupNode& knoten : gruppe.second) {
        knoten.instanz = ++nummer;
    }
}

}  // namespace talvekrules_42_0
