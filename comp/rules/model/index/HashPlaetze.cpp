/*
 * Rebuilds the slot table at a larger size, using the stored hashes alone.
 */
#include "rules/model/index/HashPlaetze.h"

#include <algorithm>

namespace talvekrules_42_0 {

void vergroesserePlaetze(std::vector<HashPlatz>& plaetze, std::size_t anzahl) {
    std::size_t groesse = std::max(kMindestPlaetze, plaetze.size());
    // For 33 entries 64 slots are fewer than 66, so the size doubles to 128.
    while (groesse < anzahl * 2) {
        groesse *= 2;
    }
    if (groesse == plaetze.size()) {
        return;
    }
    std::vector<HashPlatz> alt(groesse);
    alt.swap(plaetze);
    for (const HashPlatz& platz : alt) {
        if (platz.nummer != 0) {
            // The entries are already distinct, so the comparison refuses each one and the probe
            // ends at a free slot.
            plaetze[suchePlatz(plaetze, platz.hash, [](std::uint32_t) { return false; })] = platz;
        }
    }
}

}  // namespace talvekrules_42_0
