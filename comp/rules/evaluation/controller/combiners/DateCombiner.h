#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/controller/combiners/Combiner.h"
#include "rules/evaluation/values/ZABDate.h"

namespace talvekrules_42_0 {

namespace DateCombiner {

/// The date combiners fold every value into `acc`; an undetermined value makes acc undetermined
/// for good (the rules of ZABDate::max and min), and a mark makes the result uncertain. Each
/// starts at ZABDate::NONE.
class DateCombiner : public Combiner<ZABDate, ZABDate> {
public:
    ZABDate leeresErgebnis() const override;
    ZABDate getErgebnis(bool force) const override;
    void add(const ZABDate& wert, const IFormatDefinition* format, bool nullAlsUnbestimmt) override;
    void markiereUnbestimmt(const IFormatDefinition* format) override;

    /// acc combined with x.
    virtual ZABDate kombiniere(const ZABDate& x) const = 0;

protected:
    DateCombiner() = default;
    const ZABDate& getAcc() const { return acc; }

private:
    ZABDate acc = ZABDate::NONE;
    bool undeterminedSeen = false;
};

/// The latest date.
class MaxValueCombiner final : public DateCombiner {
public:
    ZABDate kombiniere(const ZABDate& x) const override { return getAcc().max(x); }
};

/// The earliest date.
class MinValueCombiner final : public DateCombiner {
public:
    ZABDate kombiniere(const ZABDate& x) const override { return getAcc().min(x); }
};

}  // namespace DateCombiner

/// The first date with a time point. Values after it change nothing; an undetermined value met
/// before it makes the result undetermined, an uncertain one makes it uncertain.
class FirstValueCombinerDate final : public Combiner<ZABDate, ZABDate> {
public:
    ZABDate leeresErgebnis() const override;
    ZABDate getErgebnis(bool force) const override;
    void add(const ZABDate& wert, const IFormatDefinition* format, bool nullAlsUnbestimmt) override;
    void markiereUnbestimmt(const IFormatDefinition* format) override;

private:
    boost::posix_time::ptime time;
    bool uncertainSeen = false;
    bool undeterminedSeen = false;
    bool markedUndetermined = false;
};

}  // namespace talvekrules_42_0
