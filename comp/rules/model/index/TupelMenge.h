#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/model/index/HashPlaetze.h"

namespace talvekrules_42_0 {

/// A set of index tuples of one fixed length, kept in one block of numbers with an open-addressed
/// table over it: a data set registers about one tuple per value, and a node per tuple would
/// cost an allocation each. A value type; one thread at a time.
class TupelMenge {
public:
    explicit TupelMenge(std::size_t laenge) : laenge_(laenge) {}

    /// Adds the `laenge` numbers at `tupel`, which must not point into this set; false when they
    /// are held already. Throws std::length_error beyond 2^32 - 2 tuples.
    bool insert(const int* tupel);
    bool contains(const int* tupel) const;

    std::size_t size() const { return anzahl_; }
    /// The i-th tuple added (i < size()); valid until the next insert.
    const int* tupel(std::size_t i) const { return werte_.data() + i * laenge_; }

private:
    std::uint32_t hashVon(const int* tupel) const;
    /// The slot holding the tuple, or the free slot where it belongs.
    std::size_t suche(const int* tupel, std::uint32_t hash) const;
    bool gleich(std::uint32_t nummer, const int* tupel) const;
    /// Whether the tuple is the last one insert met or the one added after it.
    bool trifftZuletzt(const int* tupel);

    std::size_t laenge_;
    std::size_t anzahl_ = 0;
    /// The number of the tuple last found or added by insert, 0 before any. Tuples are often
    /// asked again in the order they were added, and the tuple after this one, or this one
    /// itself, is then found without a probe into the table.
    std::uint32_t zuletzt_ = 0;
    std::vector<int> werte_;
    std::vector<HashPlatz> plaetze_;
};

}  // namespace talvekrules_42_0
