#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace varo::util {

/// A time of day to the millisecond. A plain value: no field is checked when set, and a
/// component out of range counts as 0 in the second and millisecond of day. Not shared between
/// threads.
class SimpleTime {
public:
    static constexpr std::int64_t kMillisekundenProTag = 86400000;

    /// The four components of a millisecond or second of day.
    struct Zerlegung {
        std::uint32_t hour;
        std::uint32_t minute;
        std::uint32_t second;
        std::uint32_t millisecond;
    };

    /// The current local time of day.
    SimpleTime();
    SimpleTime(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
               std::uint32_t millisecond);
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime();

    std::uint32_t getHour() const { return hour; }
    std::uint32_t getMinute() const { return minute; }
    std::uint32_t getSecond() const { return second; }
    std::uint32_t getMillisecond() const { return millisecond; }
    void setHour(std::uint32_t value) { hour = value; }
    void setMinute(std::uint32_t value) { minute = value; }
    void setSecond(std::uint32_t value) { second = value; }
    void setMillisecond(std::uint32_t value) { millisecond = value; }

    std::int32_t getMillisecondOfDay() const;
    std::int32_t getSecondOfDay() const;
    /// The second of day with every component out of range counted as 0, times 1000, plus the
    /// millisecond (not checked).
    static std::int32_t millisecondsOf(std::uint32_t h, std::uint32_t m, std::uint32_t s,
                                       std::uint32_t ms);
    static std::int32_t secondsOf(std::uint32_t h, std::uint32_t m, std::uint32_t s);
    static std::int64_t daysToMilliseconds(std::int64_t days);
    /// All four 0 for a value outside one day.
    static Zerlegung splitMilliseconds(std::int64_t ms);
    static Zerlegung splitSeconds(std::int64_t s);

    void setFromMilliseconds(std::int64_t msOfDay);
    /// The millisecond becomes 0.
    void setFromSeconds(std::int64_t sOfDay);

    /// Adds and returns the whole days carried past midnight.
    std::int32_t add(std::uint32_t h, std::uint32_t m, std::uint32_t s, std::uint32_t ms);
    /// Subtracts and returns the days borrowed below midnight, as 0 or a negative number.
    std::int32_t subtract(std::uint32_t h, std::uint32_t m, std::uint32_t s, std::uint32_t ms);

    bool operator==(const SimpleTime& other) const;
    std::strong_ordering operator<=>(const SimpleTime& other) const;
    /// The day carry or borrow is dropped.
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    void setNow();
    /// "HH:MM:SS".
    std::string toString() const;
    /// Replaces %H %I %M %p %r %R %S %T %X, in this order; there is no escape for '%'. %p is
    /// "am" before noon and "pm" from noon on, as on any 12-hour clock: 12:30 is pm, 00:30 am.
    std::string format(const std::string& pattern) const;
    /// "H:M:S", the hour being the last two characters before the minute; the millisecond
    /// becomes 0. Throws boost::bad_lexical_cast for a field that is no integer and then leaves
    /// the time unchanged.
    void parse(const std::string& text);

private:
    void setFields(const Zerlegung& z);

    std::uint32_t millisecond;
    std::uint32_t second;
    std::uint32_t minute;
    std::uint32_t hour;
};

}  // namespace varo::util
