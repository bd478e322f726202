/*
 * Integer helpers for exact fractions: a binary greatest common divisor and small powers of ten.
 */
#include "rules/model/numbers/Int128.h"

#include <bit>
#include <utility>

namespace talvekrules_42_0::int128 {
namespace {

std::uint64_t betrag(std::int64_t wert) {
    // Negating after the cast is defined for -2^63 as well and gives 2^63.
    return wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
}

}  // namespace

std::uint64_t ggt(std::int64_t a, std::int64_t b) {
    std::uint64_t u = betrag(a);
    std::uint64_t v = betrag(b);
    if (u == 0 || v == 0) {
        return 0;
    }
    // The power of two shared by both. For 12 and 18 it is 1; the loop then reaches 3, and 3 << 1
    // gives 6.
    const int gemeinsameZweier = std::countr_zero(u | v);
    u >>= std::countr_zero(u);
    do {
        v >>= std::countr_zero(v);
        if (u > v) {
            std::swap(u, v);
        }
        // Both are odd here, so the difference is even and the next pass shifts it.
        v -= u;
    } while (v != 0);
    return u << gemeinsameZweier;
}

std::optional<std::int64_t> zehnHoch(int n) {
    constexpr int kGroessterExponent = 18;
    if (n < 0 || n > kGroessterExponent) {
        return std::nullopt;
    }
    std::int64_t ergebnis = 1;
    for (int i = 0; i < n; ++i) {
        ergebnis *= 10;
    }
    return ergebnis;
}

}  // namespace talvekrules_42_0::int128
