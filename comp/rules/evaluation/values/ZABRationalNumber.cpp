/*
 * Calculates with exact numbers while tracking in which direction each result may still move.
 * Every operation first turns an invalid operand into INVALID, then computes the value and derives
 * the flags from those of the operands. Division is multiplication by the reciprocal, so its
 * bounds come from kehrwert and operator* together.
 */
#include "rules/evaluation/values/ZABRationalNumber.h"

#include <boost/any.hpp>

#include "rules/api/formats/FormatArt.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/evaluation/values/ZABString.h"

namespace talvekrules_42_0 {

namespace {

// Asked before any flags are combined, so INVALID comes back without the undetermined flag or the
// bounds of the other operand.
bool eineUngueltig(const ZABRationalNumber& a, const ZABRationalNumber& b) {
    return a.isUngueltig() || b.isUngueltig();
}

bool istZahlformat(const IFormatDefinition* format) {
    return format != nullptr && format->getFormatArt() == FormatArtZahl;
}

/// The "Vorzeichen" property of a number format: negative values are allowed.
bool erlaubtNegative(const IFormatDefinition& zahlformat) {
    // The pointer form of any_cast gives null instead of throwing when the property is not a bool;
    // that counts as no negative values.
    const bool* vorzeichen =
        boost::any_cast<bool>(zahlformat.getWert(MetaFeldSchluessel::KEY_Vorzeichen));
    return vorzeichen != nullptr && *vorzeichen;
}

}  // namespace

ZABRationalNumber::ZABRationalNumber(const RationalNumber& wert, bool undetermined,
                                     bool mayBeLarger, bool mayBeSmaller, bool empty)
    : wert(wert),
      unbestimmt(undetermined),
      groesserMoeglich(mayBeLarger),
      kleinerMoeglich(mayBeSmaller),
      leer(empty) {}

ZABRationalNumber::ZABRationalNumber(int wert, bool undetermined, bool mayBeLarger,
                                     bool mayBeSmaller, bool empty)
    : ZABRationalNumber(RationalNumber(wert), undetermined, mayBeLarger, mayBeSmaller, empty) {}

ZABRationalNumber::ZABRationalNumber(const std::string& text)
    : ZABRationalNumber(RationalNumber(text), false, false, false, false) {}

ZABRationalNumber::ZABRationalNumber(const ZABString& text, const IFormatDefinition* format)
    : ZABRationalNumber(ZERO, false, false, false, !text.hasValue()) {
    if (!text.isUndetermined() && !text.isUncertain()) {
        wert = RationalNumber(text.getText());
        return;
    }
    // Only the uncertain flag opens bounds; a text that is merely undetermined gets none. Without
    // a number format, negative values are assumed possible, so both directions open.
    unbestimmt = text.isUndetermined();
    groesserMoeglich = text.isUncertain();
    kleinerMoeglich =
        text.isUncertain() && (istZahlformat(format) ? erlaubtNegative(*format) : true);
}

ZABRationalNumber ZABRationalNumber::operator+(const ZABRationalNumber& b) const {
    if (eineUngueltig(*this, b)) {
        return INVALID;
    }
    // The sum is empty only when both operands are: an empty 0 plus 5 is a present 5.
    return ZABRationalNumber(wert + b.wert, unbestimmt || b.unbestimmt,
                             groesserMoeglich || b.groesserMoeglich,
                             kleinerMoeglich || b.kleinerMoeglich, leer && b.leer);
}

ZABRationalNumber ZABRationalNumber::operator-(const ZABRationalNumber& b) const {
    if (eineUngueltig(*this, b)) {
        return INVALID;
    }
    // The bounds of the subtrahend swap sides: in 10 - 4, a 4 that may be larger makes the 6
    // possibly smaller.
    return ZABRationalNumber(wert - b.wert, unbestimmt || b.unbestimmt,
                             groesserMoeglich || b.kleinerMoeglich,
                             kleinerMoeglich || b.groesserMoeglich, leer && b.leer);
}

// A bound of the product moves with the sign of the other factor; where both factors may move,
// their bounds combine as in interval multiplication.
ZABRationalNumber ZABRationalNumber::operator*(const ZABRationalNumber& b) const {
    if (eineUngueltig(*this, b)) {
        return INVALID;
    }
    const bool aL = groesserMoeglich, aS = kleinerMoeglich;
    const bool bL = b.groesserMoeglich, bS = b.kleinerMoeglich;
    const bool aPos = isPositiv(), aNeg = isNegativ();
    const bool bPos = b.isPositiv(), bNeg = b.isNegativ();
    // Take 3 * -2 where the -2 may be larger: aPos && bL holds, so -6 may be larger, as -1 would
    // give -3. A held 0 is neither positive nor negative, so a certain 0 yields a product without
    // bounds.
    const bool groesser =
        (aL && bL) || (aS && bS) || (bPos && aL) || (bNeg && aS) || (aPos && bL) || (aNeg && bS);
    const bool kleiner =
        (aL && bS) || (aS && bL) || (bPos && aS) || (bNeg && aL) || (aPos && bS) || (aNeg && bL);
    return ZABRationalNumber(wert * b.wert, unbestimmt || b.unbestimmt, groesser, kleiner,
                             leer && b.leer);
}

ZABRationalNumber ZABRationalNumber::operator/(const ZABRationalNumber& b) const {
    // Zero has no reciprocal, so it must be caught before kehrwert; a divisor held as 0 gives
    // INVALID even if its bounds allow other values.
    if (eineUngueltig(*this, b) || b.wert == 0) {
        return INVALID;
    }
    return *this * kehrwert(b);
}

ZABRationalNumber ZABRationalNumber::kehrwert(const ZABRationalNumber& b) {
    // A shrinking divisor raises the reciprocal and a growing one lowers it, but crossing zero
    // flips the sign. If 2 may be smaller, 1 gives 1, above 1/2, while -1 gives -1, below it, so
    // both bounds open.
    const bool groesser = b.kleinerMoeglich || (b.isNegativ() && b.groesserMoeglich);
    const bool kleiner = b.groesserMoeglich || (b.isPositiv() && b.kleinerMoeglich);
    return ZABRationalNumber(b.wert.getKehrwert(), b.unbestimmt, groesser, kleiner, b.leer);
}

ZABRationalNumber ZABRationalNumber::abs() const {
    if (isUngueltig()) {
        return INVALID;
    }
    // A move toward zero shrinks the absolute value, and a move past zero can make it larger, so
    // either flag opens the upper bound. For -5 that may be larger, -4 gives 4 and 9 gives 9.
    const bool kleiner = (isPositiv() && kleinerMoeglich) || (isNegativ() && groesserMoeglich);
    return ZABRationalNumber(wert.abs(), unbestimmt, groesserMoeglich || kleinerMoeglich, kleiner,
                             leer);
}

ZABRationalNumber ZABRationalNumber::max(const ZABRationalNumber& b) const {
    if (eineUngueltig(*this, b)) {
        return INVALID;
    }
    // For 7 and 4, either operand may grow and raise the maximum, but only a drop of the 7 can
    // lower it; a smaller 4 changes nothing.
    const ZABRationalNumber& gewaehlt = wert > b.wert ? *this : b;
    return ZABRationalNumber(gewaehlt.wert, unbestimmt || b.unbestimmt,
                             groesserMoeglich || b.groesserMoeglich, gewaehlt.kleinerMoeglich,
                             leer && b.leer);
}

ZABRationalNumber ZABRationalNumber::min(const ZABRationalNumber& b) const {
    if (eineUngueltig(*this, b)) {
        return INVALID;
    }
    // The mirror of max: for 3 and 8, a falling 8 can still become the minimum, while only the 3
    // can raise it.
    const ZABRationalNumber& gewaehlt = wert < b.wert ? *this : b;
    return ZABRationalNumber(gewaehlt.wert, unbestimmt || b.unbestimmt, gewaehlt.groesserMoeglich,
                             kleinerMoeglich || b.kleinerMoeglich, leer && b.leer);
}

ZABRationalNumber ZABRationalNumber::runde(int kommastellen, int modus) const {
    // Returning first means an invalid number gives INVALID even for a negative kommastellen,
    // which would otherwise throw.
    if (isUngueltig()) {
        return INVALID;
    }
    return ZABRationalNumber(wert.runde(kommastellen, modus), unbestimmt, groesserMoeglich,
                             kleinerMoeglich, false);
}

// Replaces the number and all flags together, so nothing of the old state survives; the flags are
// taken as given.
void ZABRationalNumber::set(const RationalNumber& neuerWert, bool undetermined, bool mayBeLarger,
                            bool mayBeSmaller, bool empty) {
    wert = neuerWert;
    unbestimmt = undetermined;
    groesserMoeglich = mayBeLarger;
    kleinerMoeglich = mayBeSmaller;
    leer = empty;
}

}  // namespace talvekrules_42_0
