#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/values/ZABValue.h"

namespace talvekrules_42_0 {

/// A point in time of rule code, to the microsecond; not-a-date-time means no value.
class ZABDate : public ZABValue {
public:
    ZABDate(const boost::posix_time::ptime& time, bool uncertain, bool undetermined);
    ZABDate(const ZABDate&) = default;
    ZABDate& operator=(const ZABDate&) = default;

    bool isUndetermined() const override { return unbestimmt; }
    bool isUncertain() const override { return unsicher; }
    bool hasValue() const override { return !zeitpunkt.is_not_a_date_time(); }

    /// Lives as long as this value stays unchanged.
    const boost::posix_time::ptime& getTime() const { return zeitpunkt; }

    /// The later date; a date without value gives way to one with. Undetermined when either
    /// operand is, uncertain when either is.
    ZABDate max(const ZABDate& b) const;
    /// The earlier date, with the rules of max.
    ZABDate min(const ZABDate& b) const;
    /// A copy with the uncertain flag set.
    ZABDate asUncertain() const;

    /// Same time point and same flags.
    bool operator==(const ZABDate& b) const;
    /// By time point (a date without value first), then uncertain, then undetermined (false
    /// first): the order of sets of distinct dates.
    bool operator<(const ZABDate& b) const;

    static const ZABDate UNDETERMINED;
    static const ZABDate UNCERTAIN;
    static const ZABDate NONE;

private:
    boost::posix_time::ptime zeitpunkt;
    bool unsicher;
    bool unbestimmt;
};

inline const ZABDate ZABDate::UNDETERMINED{boost::posix_time::ptime(), false, true};
inline const ZABDate ZABDate::UNCERTAIN{boost::posix_time::ptime(), true, false};
inline const ZABDate ZABDate::NONE{boost::posix_time::ptime(), false, false};

}  // namespace talvekrules_42_0
