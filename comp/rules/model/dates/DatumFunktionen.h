#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/model/dates/DatumParser.h"
#include "rules/model/dates/Periodengrenze.h"

// Small functions around date patterns and points in time. None keeps state; any thread may call
// them.
namespace talvekrules_42_0 {

/// The value written by the pattern: two-digit day, month, hour, minute and second, the year
/// unpadded, and the pattern's literals between the parts ("dd.MM.yyyy" gives "05.03.2022").
/// Throws std::invalid_argument for not-a-date-time and the other special values.
std::string formatDatum(const boost::posix_time::ptime& zeitpunkt, const std::string& muster);

/// The first character of the pattern that is no 'd', 'M' or 'y'; empty when there is none.
std::string getDatumTrenner(const std::string& muster);
/// No 'y' in the pattern, but a 'd' and an 'M'.
bool hasDayAndMonthWithoutYear(const std::string& muster);
/// Aligns the trailing separator when asked, then adds the year when muster has day and month
/// but no year.
void completeDatum(DatumParser& parser, const std::string& muster, bool gleicheTrennerAn,
                   unsigned jahr);
/// The year added when the pattern lacks one, then read without the part check. A value that
/// does not match its pattern, or any other failure, gives not-a-date-time.
boost::posix_time::ptime parseDatumMitJahr(DatumParser& parser, unsigned jahr);
boost::posix_time::ptime parseDatumMitJahr(DatumParser&& parser, unsigned jahr);
/// The year added, missing month and day completed toward the boundary, then read without the
/// part check. A value that does not match its pattern, or any other failure, gives
/// not-a-date-time.
boost::posix_time::ptime parseDatumMitErgaenzung(DatumParser& parser, const Periodengrenze& grenze,
                                                 unsigned jahr);
boost::posix_time::ptime parseDatumMitErgaenzung(DatumParser&& parser, const Periodengrenze& grenze,
                                                 unsigned jahr);

/// Midnight of that day; not-a-date-time outside day 1..31, month 1..12, year 1400..9999 or for
/// a day the month lacks.
boost::posix_time::ptime makeDate(std::int64_t tag, std::int64_t monat, std::int64_t jahr);
/// That time of day on 1970-01-01; not-a-date-time for hours >= 24, minutes or seconds >= 60 or
/// negative values.
boost::posix_time::ptime makeTime(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);
/// The date of datum with the time of day of zeit; not-a-date-time when either is special.
boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& datum,
                                            const boost::posix_time::ptime& zeit);
boost::gregorian::date lastDayOfMonth(const boost::gregorian::date& datum);
/// The number of the last day of the month of the parser's value ("29" for February 2024).
/// Calendar range errors pass as std::out_of_range.
std::string getLastDayText(const DatumParser& parser);

/// Appends the text before the first occurrence of the separator and the text from one
/// character after that occurrence's start (one character is skipped, whatever the separator's
/// length). Without an occurrence both parts are the whole text; an empty separator cuts the
/// text in half.
void splitAtSeparator(const std::string& text, const std::string& trenner,
                      std::vector<std::string>& out);

/// Every "dd" becomes "d", then every "MM" "M".
std::string compactPattern(const std::string& muster);
/// Lone 'd' and 'M' widened to "dd" and "MM" (each only when the pattern has no pair yet).
std::string expandPattern(const std::string& muster);
std::string monthToken(bool kurz);
std::string dayToken(bool kurz);

}  // namespace talvekrules_42_0
