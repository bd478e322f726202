#pragma once

namespace talvekrules_42_0 {

class IFormatDefinition;

/// Accumulates the values of a field's instances into one rule value: an aggregation feeds it
/// instance by instance, notes what it could not evaluate, and asks once for the result. In and
/// Out are ZABRationalNumber, ZABDate or ZABString. A combiner is built for one aggregation and
/// not reused; one thread at a time.
///
/// `format` is the aggregated field's format definition and may be null; the combiner borrows
/// it for the call only.
template <typename In, typename Out>
class Combiner {
public:
    virtual ~Combiner() = default;

    /// The result of an aggregation that cannot be evaluated: the undetermined value of Out.
    virtual Out leeresErgebnis() const = 0;
    /// The accumulated result; `force` makes it uncertain even when nothing was marked.
    virtual Out getErgebnis(bool force) const = 0;
    /// Takes one instance's value. `nullAlsUnbestimmt` lets a number that stands for an instance
    /// without a determinable value (0 with flags) mark the result instead of entering it.
    virtual void add(const In& wert, const IFormatDefinition* format, bool nullAlsUnbestimmt) = 0;
    /// Notes that an instance could not be evaluated, or that the walked range may hold more
    /// instances than were seen.
    virtual void markiereUnbestimmt(const IFormatDefinition* format) = 0;

protected:
    Combiner() = default;
    Combiner(const Combiner&) = default;
    Combiner& operator=(const Combiner&) = default;
};

}  // namespace talvekrules_42_0
