#pragma once

#include "rules/evaluation/controller/combiners/Combiner.h"
#include "rules/evaluation/values/ZABRationalNumber.h"

namespace talvekrules_42_0::NumberCombiner {

/// The number combiners: they fold the values into `acc` and, once an instance was marked,
/// derive the result's bounds from whether unseen values could raise or lower it. Each starts
/// empty at 0 without flags.
class NumberCombiner : public Combiner<ZABRationalNumber, ZABRationalNumber> {
public:
    ZABRationalNumber leeresErgebnis() const override;
    /// With `force`, or once something was marked, the flags that acc carries are replaced by
    /// the bounds, not combined with them.
    ZABRationalNumber getErgebnis(bool force) const override;
    void add(const ZABRationalNumber& wert, const IFormatDefinition* format,
             bool nullAlsUnbestimmt) override;
    void markiereUnbestimmt(const IFormatDefinition* format) override;

    /// acc combined with x, with the value and all four flags of the operation.
    virtual ZABRationalNumber kombiniere(const ZABRationalNumber& x) const = 0;
    /// Whether values not yet seen can make the result larger.
    virtual bool kannGroesserWerden() const = 0;
    /// Whether values not yet seen can make the result smaller.
    virtual bool kannKleinerWerden(const IFormatDefinition* format) const = 0;

protected:
    NumberCombiner() = default;
    bool istNochLeer() const { return stillEmpty; }
    bool hatUnbestimmte() const { return undeterminedSeen; }
    const ZABRationalNumber& getAcc() const { return acc; }

private:
    bool undeterminedSeen = false;
    bool mayDecrease = false;
    bool stillEmpty = true;
    ZABRationalNumber acc{0, false, false, false, false};
};

/// The first value that entered; the bounds open only when nothing entered before a mark.
class FirstValueCombinerNumber final : public NumberCombiner {
public:
    ZABRationalNumber kombiniere(const ZABRationalNumber& x) const override;
    bool kannGroesserWerden() const override;
    bool kannKleinerWerden(const IFormatDefinition* format) const override;
};

/// The largest value; on equal values the later one, with its flags.
class MaxWertCombiner final : public NumberCombiner {
public:
    ZABRationalNumber kombiniere(const ZABRationalNumber& x) const override;
    bool kannGroesserWerden() const override { return true; }
    bool kannKleinerWerden(const IFormatDefinition*) const override { return false; }
};

/// The smallest value; on equal values the later one, with its flags.
class MinWertCombiner final : public NumberCombiner {
public:
    ZABRationalNumber kombiniere(const ZABRationalNumber& x) const override;
    bool kannGroesserWerden() const override { return false; }
    bool kannKleinerWerden(const IFormatDefinition*) const override { return true; }
};

/// The sum. Unseen values lower it only when the field's number format allows a sign; a field
/// of another format (or none) may hold anything.
class SummeCombiner final : public NumberCombiner {
public:
    ZABRationalNumber kombiniere(const ZABRationalNumber& x) const override;
    bool kannGroesserWerden() const override { return true; }
    bool kannKleinerWerden(const IFormatDefinition* format) const override;
};

}  // namespace talvekrules_42_0::NumberCombiner
