#pragma once

#include <string>
#include <vector>

#include "rules/model/iteration/IterationState.h"

namespace talvekrules_42_0 {

class IterationInterval;

/// An odometer over the combinations of an IterationInterval, the last position fastest. Valid
/// while its interval lives and is not changed; copies walk on independently over the same
/// interval.
class IterationIntervalIterator {
public:
    /// At the first combination. Throws std::invalid_argument for a null interval.
    explicit IterationIntervalIterator(const IterationInterval* interval);

    bool hasNext() const { return hasNext_; }
    /// The current combination, then advances. Throws std::runtime_error "NoSuchElement" when
    /// there is none.
    IterationState next();

    /// Points the iterator at a copy of its interval, keeping its position.
    void rebind(const IterationInterval* interval) { interval_ = interval; }

private:
    bool advance(std::size_t position, bool first);
    bool countingStep(std::size_t position, bool first);
    bool semanticStep(std::size_t position, bool first);
    bool acceptsCombination() const;
    /// Moves `kandidat` to the next value at `position` whose prefix the interval's registry
    /// holds (any value without a registry); false when there is none.
    bool naechsterRegistrierter(std::size_t position, long long& kandidat);

    const IterationInterval* interval_;
    bool hasNext_;
    std::vector<std::string> semanticValues_;
    std::vector<int> current_;
    std::string currentSemanticValue_;
    // Whether a semantic value has been chosen: an empty key is a value like any other.
    bool semanticValueChosen_ = false;
    std::vector<int> prefix_;  // scratch buffer of the prefix test
};

}  // namespace talvekrules_42_0
