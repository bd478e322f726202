/*
 * Walks the combinations of an interval one step ahead of the caller: the constructor and next()
 * each run advance, which leaves the upcoming combination in current_ and currentSemanticValue_
 * and reports whether there is one. advance recurses through the positions and hands each to a
 * counting or a semantic step, which calls advance again for the position behind it. Past the last
 * position the filter decides, and a rejection sends the search back to the steps.
 */
#include "rules/model/iteration/IterationIntervalIterator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/index/IndexTupleRegistry.h"
#include "rules/model/iteration/IterationInterval.h"

namespace talvekrules_42_0 {

namespace {

// Runs in the initialiser list, before current_ reads interval->lower_; this relies on interval_
// being declared first.
const IterationInterval* geprueft(const IterationInterval* interval) {
    if (interval == nullptr) {
        throw std::invalid_argument("Iterator ohne Iterationsintervall");
    }
    return interval;
}

}  // namespace

IterationIntervalIterator::IterationIntervalIterator(const IterationInterval* interval)
    : interval_(geprueft(interval)), hasNext_(false), current_(interval->lower_) {
    hasNext_ = advance(0, true);
}

IterationState IterationIntervalIterator::next() {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    // Copies the combination out before advance overwrites it with the following one.
    IterationState state{std::vector<int>(current_), std::string(currentSemanticValue_)};
    hasNext_ = advance(0, false);
    return state;
}

// The last position changes fastest: a later position is advanced before this one, and a
// position that moves resets every later one to its start.
bool IterationIntervalIterator::advance(std::size_t position, bool first) {
    if (position == current_.size()) {
        // Reached without a move only by an interval without positions: its one combination
        // has been produced already.
        return first && acceptsCombination();
    }
    // For bounds {1, 1} to {2, 2} after (1, 2), position 1 finds no value up to 2, so position 0
    // moves to 2 and resets position 1, giving (2, 1).
    if (!first && position + 1 < current_.size() && advance(position + 1, false)) {
        return true;
    }
    if (static_cast<int>(position) == interval_->semanticPosition_) {
        return semanticStep(position, first);
    }
    return countingStep(position, first);
}

bool IterationIntervalIterator::countingStep(std::size_t position, bool first) {
    const long long upper = interval_->upper_[position];
    // Counting in long long lets the candidate pass an upper bound of INT_MAX without overflow.
    long long kandidat = first ? interval_->lower_[position] : current_[position] + 1LL;
    for (; kandidat <= upper; ++kandidat) {
        // Only a position that moves on is tested; one reset to its start is not.
        if (!first && !naechsterRegistrierter(position, kandidat)) {
            return false;
        }
        // The registry does not know the bounds: with upper 5 it may move candidate 3 on to 9,
        // which ends this position.
        if (kandidat > upper) {
            return false;
        }
        current_[position] = static_cast<int>(kandidat);
        // False means that no combination behind this value was accepted, so the next value is
        // tried.
        if (advance(position + 1, true)) {
            return true;
        }
    }
    return false;
}

bool IterationIntervalIterator::semanticStep(std::size_t position, bool first) {
    if (first) {
        // Loaded anew at each reset, because the values may depend on the earlier indices, which
        // have moved since.
        semanticValues_ = interval_->loadSemanticValues(current_);
        currentSemanticValue_.clear();
        semanticValueChosen_ = false;
    }
    std::size_t naechster = 0;
    if (semanticValueChosen_) {
        const auto it =
            std::find(semanticValues_.begin(), semanticValues_.end(), currentSemanticValue_);
        if (it == semanticValues_.end()) {
            throw std::runtime_error("Current value not in iteration interval?!?");
        }
        naechster = static_cast<std::size_t>(it - semanticValues_.begin()) + 1;
    }
    for (; naechster < semanticValues_.size(); ++naechster) {
        // current_ is not written here: the semantic position keeps its lower-bound marker, and
        // the key text travels separately.
        currentSemanticValue_ = semanticValues_[naechster];
        semanticValueChosen_ = true;
        if (advance(position + 1, true)) {
            return true;
        }
    }
    return false;
}

bool IterationIntervalIterator::acceptsCombination() const {
    const IterationFilter* filter = interval_->filter_;
    if (filter == nullptr) {
        return true;
    }
    // The filter gets copies, since the state takes its parts by move and the walk still needs
    // them.
    return (*filter)(
        IterationState(std::vector<int>(current_), std::string(currentSemanticValue_)));
}

// Jumps over the values whose prefix the registry does not hold, so a sparse range costs what
// its registered combinations cost.
bool IterationIntervalIterator::naechsterRegistrierter(std::size_t position, long long& kandidat) {
    const IndexTupleRegistry* registry = interval_->registry_;
    if (registry == nullptr) {
        return true;
    }
    prefix_.assign(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(position));
    int level = interval_->wildcardLevel_;
    const int semantisch = interval_->semanticPosition_;
    if (semantisch >= 0) {
        // A semantic position overrides the wildcard level. With it at position 2, a move of
        // position 3 from {1, 4, marker, 7} asks for prefix {1, 4, INDEX_ALLE} at level 1; the
        // marker itself is no index to look up.
        level = semantisch - 1;
        if (position > static_cast<std::size_t>(semantisch)) {
            prefix_[static_cast<std::size_t>(semantisch)] = INDEX_ALLE;
        }
    }
    // The caller passes a candidate no greater than the upper bound, so the cast to int loses
    // nothing.
    const std::optional<int> wert =
        registry->naechsterWert(prefix_, static_cast<int>(kandidat), level);
    if (!wert) {
        return false;
    }
    kandidat = *wert;
    return true;
}

}  // namespace talvekrules_42_0
