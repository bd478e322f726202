#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/identifiers/templates/IdentifierTemplate.h"
#include "rules/model/iteration/IterationInterval.h"
#include "rules/model/iteration/IterationIntervalIterator.h"
#include "rules/model/iteration/LevelMask.h"

namespace talvekrules_42_0 {

class FieldInstanceCursor;
class FieldInstanceIndex;

/// The instances of one field template (or identifier) for an iteration state, as internal
/// identifiers. Its interval can be narrowed to what the field-instance index registered; every
/// narrowing needs a new cursor.
///
/// A value type (copies own their interval). The template's filter is borrowed. One thread at a
/// time.
class FieldInstanceIterator {
public:
    explicit FieldInstanceIterator(const IdentifierTemplate& t);
    FieldInstanceIterator(const IdentifierTemplate& t, const IterationState& state);
    FieldInstanceIterator(const RtInternalIdentifier& id, const IterationState& state);
    FieldInstanceIterator(const FieldInstanceIterator& other);
    FieldInstanceIterator(FieldInstanceIterator&& other) noexcept;
    FieldInstanceIterator& operator=(FieldInstanceIterator other) noexcept;
    ~FieldInstanceIterator();
    void swap(FieldInstanceIterator& other) noexcept;

    const std::string& getName() const { return name_; }
    /// The number of positions, the usb counted.
    std::size_t getLevelCount() const { return interval_->getLevelCount(); }
    int getCombinationCount() const { return interval_->getCombinationCount(); }
    /// The last level is narrowed by the largest innermost index (a relative template).
    bool limitsLastLevel() const { return limitsLastLevel_; }
    bool isUsbRange() const;
    bool isRangeLevel(std::size_t position) const;
    const IterationInterval& getInterval() const { return *interval_; }

    /// A cursor at the first instance. It lives as long as this iterator is neither narrowed
    /// nor moved.
    FieldInstanceCursor begin() const;
    /// The first instance; throws std::runtime_error "NoSuchElement" when there is none.
    RtInternalIdentifier first() const;
    /// The identifier of one combination of the interval.
    RtInternalIdentifier instanceFor(const IterationState& state) const;

    bool limitLevel(std::size_t position, int maximum);
    bool limitUsbLevel(const FieldInstanceIndex& index);
    bool limitLastLevel(const FieldInstanceIndex& index);
    /// Narrows the selected positions from firstLevel on to the index's maxima (the last one by
    /// the largest innermost index when limitsLastLevel()); true when any changed.
    bool limitLevels(const FieldInstanceIndex& index, const LevelMask& mask,
                     std::size_t firstLevel);
    void pinLevel(std::size_t position, int value);
    /// Skips combinations under prefixes the index never registered, for large intervals.
    void useIndexTupleRegistry(const FieldInstanceIndex& index);
    /// The index's instances do not cover the iterated range (checked again for the field of a
    /// semantic-index template).
    bool hasMissingInstances(const FieldInstanceIndex& index, bool mitEltern) const;

private:
    bool fehlendeInstanzen(const FieldInstanceIndex& index, bool mitEltern) const;
    const SemanticIndexSpec& semanticIndex() const;

    std::string name_;
    std::unique_ptr<IterationInterval> interval_;
    bool limitsLastLevel_;
    SemanticIndexTemplate semanticTemplate_;
    std::string attribut_;
    IterationState state_;
    // The semantic index for the construction state, computed on first use.
    mutable std::optional<SemanticIndexSpec> semanticIndex_;
};

/// Walks the instances of a FieldInstanceIterator. Valid while that iterator lives unchanged.
class FieldInstanceCursor {
public:
    /// At the first instance. Throws std::invalid_argument for a null iterator.
    explicit FieldInstanceCursor(const FieldInstanceIterator* iterator);

    bool hasNext() const { return position_.hasNext(); }
    /// Throws std::runtime_error "NoSuchElement" after the last instance.
    RtInternalIdentifier next();
    /// Points the cursor at a copy of its iterator, keeping its position.
    void rebind(const FieldInstanceIterator* iterator);

private:
    const FieldInstanceIterator* iterator_;
    IterationIntervalIterator position_;
};

}  // namespace talvekrules_42_0
