#pragma once

#include <cstddef>

// The digit arithmetic of the check-digit procedures.

namespace talvekrules_42_0 {

/// n mod 10, the last decimal digit. Throws std::domain_error for a negative n.
int einerstelle(int n);

/// The sum of the decimal digits of n. Throws std::domain_error for a negative n.
int quersumme(int n);

/// The digit sum repeated until a single digit remains. Throws std::domain_error for a negative n.
int einstelligeQuersumme(int n);

/// The check digit that completes a sum to a multiple of 10: (10 − S mod 10) mod 10, for S >= 0.
constexpr int zehnerErgaenzung(int summe) {
    return (10 - summe % 10) % 10;
}

/// The check digit of ISO/IEC 7064 MOD 11,10 over the digit values d[0..n-1]; d must hold at
/// least n values of 0 to 9.
template <typename Ziffernliste>
int pruefzifferMod11_10(const Ziffernliste& d, std::size_t n) {
    int p = 10;
    for (std::size_t i = 0; i < n; ++i) {
        const int t = (d[i] + p) % 10;
        p = (2 * (t == 0 ? 10 : t)) % 11;
    }
    return p == 1 ? 0 : 11 - p;
}

}  // namespace talvekrules_42_0
