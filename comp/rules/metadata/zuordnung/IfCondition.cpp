/*
 * Compares two texts by their numeric value, picking the comparison from a table by operator code.
 */
#include "rules/metadata/zuordnung/IfCondition.h"

#include <iterator>

#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0 {
namespace {

using Vergleich = bool (*)(const RationalNumber&, const RationalNumber&);

// Indexed by the operator code.
constexpr Vergleich VERGLEICHE[] = {
    [](const RationalNumber& w, const RationalNumber& k) { return w > k; },
    [](const RationalNumber& w, const RationalNumber& k) { return w >= k; },
    [](const RationalNumber& w, const RationalNumber& k) { return w < k; },
    [](const RationalNumber& w, const RationalNumber& k) { return w <= k; },
    [](const RationalNumber& w, const RationalNumber& k) { return w == k; },
    [](const RationalNumber& w, const RationalNumber& k) { return w != k; },
};

}  // namespace

bool IfCondition::evaluate(const std::string& wert) const {
    // Tested first, as the code indexes the table; a code outside 0 to 5 holds without reading
    // either number.
    if (operatorCode_ < 0 || operatorCode_ >= static_cast<std::int32_t>(std::size(VERGLEICHE))) {
        return true;
    }
    // With code 1 and the constant "10", the value "9,5" does not hold, though as text it would
    // sort higher.
    return VERGLEICHE[operatorCode_](RationalNumber(wert), RationalNumber(konstante_));
}

}  // namespace talvekrules_42_0
