#pragma once

#include <string>
#include <vector>

#include "rules/model/iteration/IterationIntervalIterator.h"
#include "rules/model/iteration/IterationState.h"

namespace talvekrules_42_0 {

class FieldInstanceIndex;
class IndexTupleRegistry;

/// The index combinations between a lower and an upper bound per position (position 0 is the
/// usb). Optionally one position is semantic (its lower bound is -6): it runs over key texts,
/// either one fixed value or those the field-instance index holds for the semantic paths.
/// Optionally a registry skips combinations under prefixes that do not occur, and a filter
/// accepts or rejects full combinations.
///
/// Registry, field-instance index and filter are borrowed and must outlive the interval and its
/// iterators. Changing the interval invalidates its iterators. One thread at a time.
class IterationInterval {
public:
    /// More combinations than this make useRegistryIfLarge switch the prefix test on.
    static constexpr long KOMBINATIONS_LIMIT = 100;

    /// Throws std::invalid_argument when the bounds differ in length.
    IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper);
    IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                      const IndexTupleRegistry* registry, int wildcardLevel);
    IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                      const IndexTupleRegistry* registry,
                      const std::vector<std::string>& semanticPaths,
                      const FieldInstanceIndex* index);
    IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                      const IterationFilter* filter);
    IterationInterval(const std::vector<int>& lower, std::vector<int>&& upper,
                      const std::vector<std::string>& semanticPaths,
                      const FieldInstanceIndex* index);

    std::size_t getLevelCount() const { return lower_.size(); }
    const std::vector<int>& getLower() const { return lower_; }
    const std::vector<int>& getUpper() const { return upper_; }
    /// The product of upper - lower + 1 over the positions, 0 when a position is empty, and
    /// saturated at the largest int.
    int getCombinationCount() const;
    /// More than KOMBINATIONS_LIMIT combinations, counting only the positions that are not
    /// empty.
    bool exceedsLimit() const;
    /// Sets the registry when the interval exceeds the limit; smaller intervals are walked
    /// without prefix test.
    void useRegistryIfLarge(const IndexTupleRegistry* registry);

    /// Narrows a range position (upper above lower) to at most `maximum`, never below its lower
    /// bound; true when the upper bound changed. An empty position stays empty. Throws
    /// std::out_of_range for a position beyond the last.
    bool limitLevel(std::size_t position, int maximum);
    void setLower(std::size_t position, int value);
    void setUpper(std::size_t position, int value);
    void setFixedSemanticValue(const std::string& value) { fixedSemanticValue_ = value; }
    /// Pins a position to `value`; 0 changes nothing. False when the value lies outside.
    bool narrowTo(std::size_t position, int value);
    /// narrowTo(i + 1, values[i]) for each i, stopping at the first failure.
    bool narrowAll(const std::vector<int>& values);

    /// An iterator at the first combination.
    IterationIntervalIterator begin() const;
    /// The first combination, or the lower bounds (1 at a semantic position) when there is none.
    IterationState firstOrLower() const;

    int getSemanticPosition() const { return semanticPosition_; }
    int getWildcardLevel() const { return wildcardLevel_; }
    const IndexTupleRegistry* getRegistry() const { return registry_; }
    const IterationFilter* getFilter() const { return filter_; }

private:
    friend class IterationIntervalIterator;

    /// The semantic values for the current indices of an iteration.
    std::vector<std::string> loadSemanticValues(const std::vector<int>& currentIndices) const;

    std::vector<int> lower_;
    std::vector<int> upper_;
    int wildcardLevel_ = -1;
    int semanticPosition_ = -1;
    std::vector<std::string> semanticPaths_;
    const FieldInstanceIndex* index_ = nullptr;
    const IndexTupleRegistry* registry_ = nullptr;
    std::string fixedSemanticValue_;
    const IterationFilter* filter_ = nullptr;
};

}  // namespace talvekrules_42_0
