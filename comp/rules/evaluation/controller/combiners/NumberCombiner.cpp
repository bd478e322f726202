/*
 * Folds numbers into one value and tracks in which direction instances that could not be evaluated
 * might still move it. The base class handles marks and flags, while the subclasses supply the
 * folding step and say whether the result can grow or shrink. Growth is asked for with the result,
 * shrinking at each mark, because it may depend on the field's format.
 */
#include "rules/evaluation/controller/combiners/NumberCombiner.h"

#include <boost/any.hpp>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"

namespace talvekrules_42_0::NumberCombiner {

namespace {

/// 0 with flags is how the value getters hand over an instance without a determinable value.
bool stehtFuerFehlendenWert(const ZABRationalNumber& x) {
    // A plain 0 without flags is a real value and enters the result.
    return x.getWert() == ZABRationalNumber::ZERO &&
           (x.isUndetermined() || x.mayBeLarger() || x.mayBeSmaller());
}

}  // namespace

ZABRationalNumber NumberCombiner::leeresErgebnis() const {
    return ZABRationalNumber::UNDETERMINED;
}

ZABRationalNumber NumberCombiner::getErgebnis(bool force) const {
    if (force) {
        return ZABRationalNumber(acc.getWert(), false, true, true, false);
    }
    if (undeterminedSeen) {
        // With marks but no value added, both directions stay open.
        return ZABRationalNumber(acc.getWert(), false, stillEmpty || kannGroesserWerden(),
                                 mayDecrease || stillEmpty, false);
    }
    return acc;
}

void NumberCombiner::add(const ZABRationalNumber& wert, const IFormatDefinition* format,
                         bool nullAlsUnbestimmt) {
    if (nullAlsUnbestimmt && stehtFuerFehlendenWert(wert)) {
        markiereUnbestimmt(format);
        return;
    }
    // The fold must run before the flag is cleared: it takes the first value as it is while
    // istNochLeer() holds.
    acc = kombiniere(wert);
    stillEmpty = false;
}

void NumberCombiner::markiereUnbestimmt(const IFormatDefinition* format) {
    undeterminedSeen = true;
    // Once one mark allows a smaller result, later marks cannot withdraw that.
    if (!mayDecrease) {
        mayDecrease = kannKleinerWerden(format);
    }
}

ZABRationalNumber FirstValueCombinerNumber::kombiniere(const ZABRationalNumber& x) const {
    return istNochLeer() ? x : getAcc();
}

bool FirstValueCombinerNumber::kannGroesserWerden() const {
    return istNochLeer() && hatUnbestimmte();
}

bool FirstValueCombinerNumber::kannKleinerWerden(const IFormatDefinition*) const {
    return istNochLeer() && hatUnbestimmte();
}

ZABRationalNumber MaxWertCombiner::kombiniere(const ZABRationalNumber& x) const {
    // The first value replaces acc instead of competing with it; a start of 0 would otherwise beat
    // a lone -5.
    return istNochLeer() ? x : getAcc().max(x);
}

ZABRationalNumber MinWertCombiner::kombiniere(const ZABRationalNumber& x) const {
    return istNochLeer() ? x : getAcc().min(x);
}

ZABRationalNumber SummeCombiner::kombiniere(const ZABRationalNumber& x) const {
    return getAcc() + x;
}

bool SummeCombiner::kannKleinerWerden(const IFormatDefinition* format) const {
    const auto* zahlformat = dynamic_cast<const FormatDefinitionZahl*>(format);
    // Without a number format the sign is unknown, so a smaller sum must be assumed possible.
    if (zahlformat == nullptr) {
        return true;
    }
    const bool* vorzeichen =
        boost::any_cast<bool>(zahlformat->getWert(MetaFeldSchluessel::KEY_Vorzeichen));
    // A missing instance can lower a sum only if it may be negative; an entry that holds no bool
    // counts as unsigned.
    return vorzeichen != nullptr && *vorzeichen;
}

}  // namespace talvekrules_42_0::NumberCombiner
