#include "rules/model/index/IndexTupleRegistry.h"

#include <algorithm>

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
    if (mengen_.size() < suchTupel_.size()) {
        mengen_.resize(suchTupel_.size());
    }
    while (!suchTupel_.empty() && mengen_[suchTupel_.size() - 1].insert(suchTupel_).second) {
        suchTupel_.pop_back();
    }
}

bool IndexTupleRegistry::contains(const std::vector<int>& tuple, int level) const {
    if (level < 0) {
        return containsExact(tuple);
    }
    const auto q = static_cast<std::size_t>(level) + 1;
    suchTupel_ = tuple;
    if (suchTupel_.size() > q + 1) {
        suchTupel_[q] = INDEX_ALLE;
    }
    if (expandiert_.insert(static_cast<int>(q)).second) {
        expandiere(q);
    }
    return containsExact(suchTupel_);
}

bool IndexTupleRegistry::containsExact(const std::vector<int>& tuple) const {
    if (tuple.empty() || tuple.size() > mengen_.size()) {
        return false;
    }
    const TupelMenge& menge = mengen_[tuple.size() - 1];
    return menge.find(tuple) != menge.end();
}

void IndexTupleRegistry::expandiere(std::size_t position) const {
    for (std::size_t k = position; k < mengen_.size(); ++k) {
        std::vector<std::vector<int>> varianten(mengen_[k].begin(), mengen_[k].end());
        for (std::vector<int>& variante : varianten) {
            variante[position] = INDEX_ALLE;
        }
        mengen_[k].insert(std::make_move_iterator(varianten.begin()),
                          std::make_move_iterator(varianten.end()));
    }
}

}  // namespace talvekrules_42_0
