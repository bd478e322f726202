#pragma once

#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/values/ValidType.h"
#include "rules/evaluation/values/ZABRationalNumber.h"

// The comparisons behind the comparison primitives, by the operator codes of
// Vergleichsoperator.h. They keep no state; any thread may call them. A code that the kind of
// operand does not allow throws std::runtime_error: it can only come from faulty generated code.
namespace talvekrules_42_0 {

/// Compares two numbers into ergebnis. An invalid or undetermined operand gives 2 before the
/// code is looked at; a relation that fails gives 2; a relation that holds gives 1 when the
/// bounds of the operands allow the opposite outcome, else 0. Codes 0 to 5 and the tolerances
/// 8 to 11 are allowed.
void vergleicheZahlen(ValidType& ergebnis, const int& code, const ZABRationalNumber& a,
                      const ZABRationalNumber& b);

/// For a comparison that held without saying which way the values differ (!= and the
/// tolerances): 1 when the bounds allow the smaller operand to reach the larger, else 0.
void bewerteUnsicherheit(ValidType& ergebnis, const ZABRationalNumber& a,
                         const ZABRationalNumber& b);

/// Compares two time points by codes 0 to 5. False whenever either is not-a-date-time, before
/// the code is looked at.
bool vergleicheZeitpunkte(const int& code, const boost::posix_time::ptime& a,
                          const boost::posix_time::ptime& b);

/// Compares two texts byte for byte by code 3 (equal) or 1 (different). False whenever either is
/// empty, before the code is looked at.
bool vergleicheTexte(const int& code, const std::string& a, const std::string& b);

}  // namespace talvekrules_42_0
