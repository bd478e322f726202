/*
 * Stores tuples back to back in werte_ and finds them through hashed slots. insert first tries the
 * tuple it met last and its successor, and only then hashes and probes; contains goes straight to
 * the slots.
 */
#include "rules/model/index/TupelMenge.h"

#include <limits>
#include <stdexcept>

#include "rules/model/index/HashPlaetze.h"

namespace talvekrules_42_0 {

std::uint32_t TupelMenge::hashVon(const int* tupel) const {
    std::uint64_t h = laenge_;
    for (std::size_t i = 0; i < laenge_; ++i) {
        // The cast keeps a negative number such as -4 from sign-extending into the upper half of
        // the hash.
        h = mischeHash((h ^ static_cast<std::uint32_t>(tupel[i])) * 0x9e3779b97f4a7c15ULL);
    }
    return static_cast<std::uint32_t>(h);
}

bool TupelMenge::gleich(std::uint32_t nummer, const int* tupel) const {
    const int* gehalten = werte_.data() + (nummer - 1) * laenge_;
    return std::equal(tupel, tupel + laenge_, gehalten);
}

std::size_t TupelMenge::suche(const int* tupel, std::uint32_t hash) const {
    return suchePlatz(plaetze_, hash, [&](std::uint32_t nummer) { return gleich(nummer, tupel); });
}

bool TupelMenge::contains(const int* tupel) const {
    // Before the first insert there are no slots to probe, hence the test of anzahl_.
    return anzahl_ > 0 && plaetze_[suche(tupel, hashVon(tupel))].nummer != 0;
}

bool TupelMenge::trifftZuletzt(const int* tupel) {
    if (zuletzt_ != 0 && gleich(zuletzt_, tupel)) {
        return true;
    }
    // After A, B and C, inserting A again needs a probe and sets zuletzt_ to 1; B and C are then
    // matched here.
    if (zuletzt_ < anzahl_ && gleich(zuletzt_ + 1, tupel)) {
        ++zuletzt_;
        return true;
    }
    return false;
}

bool TupelMenge::insert(const int* tupel) {
    if (trifftZuletzt(tupel)) {
        return false;
    }
    // Growing must come before the search: it replaces the slots, which would leave platz
    // dangling, and it guarantees the free slot that ends a probe.
    machePlatzFuer(plaetze_, anzahl_ + 1);
    const std::uint32_t hash = hashVon(tupel);
    HashPlatz& platz = plaetze_[suche(tupel, hash)];
    if (platz.nummer != 0) {
        zuletzt_ = platz.nummer;
        return false;
    }
    if (anzahl_ >= std::numeric_limits<std::uint32_t>::max() - 1) {
        throw std::length_error("Zu viele Indextupel");
    }
    // The numbers are stored before a slot names them, so a failed allocation leaves no slot
    // pointing past the block.
    werte_.insert(werte_.end(), tupel, tupel + laenge_);
    platz = {hash, static_cast<std::uint32_t>(++anzahl_)};
    zuletzt_ = platz.nummer;
    return true;
}

}  // namespace talvekrules_42_0
