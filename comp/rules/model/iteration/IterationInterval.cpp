/*
 * Keeps inclusive lower and upper bounds per position, together with the operations that narrow
 * them and the optional sources an iteration consults. Each constructor ends in the one taking
 * just two vectors, which checks the lengths and finds the semantic position. Iterators read
 * bounds, registry and filter through a pointer to the interval, so narrowing has to be finished
 * before begin() is called.
 */
#include "rules/model/iteration/IterationInterval.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/index/FieldInstanceIndex.h"

namespace talvekrules_42_0 {

namespace {

// With lower bounds {1, INDEX_SEMANTISCH, 1} the result is 1; without the marker it is -1. Only
// the first marker counts.
int ersteSemantischePosition(const std::vector<int>& lower) {
    const auto it = std::find(lower.begin(), lower.end(), INDEX_SEMANTISCH);
    return it == lower.end() ? -1 : static_cast<int>(it - lower.begin());
}

}  // namespace

// semanticPosition_ is computed from the member lower_, which works because lower_ is declared
// before it. It is found once here; setLower does not recompute it.
IterationInterval::IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper)
    : lower_(lower), upper_(std::move(upper)), semanticPosition_(ersteSemantischePosition(lower_)) {
    if (lower_.size() != upper_.size()) {
        throw std::invalid_argument(
            "Untere und obere Grenzen eines Iterationsintervalls sind verschieden lang");
    }
}

IterationInterval::IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                                     const IndexTupleRegistry* registry, int wildcardLevel)
    : IterationInterval(lower, std::move(upper)) {
    // A delegating constructor cannot also initialise members in its list, so the extras are
    // assigned in the body.
    registry_ = registry;
    wildcardLevel_ = wildcardLevel;
}

IterationInterval::IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                                     const IndexTupleRegistry* registry,
                                     const std::vector<std::string>& semanticPaths,
                                     const FieldInstanceIndex* index)
    : IterationInterval(lower, std::move(upper), semanticPaths, index) {
    // wildcardLevel_ stays -1 here; when there is a semantic position, the iterator derives the
    // level from that instead.
    registry_ = registry;
}

IterationInterval::IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                                     const IterationFilter* filter)
    : IterationInterval(lower, std::move(upper)) {
    filter_ = filter;
}

IterationInterval::IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                                     const std::vector<std::string>& semanticPaths,
                                     const FieldInstanceIndex* index)
    : IterationInterval(lower, std::move(upper)) {
    semanticPaths_ = semanticPaths;
    index_ = index;
}

int IterationInterval::getCombinationCount() const {
    long long produkt = 1;
    for (std::size_t i = 0; i < lower_.size(); ++i) {
        const long long faktor = static_cast<long long>(upper_[i]) - lower_[i] + 1;
        if (faktor <= 0) {
            return 0;
        }
        // Clamping after each factor keeps the next multiplication within long long, as a factor
        // is at most 2^32. Bounds {1, 1} to {3, 4} give 3 * 4 = 12.
        produkt = std::min<long long>(produkt * faktor, INT_MAX);
    }
    return static_cast<int>(produkt);
}

bool IterationInterval::exceedsLimit() const {
    long long produkt = 1;
    for (std::size_t i = 0; i < lower_.size(); ++i) {
        const long long faktor = static_cast<long long>(upper_[i]) - lower_[i] + 1;
        if (faktor <= 0) {
            // An empty position is skipped, not multiplied in: sizes 200 and 0 exceed the limit
            // although getCombinationCount returns 0. Exactly 100 combinations do not exceed it.
            continue;
        }
        produkt *= faktor;
        if (produkt > KOMBINATIONS_LIMIT) {
            return true;
        }
    }
    return false;
}

void IterationInterval::useRegistryIfLarge(const IndexTupleRegistry* registry) {
    if (exceedsLimit()) {
        // A registry set earlier stays in place when the interval is small.
        registry_ = registry;
    }
}

bool IterationInterval::limitLevel(std::size_t position, int maximum) {
    const int lower = lower_.at(position);
    int& upper = upper_.at(position);
    // An empty position (upper below lower) is no range: narrowing must not give it values.
    if (upper <= lower || maximum >= upper) {
        return false;
    }
    // A range 3 to 8 limited to 1 becomes 3 to 3, so narrowing never empties a range.
    upper = std::max(maximum, lower);
    return true;
}

void IterationInterval::setLower(std::size_t position, int value) {
    lower_.at(position) = value;
}

void IterationInterval::setUpper(std::size_t position, int value) {
    upper_.at(position) = value;
}

bool IterationInterval::narrowTo(std::size_t position, int value) {
    // 0 returns before the position is looked up, so it succeeds even beyond the last position,
    // where any other value throws std::out_of_range.
    if (value == 0) {
        return true;
    }
    if (value < lower_.at(position) || value > upper_.at(position)) {
        return false;
    }
    lower_[position] = value;
    upper_[position] = value;
    return true;
}

// Values start at position 1, leaving the usb alone: {0, 4} keeps position 1 and pins position 2
// to 4. After a failure, the positions already pinned stay pinned.
bool IterationInterval::narrowAll(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!narrowTo(i + 1, values[i])) {
            return false;
        }
    }
    return true;
}

IterationIntervalIterator IterationInterval::begin() const {
    return IterationIntervalIterator(this);
}

IterationState IterationInterval::firstOrLower() const {
    IterationIntervalIterator it = begin();
    if (it.hasNext()) {
        return it.next();
    }
    // Reached when the interval is empty or the filter accepts nothing; the lower bounds are
    // returned without asking the filter.
    std::vector<int> indizes = lower_;
    if (semanticPosition_ >= 0) {
        indizes[static_cast<std::size_t>(semanticPosition_)] = 1;
    }
    return IterationState(std::move(indizes), std::string());
}

std::vector<std::string> IterationInterval::loadSemanticValues(
    const std::vector<int>& currentIndices) const {
    // A fixed value takes precedence over the index. An empty string counts as not set.
    if (!fixedSemanticValue_.empty()) {
        return {fixedSemanticValue_};
    }
    if (index_ == nullptr) {
        return {};  // no source of semantic values: the semantic position has none
    }
    return index_->getSemanticValues(semanticPaths_, currentIndices);
}

}  // namespace talvekrules_42_0
