#include "rules/model/index/WertTabelle.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/model/index/HashMischung.h"

namespace talvekrules_42_0 {

namespace {

constexpr std::size_t kAnfangsGroesse = 64;

}  // namespace

std::uint32_t WertTabelle::hashVon(const RtInternalIdentifier& id) {
    return static_cast<std::uint32_t>(mischeHash(id.hash()));
}

void WertTabelle::reserve(std::size_t anzahl) {
    std::size_t groesse = kAnfangsGroesse;
    while (groesse < anzahl * 2) {
        groesse *= 2;
    }
    if (groesse > plaetze_.size()) {
        wachse(groesse);
    }
}

std::size_t WertTabelle::sucheIn(const std::vector<Platz>& plaetze, const RtInternalIdentifier& id,
                                 std::uint32_t hash) const {
    const std::size_t maske = plaetze.size() - 1;
    for (std::size_t i = hash & maske;; i = (i + 1) & maske) {
        const Platz& platz = plaetze[i];
        if (platz.nummer == 0 || (platz.hash == hash && eintraege_[platz.nummer - 1].id == id)) {
            return i;
        }
    }
}

std::size_t WertTabelle::suche(const RtInternalIdentifier& id, std::uint32_t hash) {
    if ((eintraege_.size() + 1) * 2 > plaetze_.size()) {
        wachse(std::max(kAnfangsGroesse, plaetze_.size() * 2));
    }
    return sucheIn(plaetze_, id, hash);
}

void WertTabelle::belege(std::size_t platz, std::uint32_t hash) {
    if (eintraege_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        eintraege_.pop_back();
        throw std::length_error("Zu viele Werte im Instanzindex");
    }
    plaetze_[platz] = {hash, static_cast<std::uint32_t>(eintraege_.size())};
}

const WertTabelle::Werte* WertTabelle::finde(const RtInternalIdentifier& id) const {
    if (eintraege_.empty()) {
        return nullptr;
    }
    const Platz& platz = plaetze_[sucheIn(plaetze_, id, hashVon(id))];
    return platz.nummer == 0 ? nullptr : &eintraege_[platz.nummer - 1].werte;
}

void WertTabelle::wachse(std::size_t groesse) {
    std::vector<Platz> alt(groesse);
    alt.swap(plaetze_);
    const std::size_t maske = plaetze_.size() - 1;
    for (const Platz& platz : alt) {
        if (platz.nummer == 0) {
            continue;
        }
        std::size_t i = platz.hash & maske;
        while (plaetze_[i].nummer != 0) {
            i = (i + 1) & maske;
        }
        plaetze_[i] = platz;
    }
}

}  // namespace talvekrules_42_0
