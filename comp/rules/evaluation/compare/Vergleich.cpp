/*
 * Turns an operator code and two operands into a verdict. For numbers, unusable operands are
 * sorted out first, then the code picks a relation or a tolerance, and last the operands' bounds
 * are weighed. Bounds only weaken a comparison that holds from true to undetermined; one that
 * fails stays false whatever they say. Time points and texts answer a plain bool.
 */
#include "rules/evaluation/compare/Vergleich.h"

#include <stdexcept>

#include "rules/evaluation/compare/Vergleichsoperator.h"

namespace talvekrules_42_0 {

namespace {

using boost::posix_time::ptime;

/// A true a > b (or a >= b) turns false if a may still fall or b may still rise.
bool kannSinken(const ZABRationalNumber& a, const ZABRationalNumber& b) {
    return a.mayBeSmaller() || b.mayBeLarger();
}

/// A true a < b (or a <= b) turns false if a may still rise or b may still fall.
bool kannSteigen(const ZABRationalNumber& a, const ZABRationalNumber& b) {
    return a.mayBeLarger() || b.mayBeSmaller();
}

// Expects a relation that already holds and asks whether open bounds could overturn it. For
// Groesser with a = 5 and b = 3, an a that may be smaller makes the result uncertain, an a that
// may only be larger does not.
bool istUnsicher(Relation relation, const ZABRationalNumber& a, const ZABRationalNumber& b) {
    switch (relation) {
        case Relation::Groesser:
        case Relation::GroesserGleich:
            return kannSinken(a, b);
        case Relation::Kleiner:
        case Relation::KleinerGleich:
            return kannSteigen(a, b);
        case Relation::Gleich:
            return a.isUncertain() || b.isUncertain();
        case Relation::Ungleich:
            break;
    }
    // Inequality breaks only when the operands can meet, so the smaller must be able to rise or
    // the larger to fall. With a = 3 and b = 5 that is kannSteigen(a, b).
    return a < b ? kannSteigen(a, b) : kannSinken(a, b);
}

bool istUnvergleichbar(const ZABRationalNumber& x) {
    return x.isUngueltig() || x.isUndetermined();
}

void bewerteToleranz(ValidType& ergebnis, int grenze, const ZABRationalNumber& a,
                     const ZABRationalNumber& b) {
    // The bound is exclusive: with grenze 10, the values 14 and 3 differ by 11 and pass, 13 and 3
    // differ by 10 and give false.
    if ((a - b).abs().getWert() > RationalNumber(grenze)) {
        bewerteUnsicherheit(ergebnis, a, b);
    } else {
        ergebnis = ValidFalsch;
    }
}

}  // namespace

void vergleicheZahlen(ValidType& ergebnis, const int& code, const ZABRationalNumber& a,
                      const ZABRationalNumber& b) {
    if (istUnvergleichbar(a) || istUnvergleichbar(b)) {
        ergebnis = ValidFalsch;
        return;
    }
    if (const auto relation = relationFuerCode(code)) {
        if (!erfuellt(*relation, a, b)) {
            ergebnis = ValidFalsch;
        } else {
            ergebnis = istUnsicher(*relation, a, b) ? ValidUnbestimmt : ValidWahr;
        }
        return;
    }
    if (const auto grenze = toleranzFuerCode(code)) {
        bewerteToleranz(ergebnis, *grenze, a, b);
        return;
    }
    throw std::runtime_error(unbekannterOperatorText(code, false));
}

void bewerteUnsicherheit(ValidType& ergebnis, const ZABRationalNumber& a,
                         const ZABRationalNumber& b) {
    ergebnis = istUnsicher(Relation::Ungleich, a, b) ? ValidUnbestimmt : ValidWahr;
}

bool vergleicheZeitpunkte(const int& code, const ptime& a, const ptime& b) {
    // Has to precede the comparison, in which != would hold between a missing and a real time
    // point.
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    const auto relation = relationFuerCode(code);
    if (!relation) {
        throw std::runtime_error(unbekannterOperatorText(code, true));
    }
    return erfuellt(*relation, a, b);
}

bool vergleicheTexte(const int& code, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    if (code == Vergleichsoperator::GLEICH) {
        return a == b;
    }
    if (code == Vergleichsoperator::UNGLEICH) {
        return a != b;
    }
    // Codes 1 and 3 have returned by now, so this branch catches 0, 2, 4 and 5.
    if (relationFuerCode(code)) {
        throw std::runtime_error(nurGleichheitFuerTexteText());
    }
    if (toleranzFuerCode(code)) {
        throw std::runtime_error(toleranzFuerTexteText());
    }
    throw std::runtime_error(unbekannterOperatorText(code, true));
}

}  // namespace talvekrules_42_0
