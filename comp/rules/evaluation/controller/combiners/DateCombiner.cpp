/*
 * Folds dates into a running extreme, or keeps the first one with a time point. Marks are only
 * recorded and take effect when the result is asked for, so they may come before or after the
 * values.
 */
#include "rules/evaluation/controller/combiners/DateCombiner.h"

namespace talvekrules_42_0 {

namespace DateCombiner {

ZABDate DateCombiner::leeresErgebnis() const {
    return ZABDate::UNDETERMINED;
}

ZABDate DateCombiner::getErgebnis(bool force) const {
    return force || undeterminedSeen ? acc.asUncertain() : acc;
}

void DateCombiner::add(const ZABDate& wert, const IFormatDefinition*, bool) {
    acc = kombiniere(wert);
}

void DateCombiner::markiereUnbestimmt(const IFormatDefinition*) {
    undeterminedSeen = true;
}

}  // namespace DateCombiner

ZABDate FirstValueCombinerDate::leeresErgebnis() const {
    return ZABDate::UNDETERMINED;
}

ZABDate FirstValueCombinerDate::getErgebnis(bool force) const {
    if (undeterminedSeen) {
        return ZABDate::UNDETERMINED;
    }
    // A mark counts only while no time point was found: a mark and one certain date give that date
    // as certain, a mark alone an uncertain result.
    const bool unsicher =
        uncertainSeen || force || (time.is_not_a_date_time() && markedUndetermined);
    return ZABDate(time, unsicher, false);
}

void FirstValueCombinerDate::add(const ZABDate& wert, const IFormatDefinition*, bool) {
    if (!time.is_not_a_date_time()) {
        return;
    }
    // Read before the time is taken, so the accepted date's own flags count too.
    uncertainSeen = uncertainSeen || wert.isUncertain();
    undeterminedSeen = undeterminedSeen || wert.isUndetermined();
    if (wert.hasValue()) {
        time = wert.getTime();
    }
}

void FirstValueCombinerDate::markiereUnbestimmt(const IFormatDefinition*) {
    markedUndetermined = true;
}

}  // namespace talvekrules_42_0
