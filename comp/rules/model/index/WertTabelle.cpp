/*
 * Finds values through slots that hold a hash and an entry number counted from 1, with 0 for a
 * free slot, while the entries stay in the order added.
 */
#include "rules/model/index/WertTabelle.h"

#include <limits>
#include <stdexcept>

namespace talvekrules_42_0 {

std::uint32_t WertTabelle::hashVon(const RtInternalIdentifier& id) {
    return static_cast<std::uint32_t>(mischeHash(id.hash()));
}

void WertTabelle::reserve(std::size_t anzahl) {
    machePlatzFuer(plaetze_, anzahl);
}

std::size_t WertTabelle::sucheIn(const RtInternalIdentifier& id, std::uint32_t hash) const {
    return suchePlatz(plaetze_, hash,
                      [&](std::uint32_t nummer) { return eintraege_[nummer - 1].id == id; });
}

std::size_t WertTabelle::suche(const RtInternalIdentifier& id, std::uint32_t hash) {
    // Room is made before the search, because growing afterwards could make the slot found here
    // the wrong one.
    machePlatzFuer(plaetze_, eintraege_.size() + 1);
    return sucheIn(id, hash);
}

void WertTabelle::belege(std::size_t platz, std::uint32_t hash) {
    if (eintraege_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        // The caller has already appended the entry, so it is removed again; otherwise it would
        // stay without a slot.
        eintraege_.pop_back();
        throw std::length_error("Zu viele Werte im Instanzindex");
    }
    plaetze_[platz] = {hash, static_cast<std::uint32_t>(eintraege_.size())};
}

const WertTabelle::Werte* WertTabelle::finde(const RtInternalIdentifier& id) const {
    if (eintraege_.empty()) {
        return nullptr;
    }
    const HashPlatz& platz = plaetze_[sucheIn(id, hashVon(id))];
    return platz.nummer == 0 ? nullptr : &eintraege_[platz.nummer - 1].werte;
}

}  // namespace talvekrules_42_0
