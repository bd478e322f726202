#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/dates/Zeiteinheit.h"
#include "rules/evaluation/values/ZABDate.h"
#include "rules/evaluation/values/ZABRationalNumber.h"

// Moving dates by whole units, distances between dates and the parts of a date, on the
// Gregorian calendar of years 1400 to 9999. None keeps state; any thread may call them.
//
// A result that would leave the calendar throws boost::gregorian::bad_year, whatever the unit:
// a date never wraps around. Special time points (not-a-date-time, the infinities) pass through
// the moves unchanged.
namespace talvekrules_42_0 {

/// The date moved by the amount's whole units (truncated toward zero). Undetermined when either
/// operand is; uncertain when the date is or the amount has a bound. Without a time point or
/// with an invalid amount the result has none. An empty amount moves by its value 0. Throws
/// boost::gregorian::bad_year when the amount does not fit 32 bits or the result leaves the
/// calendar.
ZABDate addiereZeit(const ZABDate& datum, const ZABRationalNumber& anzahl, int einheit);

/// t moved by n units of Zeiteinheit. Throws boost::gregorian::bad_year outside the calendar.
boost::posix_time::ptime addiereEinheiten(const boost::posix_time::ptime& t, int n, int einheit);
/// The year moved by n. The last day of a month stays the last day, and a day the target month
/// lacks becomes its last day (28 February 2019 plus one year is 29 February 2020).
boost::posix_time::ptime addiereJahre(const boost::posix_time::ptime& t, int jahre);
/// The month moved by n, the day kept or cut to the target month's length (28 February plus
/// one month is 28 March, 31 January plus one month the last day of February).
boost::posix_time::ptime addiereMonate(const boost::posix_time::ptime& t, int monate);

/// The whole units from a to b, positive when b is later, with bounds when either date is
/// uncertain. Undetermined when either is; 0 when either has no time point.
ZABRationalNumber zeitDifferenz(const ZABDate& a, const ZABDate& b, int einheit);
/// The whole units from a to b, truncated toward zero: years and months count as the moves
/// above count them. Throws std::invalid_argument for a special time point.
RationalNumber zeitDifferenzInEinheit(const boost::posix_time::ptime& a,
                                      const boost::posix_time::ptime& b, int einheit);

/// The year, month (1 to 12), day of month, hour, minute or second of the date, with bounds
/// when it is uncertain; 0 without a time point. Undetermined when the date is. Throws
/// std::invalid_argument for an infinite time point.
ZABRationalNumber datumsBestandteil(const ZABDate& datum, int einheit);

}  // namespace talvekrules_42_0
