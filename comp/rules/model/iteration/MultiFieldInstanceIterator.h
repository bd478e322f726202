#pragma once

#include <memory>
#include <vector>

#include "rules/model/iteration/FieldInstanceIterator.h"

namespace talvekrules_42_0 {

/// The instances of several field templates under an outer template: for each outer
/// combination, every instance of the first field, then of the second, and so on, with the
/// outer positions pinned. The rows of a table are walked this way.
///
/// A value type: copies own their intervals and field iterators. One thread at a time.
class MultiFieldInstanceIterator {
public:
    /// Throws std::runtime_error "NoSuchElement" when the outer template has no combination.
    MultiFieldInstanceIterator(const IdentifierTemplate& outer,
                               const std::vector<IdentifierTemplate>& fields,
                               const IterationState& state);
    MultiFieldInstanceIterator(const MultiFieldInstanceIterator& other);
    MultiFieldInstanceIterator& operator=(const MultiFieldInstanceIterator& other);
    MultiFieldInstanceIterator(MultiFieldInstanceIterator&&) noexcept = default;
    MultiFieldInstanceIterator& operator=(MultiFieldInstanceIterator&&) noexcept = default;
    ~MultiFieldInstanceIterator();

    /// The next instance; after the last one, always an empty identifier (empty name, no
    /// indices, usb -2).
    RtInternalIdentifier next();
    /// Skips the rest of the current outer combination; false when there is no further one.
    bool advanceOuter();
    /// The outer interval's combinations.
    int getCombinationCount() const { return outer_->getCombinationCount(); }
    /// Narrows the outer positions and the fields' levels to the index's maxima, hands the
    /// registry on, and starts again at the first outer combination.
    void limitLevels(const FieldInstanceIndex& index, const LevelMask& mask);
    bool hasMissingInstances(const FieldInstanceIndex& index, bool mitEltern) const;

private:
    void restart(const std::vector<int>& outerIndices);
    void rebindCursors();

    std::unique_ptr<IterationInterval> outer_;
    IterationIntervalIterator outerIterator_;
    std::vector<FieldInstanceIterator> fields_;
    std::vector<FieldInstanceCursor> cursors_;
    std::size_t currentField_ = 0;
    bool hasMore_ = true;
};

}  // namespace talvekrules_42_0
