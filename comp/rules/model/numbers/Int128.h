#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace talvekrules_42_0::int128 {

// The compilers we build with provide a native 128-bit integer; __extension__ keeps -Wpedantic
// quiet about it.
__extension__ using Int128 = __int128;

inline constexpr Int128 kInt64Min = std::numeric_limits<std::int64_t>::min();
inline constexpr Int128 kInt64Max = std::numeric_limits<std::int64_t>::max();

inline constexpr bool passtInInt64(Int128 wert) {
    return wert >= kInt64Min && wert <= kInt64Max;
}

/// Greatest common divisor of the absolute values by Stein's algorithm; 0 when either is 0.
/// Works on -2^63 too, since it computes on unsigned magnitudes.
std::uint64_t ggt(std::int64_t a, std::int64_t b);

/// 10^n for 0 <= n <= 18; empty beyond, where it no longer fits into an int64.
std::optional<std::int64_t> zehnHoch(int n);

}  // namespace talvekrules_42_0::int128
