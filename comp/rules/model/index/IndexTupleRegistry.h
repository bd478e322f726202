#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/TupelMenge.h"

namespace talvekrules_42_0 {

/// The index tuples (usb followed by the indices) that occur in a data set, with all their
/// prefixes, so that an iteration can skip every combination under a prefix that does not occur.
///
/// Fill it completely before the first test: a test at a level adds wildcard (-4) variants of
/// the tuples registered so far, once per level, and tuples registered later get none. Tests
/// change those internal caches, so one thread at a time.
class IndexTupleRegistry {
public:
    /// Records {usb}, {usb, i1}, ..., {usb, i1, ..., in}.
    void registerIndexTuple(const RtInternalIdentifier& id);

    /// A negative level tests the tuple exactly. Otherwise the position level + 1 is compared
    /// as the wildcard -4 when the tuple goes beyond it.
    bool contains(const std::vector<int>& tuple, int level) const;
    /// The tuple itself was registered.
    bool containsExact(const std::vector<int>& tuple) const;
    /// The smallest value from `von` on that contains(prefix + value, level) accepts at the
    /// position after `prefix`; none when there is none. A walk jumps to it instead of testing
    /// every value of a sparse range.
    std::optional<int> naechsterWert(const std::vector<int>& prefix, int von, int level) const;

private:
    /// Turns suchTupel_ into the form that contains() looks up at `level`.
    void suchform(int level) const;
    void expandiere(std::size_t position) const;
    /// The positions of set k's tuples in lexicographic order of the tuples.
    const std::vector<std::uint32_t>& ordnung(std::size_t k) const;

    // Set k holds the tuples of length k + 1. The wildcard variants and the orders are caches
    // of the tests.
    mutable std::vector<TupelMenge> mengen_;
    mutable std::set<int> expandiert_;
    mutable std::vector<std::vector<std::uint32_t>> ordnungen_;
    mutable std::vector<int> suchTupel_;
};

/// {usb, i1, ..., i(length - 1)}: the first `length` numbers of the identifier's tuple.
std::vector<int> indexTuplePrefix(const RtInternalIdentifier& id, std::size_t length);

}  // namespace talvekrules_42_0
