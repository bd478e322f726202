/*
 * Computes last digits and digit sums for check digits, refusing negative numbers before any
 * arithmetic.
 */
#include "rules/verifiers/Pruefarithmetik.h"

#include <stdexcept>

namespace talvekrules_42_0 {

namespace {

void pruefeNichtNegativ(int n) {
    if (n < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

}  // namespace

int einerstelle(int n) {
    pruefeNichtNegativ(n);
    return n % 10;
}

int quersumme(int n) {
    pruefeNichtNegativ(n);
    int summe = 0;
    for (; n > 0; n /= 10) {
        summe += n % 10;
    }
    return summe;
}

int einstelligeQuersumme(int n) {
    pruefeNichtNegativ(n);
    // From 10 upwards a digit sum is smaller than its number, so the loop ends: 987 gives 24, then
    // 6.
    while (n >= 10) {
        n = quersumme(n);
    }
    return n;
}

}  // namespace talvekrules_42_0
