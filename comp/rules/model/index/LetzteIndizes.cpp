/*
 * Keeps the largest index per parent tuple, with a fast path for ascending input. merke tries the
 * cheapest place first: the last tuple, then an append, then a binary search in the ordered block,
 * and finally the map. A tuple is held in the block or in the map, never in both, so at() can take
 * the first hit.
 */
#include "rules/model/index/LetzteIndizes.h"

#include <algorithm>
#include <stdexcept>

namespace talvekrules_42_0 {

// The tuple must be strictly above the last one, which keeps the block sorted and free of
// duplicates. An empty block takes a tuple of any length.
bool LetzteIndizes::passtAnsEnde(const std::vector<int>& eltern) const {
    if (anzahlGeordnet_ == 0) {
        return true;
    }
    if (eltern.size() != laenge_) {
        return false;
    }
    const int* letztes = tupel(anzahlGeordnet_ - 1);
    return std::lexicographical_compare(letztes, letztes + laenge_, eltern.begin(), eltern.end());
}

std::size_t LetzteIndizes::findeGeordnet(const std::vector<int>& eltern) const {
    if (eltern.size() != laenge_ || anzahlGeordnet_ == 0) {
        return anzahlGeordnet_;
    }
    std::size_t von = 0;
    std::size_t bis = anzahlGeordnet_;
    while (von < bis) {
        const std::size_t mitte = von + (bis - von) / 2;
        const int* t = tupel(mitte);
        if (std::lexicographical_compare(t, t + laenge_, eltern.begin(), eltern.end())) {
            von = mitte + 1;
        } else {
            bis = mitte;
        }
    }
    // von is now the first tuple not below the one sought, which may be a larger one or the end,
    // so equality is still to be tested.
    const bool gefunden =
        von < anzahlGeordnet_ && std::equal(eltern.begin(), eltern.end(), tupel(von));
    return gefunden ? von : anzahlGeordnet_;
}

void LetzteIndizes::merke(const std::vector<int>& eltern, int index) {
    if (anzahlGeordnet_ > 0 && eltern.size() == laenge_ &&
        std::equal(eltern.begin(), eltern.end(), tupel(anzahlGeordnet_ - 1))) {
        maxima_.back() = std::max(maxima_.back(), index);
        return;
    }
    if (passtAnsEnde(eltern)) {  // no tuple of the map can be above the ordered block's last
        laenge_ = eltern.size();
        tupel_.insert(tupel_.end(), eltern.begin(), eltern.end());
        maxima_.push_back(index);
        ++anzahlGeordnet_;
        return;
    }
    const std::size_t i = findeGeordnet(eltern);
    if (i < anzahlGeordnet_) {
        maxima_[i] = std::max(maxima_[i], index);
        return;
    }
    // After {1, 1} and {1, 3}, the tuple {1, 2} ends up here, while {1, 4} would have been
    // appended.
    const auto [it, neu] = nachzuegler_.try_emplace(eltern, index);
    if (!neu) {
        it->second = std::max(it->second, index);
    }
}

int LetzteIndizes::at(const std::vector<int>& eltern) const {
    const std::size_t i = findeGeordnet(eltern);
    if (i < anzahlGeordnet_) {
        return maxima_[i];
    }
    const auto it = nachzuegler_.find(eltern);
    if (it == nachzuegler_.end()) {
        throw std::out_of_range("Kein Index fuer dieses Elterntupel");
    }
    return it->second;
}

}  // namespace talvekrules_42_0
