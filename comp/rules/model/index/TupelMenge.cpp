#include "rules/model/index/TupelMenge.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/model/index/HashMischung.h"

namespace talvekrules_42_0 {

namespace {

constexpr std::size_t kAnfangsGroesse = 64;

}  // namespace

std::uint32_t TupelMenge::hashVon(const int* tupel) const {
    std::uint64_t h = laenge_;
    for (std::size_t i = 0; i < laenge_; ++i) {
        h = mischeHash((h ^ static_cast<std::uint32_t>(tupel[i])) * 0x9e3779b97f4a7c15ULL);
    }
    return static_cast<std::uint32_t>(h);
}

bool TupelMenge::gleich(std::uint32_t nummer, const int* tupel) const {
    const int* gehalten = werte_.data() + (nummer - 1) * laenge_;
    return std::equal(tupel, tupel + laenge_, gehalten);
}

std::size_t TupelMenge::suche(const int* tupel, std::uint32_t hash) const {
    const std::size_t maske = plaetze_.size() - 1;
    for (std::size_t i = hash & maske;; i = (i + 1) & maske) {
        const Platz& platz = plaetze_[i];
        if (platz.nummer == 0 || (platz.hash == hash && gleich(platz.nummer, tupel))) {
            return i;
        }
    }
}

bool TupelMenge::contains(const int* tupel) const {
    return anzahl_ > 0 && plaetze_[suche(tupel, hashVon(tupel))].nummer != 0;
}

bool TupelMenge::insert(const int* tupel) {
    if ((anzahl_ + 1) * 2 > plaetze_.size()) {
        wachse();
    }
    const std::uint32_t hash = hashVon(tupel);
    Platz& platz = plaetze_[suche(tupel, hash)];
    if (platz.nummer != 0) {
        return false;
    }
    if (anzahl_ >= std::numeric_limits<std::uint32_t>::max() - 1) {
        throw std::length_error("Zu viele Indextupel");
    }
    werte_.insert(werte_.end(), tupel, tupel + laenge_);
    platz = {hash, static_cast<std::uint32_t>(++anzahl_)};
    return true;
}

void TupelMenge::wachse() {
    std::vector<Platz> alt(std::max(kAnfangsGroesse, plaetze_.size() * 2));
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
