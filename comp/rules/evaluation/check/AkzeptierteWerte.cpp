#include "rules/evaluation/check/AkzeptierteWerte.h"

#include <algorithm>
#include <numeric>

namespace talvekrules_42_0 {

void AkzeptierteWerte::ergaenze(std::vector<Wert>&& neue) {
    for (Wert& wert : neue) {
        werte.push_back(std::move(wert));
    }
}

void AkzeptierteWerte::ordne() {
    ordnung.resize(werte.size());
    std::iota(ordnung.begin(), ordnung.end(), 0u);
    verschmelzeLaeufe();
    verworfen.assign(werte.size(), false);
    // Equal identifiers stand together, the earliest first: the merge is stable.
    std::size_t behalten = 0;
    // A kept position is written at or before the one being read, which the loop has copied.
    for (const std::uint32_t position : ordnung) {
        if (behalten > 0 && !kleiner(ordnung[behalten - 1], position)) {
            verworfen[position] = true;
        } else {
            ordnung[behalten++] = position;
        }
    }
    ordnung.resize(behalten);
}

// A natural merge sort: the ordered runs of the walk are merged pairwise until one is left.
void AkzeptierteWerte::verschmelzeLaeufe() {
    const auto vergleich = [this](std::uint32_t a, std::uint32_t b) { return kleiner(a, b); };
    std::vector<std::size_t> grenzen{0};
    for (std::size_t i = 1; i < ordnung.size(); ++i) {
        if (!kleiner(ordnung[i - 1], ordnung[i])) {
            grenzen.push_back(i);
        }
    }
    grenzen.push_back(ordnung.size());
    while (grenzen.size() > 2) {
        std::vector<std::size_t> verschmolzen{0};
        for (std::size_t k = 2; k < grenzen.size(); k += 2) {
            std::inplace_merge(ordnung.begin() + static_cast<std::ptrdiff_t>(grenzen[k - 2]),
                               ordnung.begin() + static_cast<std::ptrdiff_t>(grenzen[k - 1]),
                               ordnung.begin() + static_cast<std::ptrdiff_t>(grenzen[k]),
                               vergleich);
            verschmolzen.push_back(grenzen[k]);
        }
        if (grenzen.size() % 2 == 0) {
            verschmolzen.push_back(grenzen.back());  // an odd run waits for the next round
        }
        grenzen = std::move(verschmolzen);
    }
}

bool AkzeptierteWerte::enthaelt(const RtInternalIdentifier& id) const {
    const auto it = std::lower_bound(
        ordnung.begin(), ordnung.end(), id,
        [this](std::uint32_t a, const RtInternalIdentifier& b) { return werte[a].id < b; });
    return it != ordnung.end() && !(id < werte[*it].id);
}

}  // namespace talvekrules_42_0
