#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace varo::util {

/// A calendar date of the proleptic Gregorian calendar. A plain value: no field is checked when
/// set; the day number, and with it comparison and arithmetic, is defined for months 0 to 13
/// (higher months count as 13). Not shared between threads.
class SimpleDate {
public:
    /// Today's local date.
    SimpleDate();
    SimpleDate(std::uint32_t year, std::uint32_t month, std::uint32_t day);
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate();

    std::uint32_t getYear() const { return year; }
    std::uint32_t getMonth() const { return month; }
    std::uint32_t getDay() const { return day; }
    void setYear(std::uint32_t value) { year = value; }
    void setMonth(std::uint32_t value) { month = value; }
    void setDay(std::uint32_t value) { day = value; }

    /// Days since 0001-01-01, which is day 1.
    std::int64_t getDayNumber() const;
    static std::int64_t dayNumber(std::int64_t y, std::int64_t m, std::int64_t d);
    int getDayOfYear() const;
    /// The day number in milliseconds.
    std::int64_t toMilliseconds() const;
    static std::int64_t millisecondsOf(std::int64_t y, std::int64_t m, std::int64_t d);
    /// The date whose day number is ms / 86,400,000, truncated.
    void setFromMilliseconds(std::int64_t ms);

    void addDays(std::int32_t n);
    void subtractDays(std::int32_t n);
    /// Moves the date by dayNumber(y, m, d) days, so (1, 1, n) moves it by n days.
    void add(std::int64_t y, std::int64_t m, std::int64_t d);
    void subtract(std::int64_t y, std::int64_t m, std::int64_t d);

    bool operator==(const SimpleDate& other) const;
    std::strong_ordering operator<=>(const SimpleDate& other) const;
    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    /// Moves by the other date's day number in days.
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    void setToday();
    /// "DD.MM.YYYY".
    std::string toString() const;
    /// Replaces %C %d %D %e %F %m %y %Y, in this order. "%e" is the month without padding, not
    /// the day, as stored patterns expect.
    std::string format(const std::string& pattern) const;
    /// "D.M.Y". Throws boost::bad_lexical_cast for a field that is no integer and then leaves the
    /// date unchanged.
    void parse(const std::string& text);

private:
    std::uint32_t year;
    std::uint32_t month;
    std::uint32_t day;
};

}  // namespace varo::util
