#pragma once

#include <cstdint>
#include <ctime>

#include <sys/time.h>

namespace varo::util {

// Calendar rules of the proleptic Gregorian calendar and readings of the local clock. Every
// function may run on any thread.

/// Divisible by 4 and not by 100, or by 400; years below 1 are never leap years.
bool isLeapYear(std::int64_t year);

/// The days of the months before month (0 for months below 2; 13 and above give the whole year).
int daysBeforeMonth(std::int64_t month, std::int64_t year);

/// The month (1 to 12) of a day of the year counted from 0; December beyond the year's end.
int monthOfDayOfYear(std::int64_t dayOfYear, std::int64_t year);

/// The millisecond part of the current time.
int currentMillisecond();

/// The current local time, broken down into out; returns the time as seconds since 1970.
std::time_t localNow(std::tm& out);

/// A point in time as 100-ns units since 1601, split into two 32-bit words.
struct FileTime {
    std::uint32_t lowDateTime;
    std::uint32_t highDateTime;
};

/// The current time as seconds and microseconds since 1970 into tv, and the local time zone's
/// offset in minutes west of UTC and daylight flag into tz; either may be null. Returns 0.
int getTimeOfDay(timeval* tv, struct timezone* tz);

/// Converts a FileTime to seconds and microseconds since 1970. Does nothing when either pointer is
/// null. Returns 0.
int fileTimeToTimeval(timeval* tv, const FileTime* fileTime);

}  // namespace varo::util
