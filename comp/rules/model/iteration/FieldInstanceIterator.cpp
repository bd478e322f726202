/*
 * Turns a template or identifier plus an iteration state into an interval of index combinations,
 * and each combination into an internal identifier. The interval may first be narrowed with the
 * maxima of a field-instance index; begin then hands out a cursor that reads this interval and
 * calls back instanceFor for every step. Name, attribute and semantic index are the same for all
 * instances, only the numbers change. hasMissingInstances compares the range with the instances
 * the index expects.
 */
#include "rules/model/iteration/FieldInstanceIterator.h"

#include "rules/model/identifiers/templates/Instantiierung.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/iteration/IntervalFactory.h"

namespace talvekrules_42_0 {

namespace {

/// The value of an identifier's index tuple at a position: the usb at 0, then the indices.
int tupelWert(const RtInternalIdentifier& id, std::size_t position) {
    // Usb 3 with indices (4, 2) is the tuple (3, 4, 2), so position 1 reads the first index.
    return position == 0 ? id.getUsb() : id.getIndizes()[position - 1];
}

std::size_t tupelLaenge(const RtInternalIdentifier& id) {
    return id.getIndizes().size() + 1;
}

/// Outside: at a position where both the lower bound and the tuple value are positive, the
/// value lies outside the bounds.
bool liegtAusserhalb(const RtInternalIdentifier& id, const IterationInterval& interval) {
    const std::vector<int>& lower = interval.getLower();
    const std::vector<int>& upper = interval.getUpper();
    // Only positions that both sides have are compared; further levels never put the identifier
    // outside.
    const std::size_t n = std::min(lower.size(), tupelLaenge(id));
    for (std::size_t p = 0; p < n; ++p) {
        const int wert = tupelWert(id, p);
        // With bounds 2 to 5, the values 1 and 7 lie outside, while 0 or a negative value does not
        // count as outside.
        if (lower[p] > 0 && wert > 0 && (wert < lower[p] || wert > upper[p])) {
            return true;
        }
    }
    return false;
}

}  // namespace

FieldInstanceIterator::FieldInstanceIterator(const IdentifierTemplate& t)
    : FieldInstanceIterator(t, IterationState()) {}

FieldInstanceIterator::FieldInstanceIterator(const IdentifierTemplate& t,
                                             const IterationState& state)
    : name_(t.getName()),
      interval_(createIntervalForTemplate(t, state)),
      limitsLastLevel_(t.isRelativ()),
      semanticTemplate_(t.getSemanticIndexTemplate()),
      attribut_(t.getAttribut()),
      state_(state) {}

FieldInstanceIterator::FieldInstanceIterator(const RtInternalIdentifier& id,
                                             const IterationState& state)
    : name_(id.getName()),
      interval_(createIntervalForIdentifier(id, state)),
      limitsLastLevel_(!istAbsoluterPfad(id)),
      semanticTemplate_(semanticTemplateFromSpec(id.getSemanticIndex())),
      attribut_(id.getAttribut()),
      state_(state) {}

// Written out because a unique_ptr cannot be copied: the copy gets its own interval, so narrowing
// one iterator leaves the other as it was.
FieldInstanceIterator::FieldInstanceIterator(const FieldInstanceIterator& other)
    : name_(other.name_),
      interval_(std::make_unique<IterationInterval>(*other.interval_)),
      limitsLastLevel_(other.limitsLastLevel_),
      semanticTemplate_(other.semanticTemplate_),
      attribut_(other.attribut_),
      state_(other.state_),
      semanticIndex_(other.semanticIndex_) {}

FieldInstanceIterator::FieldInstanceIterator(FieldInstanceIterator&& other) noexcept = default;

// The parameter is already a copy or a moved value, so a copy that throws does so before this
// object is touched, and self-assignment needs no check.
FieldInstanceIterator& FieldInstanceIterator::operator=(FieldInstanceIterator other) noexcept {
    swap(other);
    return *this;
}

FieldInstanceIterator::~FieldInstanceIterator() = default;

void FieldInstanceIterator::swap(FieldInstanceIterator& other) noexcept {
    name_.swap(other.name_);
    interval_.swap(other.interval_);
    std::swap(limitsLastLevel_, other.limitsLastLevel_);
    std::swap(semanticTemplate_, other.semanticTemplate_);
    attribut_.swap(other.attribut_);
    state_.swap(other.state_);
    semanticIndex_.swap(other.semanticIndex_);
}

bool FieldInstanceIterator::isUsbRange() const {
    return isRangeLevel(0);
}

// Equal bounds are a single value and no range; a position beyond the last level gives false.
bool FieldInstanceIterator::isRangeLevel(std::size_t position) const {
    return position < interval_->getLevelCount() &&
           interval_->getUpper()[position] > interval_->getLower()[position];
}

FieldInstanceCursor FieldInstanceIterator::begin() const {
    return FieldInstanceCursor(this);
}

RtInternalIdentifier FieldInstanceIterator::first() const {
    return begin().next();
}

// Computed from the construction state, not from the combination being visited, so one result
// serves all instances.
const SemanticIndexSpec& FieldInstanceIterator::semanticIndex() const {
    if (!semanticIndex_) {
        semanticIndex_ = semanticTemplate_.getSemanticIndexSpec(state_);
    }
    return *semanticIndex_;
}

RtInternalIdentifier FieldInstanceIterator::instanceFor(const IterationState& state) const {
    return identifierForIterationState(name_, state, attribut_, semanticIndex());
}

bool FieldInstanceIterator::limitLevel(std::size_t position, int maximum) {
    return interval_->limitLevel(position, maximum);
}

bool FieldInstanceIterator::limitUsbLevel(const FieldInstanceIndex& index) {
    return limitLevel(0, index.getMaxIndex(0));
}

bool FieldInstanceIterator::limitLastLevel(const FieldInstanceIndex& index) {
    return limitLevel(getLevelCount() - 1, index.getMaxLastIndex());
}

bool FieldInstanceIterator::limitLevels(const FieldInstanceIndex& index, const LevelMask& mask,
                                        std::size_t firstLevel) {
    bool geaendert = false;
    // The last level of a relative template takes its maximum from the largest innermost index and
    // is handled apart from firstLevel, which applies only to the loop.
    if (limitsLastLevel_ && isLastLevelSelected(mask)) {
        geaendert = limitLastLevel(index);
    }
    // With four levels and firstLevel 1, a relative template loops over positions 1 and 2, other
    // templates over 1 to 3.
    const std::size_t ende = limitsLastLevel_ ? getLevelCount() - 1 : getLevelCount();
    for (std::size_t k = firstLevel; k < ende; ++k) {
        if (isLevelSelected(mask, k)) {
            // limitLevel stands left of the || so that it runs for each selected level; the other
            // way round, the first change would stop all further narrowing.
            geaendert = limitLevel(k, index.getMaxIndex(k)) || geaendert;
        }
    }
    return geaendert;
}

// Equal bounds fix the level to one value, and isRangeLevel no longer reports it as a range.
void FieldInstanceIterator::pinLevel(std::size_t position, int value) {
    interval_->setLower(position, value);
    interval_->setUpper(position, value);
}

void FieldInstanceIterator::useIndexTupleRegistry(const FieldInstanceIndex& index) {
    interval_->useRegistryIfLarge(index.getIndexTupleRegistry());
}

bool FieldInstanceIterator::hasMissingInstances(const FieldInstanceIndex& index,
                                                bool mitEltern) const {
    if (fehlendeInstanzen(index, mitEltern)) {
        return true;
    }
    const IdentifierTemplate& semantisch = semanticTemplate_.getIdentifierTemplate();
    // Only a semantic index given by a non-empty template names a second field to check. That
    // check uses the same state but goes one step deep, as it calls fehlendeInstanzen directly.
    if (semanticTemplate_.getArt() != SemanticIndexTemplate::Template || semantisch.isLeer()) {
        return false;
    }
    return FieldInstanceIterator(semantisch, state_).fehlendeInstanzen(index, mitEltern);
}

bool FieldInstanceIterator::fehlendeInstanzen(const FieldInstanceIndex& index,
                                              bool mitEltern) const {
    const std::set<RtInternalIdentifier>* erwartet = index.findExpectedInstances(name_);
    // Without a set of expected instances for the name, coverage cannot be shown and the range
    // counts as having gaps.
    if (erwartet == nullptr) {
        return true;
    }
    for (const RtInternalIdentifier& id : *erwartet) {
        if (liegtAusserhalb(id, *interval_)) {
            continue;
        }
        for (std::size_t k = 0; k < tupelLaenge(id); ++k) {
            // An expected instance inside the bounds decides the matter only by a non-zero value
            // on a range level: index 3 on a level from 1 to 5 returns true, on a level pinned to
            // 3 it does not.
            if (isRangeLevel(k) && tupelWert(id, k) != 0) {
                return true;
            }
        }
    }
    // If no expected instance decided it, the index is asked about the first instance alone; first
    // throws when the interval has no combination.
    return !index.istFehlendMitSemantik(first(), mitEltern);
}

FieldInstanceCursor::FieldInstanceCursor(const FieldInstanceIterator* iterator)
    : iterator_(iterator),
      position_(iterator != nullptr ? iterator->getInterval().begin()
                                    : IterationIntervalIterator(nullptr)) {}

RtInternalIdentifier FieldInstanceCursor::next() {
    // Taking the state also advances the position, so each call gives the next instance.
    return iterator_->instanceFor(position_.next());
}

void FieldInstanceCursor::rebind(const FieldInstanceIterator* iterator) {
    // Both pointers must change together, since the copy owns another interval; otherwise the
    // position would still read the interval of the old iterator.
    iterator_ = iterator;
    position_.rebind(&iterator->getInterval());
}

}  // namespace talvekrules_42_0
