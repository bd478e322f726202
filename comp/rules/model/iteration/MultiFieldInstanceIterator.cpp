/*
 * Walks the instances of several fields inside each combination of an outer interval. restart pins
 * an outer combination on the fields and opens one cursor per field; next() drains the cursors in
 * field order and then calls advanceOuter for the next combination. The cursors refer to elements
 * of fields_ and the outer iterator to *outer_, so these must stay where they are or be rebound.
 */
#include "rules/model/iteration/MultiFieldInstanceIterator.h"

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/iteration/IntervalFactory.h"

namespace talvekrules_42_0 {

MultiFieldInstanceIterator::MultiFieldInstanceIterator(
    const IdentifierTemplate& outer, const std::vector<IdentifierTemplate>& fields,
    const IterationState& state)
    : outer_(createIntervalForTemplate(outer, state)), outerIterator_(outer_->begin()) {
    // Throws when the outer interval is empty. The first combination is consumed here, so
    // advanceOuter goes on with the second.
    const IterationState outerState = outerIterator_.next();
    fields_.reserve(fields.size());
    for (const IdentifierTemplate& field : fields) {
        fields_.emplace_back(field, state);
    }
    restart(outerState.getIndizes());
}

// Dereferences other.outer_, so a moved-from iterator must not be copied.
MultiFieldInstanceIterator::MultiFieldInstanceIterator(const MultiFieldInstanceIterator& other)
    : outer_(std::make_unique<IterationInterval>(*other.outer_)),
      outerIterator_(other.outerIterator_),
      fields_(other.fields_),
      cursors_(other.cursors_),
      currentField_(other.currentField_),
      hasMore_(other.hasMore_) {
    rebindCursors();
}

MultiFieldInstanceIterator& MultiFieldInstanceIterator::operator=(
    const MultiFieldInstanceIterator& other) {
    if (this != &other) {
        // An exception while copying leaves this object unchanged. The move keeps the interval and
        // the vector elements at their addresses, so the pointers set by rebindCursors stay valid.
        MultiFieldInstanceIterator copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MultiFieldInstanceIterator::~MultiFieldInstanceIterator() = default;

// The copies of the intervals and field iterators live elsewhere than the originals; the
// iterators over them keep their positions.
void MultiFieldInstanceIterator::rebindCursors() {
    outerIterator_.rebind(outer_.get());
    for (std::size_t i = 0; i < cursors_.size(); ++i) {
        // Cursor i belongs to field i, because restart adds one cursor per field in the same
        // order.
        cursors_[i].rebind(&fields_[i]);
    }
}

void MultiFieldInstanceIterator::restart(const std::vector<int>& outerIndices) {
    // The old cursors go first, since pinning changes the fields they walk; a new one is opened
    // only once its field is fully pinned.
    cursors_.clear();
    for (FieldInstanceIterator& field : fields_) {
        for (std::size_t p = 0; p < outerIndices.size(); ++p) {
            field.pinLevel(p, outerIndices[p]);
        }
        cursors_.push_back(field.begin());
    }
    currentField_ = 0;
}

RtInternalIdentifier MultiFieldInstanceIterator::next() {
    while (hasMore_) {
        // Without fields this is false at once, so the loop runs through the outer combinations
        // and ends with the empty identifier.
        if (currentField_ < cursors_.size()) {
            FieldInstanceCursor& cursor = cursors_[currentField_];
            if (cursor.hasNext()) {
                return cursor.next();
            }
            ++currentField_;
        } else {
            // The result can be ignored: on failure hasMore_ is false and the loop ends.
            advanceOuter();
        }
    }
    return RtInternalIdentifier(std::string(), std::vector<int>(), USB_KEINE);
}

bool MultiFieldInstanceIterator::advanceOuter() {
    if (!outerIterator_.hasNext()) {
        hasMore_ = false;
        return false;
    }
    restart(outerIterator_.next().getIndizes());
    return true;
}

void MultiFieldInstanceIterator::limitLevels(const FieldInstanceIndex& index,
                                             const LevelMask& mask) {
    for (std::size_t k = 0; k < outer_->getLevelCount(); ++k) {
        if (isLevelSelected(mask, k)) {
            outer_->limitLevel(k, index.getMaxIndex(k));
        }
    }
    // Must follow the narrowing, because the limit is tested against the current bounds: 1 to 500
    // cut to 1 to 20 needs no registry.
    outer_->useRegistryIfLarge(index.getIndexTupleRegistry());
    for (FieldInstanceIterator& field : fields_) {
        field.limitLevels(index, mask, outer_->getLevelCount());
        field.useIndexTupleRegistry(index);
    }
    // The old iterator was positioned under the former bounds. hasMore_ is set again in case an
    // earlier walk had ended; if no combination is left, advanceOuter clears it, and next()
    // returns the empty identifier instead of throwing.
    outerIterator_ = outer_->begin();
    hasMore_ = true;
    advanceOuter();
}

bool MultiFieldInstanceIterator::hasMissingInstances(const FieldInstanceIndex& index,
                                                     bool mitEltern) const {
    for (const FieldInstanceIterator& field : fields_) {
        if (field.hasMissingInstances(index, mitEltern)) {
            return true;
        }
    }
    return false;
}

}  // namespace talvekrules_42_0
