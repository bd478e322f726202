#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvekrules_42_0 {

// The slots of the index's open-addressed tables: a power of two of them, at most half used,
// probed linearly. Each slot names its entry by position + 1 and keeps the entry's hash, so that
// growing never looks at the entries.

struct HashPlatz {
    std::uint32_t hash = 0;
    std::uint32_t nummer = 0;  // position + 1; 0 marks a free slot
};

/// Spreads a hash over all its bits, so that a slot may be taken from the low bits.
inline std::uint64_t mischeHash(std::uint64_t h) {
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return h;
}

/// The slot holding the entry for which `gleich(nummer)` holds, or the free slot where it
/// belongs. Precondition: at least one slot is free.
template <class Gleich>
std::size_t suchePlatz(const std::vector<HashPlatz>& plaetze, std::uint32_t hash, Gleich&& gleich) {
    const std::size_t maske = plaetze.size() - 1;
    for (std::size_t i = hash & maske;; i = (i + 1) & maske) {
        const HashPlatz& platz = plaetze[i];
        if (platz.nummer == 0 || (platz.hash == hash && gleich(platz.nummer))) {
            return i;
        }
    }
}

/// The fewest slots a table has once it has any.
inline constexpr std::size_t kMindestPlaetze = 64;

/// Grows the slots so that `anzahl` entries use at most half of them.
void vergroesserePlaetze(std::vector<HashPlatz>& plaetze, std::size_t anzahl);

/// Grows the slots, when needed, so that `anzahl` entries use at most half of them. Called once
/// per entry added, so the common case, enough room, stays inline.
inline void machePlatzFuer(std::vector<HashPlatz>& plaetze, std::size_t anzahl) {
    if (plaetze.size() < kMindestPlaetze || plaetze.size() < anzahl * 2) {
        vergroesserePlaetze(plaetze, anzahl);
    }
}

}  // namespace talvekrules_42_0
