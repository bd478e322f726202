#pragma once

#include <cstdint>

namespace talvekrules_42_0 {

/// Spreads a hash over all its bits, so that a table may take its slot from the low bits.
/// Internal to the tables of the index; its values are not kept anywhere.
inline std::uint64_t mischeHash(std::uint64_t h) {
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return h;
}

}  // namespace talvekrules_42_0
