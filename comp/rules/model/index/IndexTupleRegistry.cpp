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

// Builds the prefixes in one buffer and copies only those not yet known.
void IndexTupleRegistry::registerIndexTuple(const RtInternalIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    if (mengen_.size() < indizes.size() + 1) {
        mengen_.resize(indizes.size() + 1);
    }
    suchTupel_.clear();
    suchTupel_.push_back(id.getUsb());
    for (std::size_t k = 0;; ++k) {
        mengen_[k].insert(suchTupel_);  // copies the buffer only for a new tuple
        if (k == indizes.size()) {
            return;
        }
        suchTupel_.push_back(indizes[k]);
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
