#pragma once

#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0 {

/// A closed range of two time points, as the overlap tests of rule code compare the periods
/// of rows. A start after the end is accepted but makes the range invalid, and an invalid range
/// overlaps nothing. Keeps a copy of the caller's rule log, which borrows its logger. A plain
/// value; threads may read one together.
class DatumBereich {
public:
    /// Throws std::runtime_error when start or end is not-a-date-time.
    DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& ende,
                 const ValidationLogger& logger);

    /// The start is not after the end.
    bool isGueltig() const;
    /// Both ranges are valid and share at least one instant; ranges that touch overlap.
    bool ueberschneidet(const DatumBereich& other) const;
    /// Some range of the list overlaps this one; false for an empty list.
    bool ueberschneidetEinen(const std::vector<DatumBereich>& liste) const;

private:
    boost::posix_time::ptime start;
    boost::posix_time::ptime ende;
    ValidationLogger logger;
};

}  // namespace talvekrules_42_0
