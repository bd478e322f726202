#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/dates/SimpleDate.h"
#include "util/dates/SimpleTime.h"

namespace varo::util {

/// The result of subtracting two VaroDate values: the sign and the absolute distance.
struct DateDifference {
    bool positive;
    std::int32_t days;
    std::uint32_t hours;
    std::uint32_t seconds;
    std::uint32_t minutes;
    std::uint32_t milliseconds;
};

/// A local date and time of day, compared and subtracted by its total milliseconds. There is no
/// time zone or daylight-saving arithmetic. A plain value; not shared between threads.
class VaroDate : public SimpleDate, public SimpleTime {
public:
    /// Now, from three separate readings of the clock (time of day, millisecond, date): near
    /// midnight the date may already be that of the next day.
    VaroDate();
    VaroDate(const VaroDate&) = default;
    VaroDate& operator=(const VaroDate&) = default;
    /// See parse.
    explicit VaroDate(const std::string& text);
    ~VaroDate() override;

    bool operator==(const VaroDate& other) const;
    std::strong_ordering operator<=>(const VaroDate& other) const;

    /// Throws boost::numeric::positive_overflow when the days leave the int32 range.
    DateDifference operator-(const VaroDate& other) const;
    /// Days, moving the date part only.
    VaroDate operator+(int days) const;
    VaroDate operator-(int days) const;
    VaroDate& operator+=(int days);
    VaroDate& operator-=(int days);

    /// Adds the time, then moves the date by dayNumber(years, months, days + the days carried)
    /// days, as SimpleDate::add does.
    void add(std::int64_t years, std::int64_t months, std::int64_t days, std::uint32_t hours,
             std::uint32_t minutes, std::uint32_t seconds, std::uint32_t milliseconds);
    /// The inverse of add for the same values.
    void subtract(std::int64_t years, std::int64_t months, std::int64_t days, std::uint32_t hours,
                  std::uint32_t minutes, std::uint32_t seconds, std::uint32_t milliseconds);

    void setNow();
    std::int64_t getTotalMilliseconds() const;
    /// The time text, a blank and the date text: "14:05:09 31.01.2022".
    std::string toString() const;
    /// "%c" becomes toString(); then the codes of SimpleTime::format and SimpleDate::format.
    std::string format(const std::string& pattern) const;
    /// "DD.MM.YYYY HH:MM:SS", the time "00:00:00" when there is none. The date is set before the
    /// time is read, so a failing time part (boost::bad_lexical_cast) leaves the new date with
    /// the old time.
    void parse(const std::string& text);
    /// Reads "YYYYMMDDhhmmss"; fields that are missing become 0 and the millisecond 0. False,
    /// leaving out unchanged, when not even the year can be read.
    static bool parseCompact(const std::string& text, VaroDate& out);
};

}  // namespace varo::util
