#include "rules/model/index/IndexTupleRegistry.h"

#include <algorithm>
#include <numeric>

#include "rules/model/identifiers/IndexKonstanten.h"

namespace talvekrules_42_0 {

std::vector<int> indexTuplePrefix(const RtInternalIdentifier& id, std::size_t length) {
    std::vector<int> prefix;
    prefix.reserve(length);
    if (length > 0) {
        prefix.push_back(id.getUsb());
    }
    const std::vector<int>& indizes = id.getIndizes();
    const std::size_t anzahl = std::min(indizes.size(), length > 0 ? length - 1 : 0);
    prefix.insert(prefix.end(), indizes.begin(),
                  indizes.begin() + static_cast<std::ptrdiff_t>(anzahl));
    return prefix;
}

// Every registered tuple has all its prefixes registered too (the wildcard variants keep that
// as well), so the walk from the whole tuple down ends at the first one already known. Only new
// tuples are copied out of the buffer.
void IndexTupleRegistry::registerIndexTuple(const RtInternalIdentifier& id) {
    suchTupel_.clear();
    id.appendIndexTuple(suchTupel_);
    while (mengen_.size() < suchTupel_.size()) {
        mengen_.emplace_back(mengen_.size() + 1);
    }
    for (std::size_t laenge = suchTupel_.size();
         laenge > 0 && mengen_[laenge - 1].insert(suchTupel_.data()); --laenge) {
    }
}

bool IndexTupleRegistry::contains(const std::vector<int>& tuple, int level) const {
    if (level < 0) {
        return containsExact(tuple);
    }
    suchTupel_ = tuple;
    suchform(level);
    return containsExact(suchTupel_);
}

void IndexTupleRegistry::suchform(int level) const {
    if (level < 0) {
        return;
    }
    const auto q = static_cast<std::size_t>(level) + 1;
    if (suchTupel_.size() > q + 1) {
        suchTupel_[q] = INDEX_ALLE;
    }
    if (expandiert_.insert(static_cast<int>(q)).second) {
        expandiere(q);
    }
}

bool IndexTupleRegistry::containsExact(const std::vector<int>& tuple) const {
    if (tuple.empty() || tuple.size() > mengen_.size()) {
        return false;
    }
    return mengen_[tuple.size() - 1].contains(tuple.data());
}

// A value that follows directly is found by hash; only a gap costs the search in the ordered
// tuples.
std::optional<int> IndexTupleRegistry::naechsterWert(const std::vector<int>& prefix, int von,
                                                     int level) const {
    suchTupel_.assign(prefix.begin(), prefix.end());
    suchTupel_.push_back(von);
    suchform(level);
    if (containsExact(suchTupel_)) {
        return von;
    }
    const std::size_t k = prefix.size();
    if (k >= mengen_.size()) {
        return std::nullopt;
    }
    const TupelMenge& menge = mengen_[k];
    const std::vector<std::uint32_t>& reihenfolge = ordnung(k);
    const int* gesucht = suchTupel_.data();
    const auto gefunden = std::lower_bound(
        reihenfolge.begin(), reihenfolge.end(), gesucht, [&](std::uint32_t i, const int* t) {
            const int* eintrag = menge.tupel(i);
            return std::lexicographical_compare(eintrag, eintrag + k + 1, t, t + k + 1);
        });
    if (gefunden == reihenfolge.end()) {
        return std::nullopt;
    }
    const int* eintrag = menge.tupel(*gefunden);
    if (!std::equal(eintrag, eintrag + k, gesucht)) {
        return std::nullopt;
    }
    return eintrag[k];
}

// Sets only grow, so an order of the set's size is current.
const std::vector<std::uint32_t>& IndexTupleRegistry::ordnung(std::size_t k) const {
    if (ordnungen_.size() < mengen_.size()) {
        ordnungen_.resize(mengen_.size());
    }
    std::vector<std::uint32_t>& reihenfolge = ordnungen_[k];
    const TupelMenge& menge = mengen_[k];
    if (reihenfolge.size() != menge.size()) {
        reihenfolge.resize(menge.size());
        std::iota(reihenfolge.begin(), reihenfolge.end(), 0U);
        std::sort(reihenfolge.begin(), reihenfolge.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::lexicographical_compare(menge.tupel(a), menge.tupel(a) + k + 1,
                                                menge.tupel(b), menge.tupel(b) + k + 1);
        });
    }
    return reihenfolge;
}

// The variants added here are not expanded again: a variant of a variant is the variant itself.
void IndexTupleRegistry::expandiere(std::size_t position) const {
    std::vector<int> variante;
    for (std::size_t k = position; k < mengen_.size(); ++k) {
        TupelMenge& menge = mengen_[k];
        const std::size_t vorher = menge.size();
        for (std::size_t i = 0; i < vorher; ++i) {
            variante.assign(menge.tupel(i), menge.tupel(i) + k + 1);
            variante[position] = INDEX_ALLE;
            menge.insert(variante.data());
        }
    }
}

}  // namespace talvekrules_42_0
