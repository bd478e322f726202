/*
 * Checks calendar arithmetic, times of day, combined timestamps, formatting, parsing and clock
 * access against fixed expected values. SimpleTime reports whole days carried or borrowed as a
 * return value, while VaroDate moves its date along when a time crosses midnight. Fields are taken
 * without range checks, so several tests feed impossible values on purpose. The tests share no
 * state; two helpers build a timestamp and compare a date field by field.
 */
#include <limits>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>

#include "util/dates/Clock.h"
#include "util/dates/VaroDate.h"

namespace varo::util {
namespace {

// Sets all seven fields because a default-constructed VaroDate starts from the current clock; a
// field left out would make results depend on the moment of the run.
VaroDate zeitpunkt(std::uint32_t y, std::uint32_t mo, std::uint32_t d, std::uint32_t h,
                   std::uint32_t mi, std::uint32_t s, std::uint32_t ms = 0) {
    VaroDate v;
    v.setYear(y);
    v.setMonth(mo);
    v.setDay(d);
    v.setHour(h);
    v.setMinute(mi);
    v.setSecond(s);
    v.setMillisecond(ms);
    return v;
}

// Compares the fields one by one because == on dates goes by day number: 32 January equals 1
// February there, which would hide a result that was not normalised.
void erwarteDatum(const SimpleDate& d, std::uint32_t y, std::uint32_t m, std::uint32_t t) {
    EXPECT_EQ(d.getYear(), y);
    EXPECT_EQ(d.getMonth(), m);
    EXPECT_EQ(d.getDay(), t);
}

TEST(CalendarTest, CountsDaysAndLeapYears) {
    EXPECT_EQ(SimpleDate::dayNumber(1, 1, 1), 1);
    // From 28 February to 1 March the year 2000 passes 29 February, hence 2 days; 2001 has only 1.
    EXPECT_EQ(SimpleDate::dayNumber(2000, 3, 1) - SimpleDate::dayNumber(2000, 2, 28), 2);
    EXPECT_EQ(SimpleDate::dayNumber(2001, 3, 1) - SimpleDate::dayNumber(2001, 2, 28), 1);
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    // Year 0 and negative years do not count as leap years, although 0 and -4 are divisible by 4.
    EXPECT_FALSE(isLeapYear(0));
    EXPECT_FALSE(isLeapYear(-4));
    EXPECT_EQ(daysBeforeMonth(1, 2000), 0);
    // January and February of a leap year give 31 + 29 = 60. A month past 12 yields the length of
    // the whole year.
    EXPECT_EQ(daysBeforeMonth(3, 2000), 60);
    EXPECT_EQ(daysBeforeMonth(13, 2001), 365);
    EXPECT_EQ(daysBeforeMonth(40, 2001), 365);
    // The day index starts at 0 here. Index 59 is the 60th day: 29 February in 2000, but 1 March
    // in 2001. Too large an index ends in December.
    EXPECT_EQ(monthOfDayOfYear(0, 2001), 1);
    EXPECT_EQ(monthOfDayOfYear(59, 2000), 2);
    EXPECT_EQ(monthOfDayOfYear(59, 2001), 3);
    EXPECT_EQ(monthOfDayOfYear(400, 2001), 12);
    // Unlike the index above, this count starts at 1: 31 + 28 + 5 = 64.
    EXPECT_EQ(SimpleDate(2022, 3, 5).getDayOfYear(), 64);
}

TEST(CalendarTest, MovesByDays) {
    struct Fall {
        SimpleDate von;
        int tage;
        SimpleDate nach;
    };
    // The cases cross leap days, month ends and year ends in both directions. The last one spans a
    // full 400-year cycle: 400 * 365 + 97 leap days = 146097.
    const Fall faelle[] = {
        {{2000, 2, 28}, 1, {2000, 2, 29}},   {{2001, 2, 28}, 1, {2001, 3, 1}},
        {{1999, 12, 31}, 1, {2000, 1, 1}},   {{2000, 1, 1}, -1, {1999, 12, 31}},
        {{2022, 1, 31}, 0, {2022, 1, 31}},   {{2022, 12, 31}, 0, {2022, 12, 31}},
        {{2000, 2, 29}, 365, {2001, 2, 28}}, {{1, 1, 1}, 146097, {401, 1, 1}},
    };
    for (const Fall& fall : faelle) {
        SimpleDate d = fall.von;
        d.addDays(fall.tage);
        erwarteDatum(d, fall.nach.getYear(), fall.nach.getMonth(), fall.nach.getDay());
        d.subtractDays(fall.tage);
        erwarteDatum(d, fall.von.getYear(), fall.von.getMonth(), fall.von.getDay());
    }
    SimpleDate d(2022, 1, 31);
    // Year 1 and month 1 in the amount add nothing, so only the 3 days count: 31 January becomes 3
    // February.
    d.add(1, 1, 3);
    erwarteDatum(d, 2022, 2, 3);
    erwarteDatum(SimpleDate(2022, 1, 31) + 1, 2022, 2, 1);
    EXPECT_LT(SimpleDate(2022, 1, 31), SimpleDate(2022, 2, 1));
    EXPECT_EQ(SimpleDate(2022, 2, 1), SimpleDate(2022, 1, 32));  // compared by day number
}

TEST(TimeOfDayTest, CarriesAndBorrowsDays) {
    SimpleTime t(23, 30, 0, 0);
    // The return value is the number of days carried: 23:30 plus one hour is 24:30, stored as
    // 00:30 with a carry of 1. A borrow comes back as -1.
    EXPECT_EQ(t.add(1, 0, 0, 0), 1);
    EXPECT_EQ(t, SimpleTime(0, 30, 0, 0));
    EXPECT_EQ(t.subtract(1, 0, 0, 0), -1);
    EXPECT_EQ(t, SimpleTime(23, 30, 0, 0));
    EXPECT_EQ(t.getHour(), 23u);
    EXPECT_EQ(t.subtract(23, 30, 0, 0), 0);
    EXPECT_EQ(t.getMillisecondOfDay(), 0);
    EXPECT_EQ(t.subtract(0, 0, 0, 1), -1);
    EXPECT_EQ(t, SimpleTime(23, 59, 59, 999));
    EXPECT_EQ(SimpleTime::secondsOf(24, 61, 5), 5);  // components out of range count as 0
    // 3723004 ms = 3600000 + 120000 + 3000 + 4, that is 01:02:03.004.
    const SimpleTime::Zerlegung z = SimpleTime::splitMilliseconds(3723004);
    EXPECT_EQ(z.hour, 1u);
    EXPECT_EQ(z.minute, 2u);
    EXPECT_EQ(z.second, 3u);
    EXPECT_EQ(z.millisecond, 4u);
    EXPECT_EQ(SimpleTime::splitMilliseconds(SimpleTime::kMillisekundenProTag).hour, 0u);
    // The operator has no way to report a carry, so 25:00 simply becomes 01:00.
    EXPECT_EQ(SimpleTime(10, 0, 0, 0) + SimpleTime(15, 0, 0, 0), SimpleTime(1, 0, 0, 0));
}

TEST(VaroDateTest, SubtractUndoesAdd) {
    const VaroDate start = zeitpunkt(2022, 1, 1, 0, 30, 0);
    VaroDate d = start;
    d.add(1, 1, 0, 1, 0, 0, 0);
    d.subtract(1, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(d, start);
    d.subtract(1, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(d.toString(), "23:30:00 31.12.2021");
    // 31 days lead from 31 December to 31 January, and 23:30 plus 45 minutes crosses midnight into
    // 1 February.
    d.add(1, 1, 31, 0, 45, 0, 0);
    EXPECT_EQ(d.toString(), "00:15:00 01.02.2022");
}

TEST(VaroDateTest, SubtractsToADifference) {
    // Borrowing runs through all units: 12:00:00.000 - 10:30:15.005 = 01:29:44.995, with 2 whole
    // days left.
    const DateDifference d = zeitpunkt(2022, 1, 3, 12, 0, 0) - zeitpunkt(2022, 1, 1, 10, 30, 15, 5);
    EXPECT_TRUE(d.positive);
    EXPECT_EQ(d.days, 2);
    EXPECT_EQ(d.hours, 1u);
    EXPECT_EQ(d.minutes, 29u);
    EXPECT_EQ(d.seconds, 44u);
    EXPECT_EQ(d.milliseconds, 995u);
    // The sign lives in its own flag, so days stays 1 rather than -1 when the earlier date is on
    // the left.
    const DateDifference r = zeitpunkt(2022, 1, 1, 0, 0, 0) - zeitpunkt(2022, 1, 2, 0, 0, 0);
    EXPECT_FALSE(r.positive);
    EXPECT_EQ(r.days, 1);
    // Six million years are about 2.19 billion days, more than a signed 32-bit count can hold
    // (2147483647).
    EXPECT_THROW(zeitpunkt(6000000, 1, 1, 0, 0, 0) - zeitpunkt(1, 1, 1, 0, 0, 0),
                 boost::numeric::positive_overflow);
    // Years far beyond any real date wrap their totals to the two ends of the 64-bit range; their
    // distance still overflows the day count, not the arithmetic.
    const VaroDate frueh = zeitpunkt(876831276, 1, 1, 0, 0, 0);
    const VaroDate spaet = zeitpunkt(3799599553U, 1, 1, 0, 0, 0);
    // These two conditions make the case meaningful: with the totals more than a quarter of the
    // 64-bit range away from zero on opposite sides, their distance no longer fits a signed 64-bit
    // value.
    ASSERT_LT(frueh.getTotalMilliseconds(), std::numeric_limits<std::int64_t>::min() / 2);
    ASSERT_GT(spaet.getTotalMilliseconds(), std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_THROW(frueh - spaet, boost::numeric::positive_overflow);
    EXPECT_THROW(spaet - frueh, boost::numeric::positive_overflow);
}

TEST(VaroDateTest, WrapsRatherThanOverflowsFarBeyondAnyRealDate) {
    // No field is checked, so any value must keep the arithmetic defined.
    constexpr auto kGroesste = std::numeric_limits<std::int64_t>::max();
    // Most calls here have no expectation on their result. Signed overflow is undefined in C++, so
    // what counts is that the extreme values pass through without it.
    VaroDate d = zeitpunkt(std::numeric_limits<std::uint32_t>::max(), 13, 31, 23, 59, 59, 999);
    d.add(kGroesste, 13, kGroesste, 23, 59, 59, 999);
    d.subtract(kGroesste, 0, std::numeric_limits<std::int64_t>::min(), 0, 0, 0, 0);
    d += std::numeric_limits<int>::max();
    SimpleDate s(1, 1, 1);
    s -= SimpleDate(std::numeric_limits<std::uint32_t>::max(), 13, 31);
    static_cast<void>(SimpleDate::dayNumber(kGroesste, 13, kGroesste));
    SimpleTime t(0, 0, 0, 0);
    // A count this large gives midnight, not the remainder within a day, which would be 15:30:07.
    t.setFromSeconds(kGroesste);
    EXPECT_EQ(t, SimpleTime(0, 0, 0, 0));
    EXPECT_EQ(SimpleTime::splitSeconds(3723).minute, 2u);
}

TEST(VaroDateTest, FormatsByCodes) {
    const VaroDate d = zeitpunkt(2022, 1, 31, 14, 5, 9, 7);
    // Several codes differ from strftime: %X gives milliseconds, %e the month without a leading
    // zero, and %D and %F use German order. %% is no escape either: the first % stays as text and
    // %Y is still replaced.
    const std::pair<const char*, const char*> faelle[] = {
        {"%d.%m.%Y", "31.01.2022"},
        {"%H:%M:%S", "14:05:09"},
        {"%c", "14:05:09 31.01.2022"},
        {"ohne Codes", "ohne Codes"},
        {"%%Y", "%2022"},
        {"%X", "007"},
        {"%I %p", "02 pm"},
        {"%r", "02:05:09 pm"},
        {"%T/%R", "14:05:09/14:05"},
        {"%C %y %D %F", "20 22 31.01.22 31.01.2022"},
        {"%e", "1"},
    };
    for (const auto& [muster, text] : faelle) {
        EXPECT_EQ(d.format(muster), text) << muster;
    }
    // On the 12-hour clock both hour 0 and hour 12 print as 12; pm starts at noon exactly.
    const std::pair<SimpleTime, const char*> amPm[] = {
        {{0, 0, 0, 0}, "12 am"},   {{11, 59, 0, 0}, "11 am"}, {{12, 0, 0, 0}, "12 pm"},
        {{12, 30, 0, 0}, "12 pm"}, {{23, 0, 0, 0}, "11 pm"},
    };
    for (const auto& [zeit, text] : amPm) {
        EXPECT_EQ(zeit.format("%I %p"), text) << zeit.toString();
    }
    EXPECT_EQ(SimpleDate(2022, 3, 5).format("%e"), "3");
    EXPECT_EQ(SimpleDate(22, 3, 5).toString(), "05.03.0022");
}

TEST(VaroDateTest, ParsesTexts) {
    VaroDate d = zeitpunkt(2000, 1, 1, 1, 1, 1, 1);
    // The text carries no milliseconds, so the old value 1 is reset to 0. A text with only a date
    // likewise resets the time to midnight.
    d.parse("31.01.2022 14:05:09");
    EXPECT_EQ(d.format("%F %T %X"), "31.01.2022 14:05:09 000");
    d.parse("31.01.2022");
    EXPECT_EQ(d.toString(), "00:00:00 31.01.2022");
    d.parse("1.2.2023 4:5:9");
    EXPECT_EQ(d.toString(), "04:05:09 01.02.2023");

    SimpleTime t(1, 2, 3, 4);
    // A failed parse must leave the object as it was, so no component may be stored before all
    // three are readable.
    for (const char* kaputt : {"14:05", "14:05:x", "", "1a:00:00"}) {
        EXPECT_THROW(t.parse(kaputt), boost::bad_lexical_cast) << kaputt;
    }
    EXPECT_EQ(t, SimpleTime(1, 2, 3, 4));
    // Of an overlong hour only the last two digits count: 0814 is read as 14.
    t.parse("0814:05:09");
    EXPECT_EQ(t.toString(), "14:05:09");

    SimpleDate s(2000, 1, 1);
    EXPECT_THROW(s.parse("31.01"), boost::bad_lexical_cast);
    EXPECT_THROW(s.parse("31.x.2022"), boost::bad_lexical_cast);
    erwarteDatum(s, 2000, 1, 1);
    // Parsing demands numbers but no valid ranges, so month 13 is stored as it stands.
    s.parse("31.13.2022");
    erwarteDatum(s, 2022, 13, 31);

    d = zeitpunkt(2000, 1, 1, 1, 1, 1);
    // The combined parse is not all or nothing: the date is already replaced when the time fails,
    // and the old time stays.
    EXPECT_THROW(d.parse("02.02.2002 xx"), boost::bad_lexical_cast);
    EXPECT_EQ(d.toString(), "01:01:01 02.02.2002");
}

TEST(VaroDateTest, ParsesCompactTimestamps) {
    const VaroDate vorher = zeitpunkt(2000, 1, 1, 1, 1, 1, 1);
    // Parts absent from the compact form become 0, not 1, so a bare year yields day 0 of month 0.
    const std::pair<const char*, const char*> gelesen[] = {
        {"20220131140509", "14:05:09 31.01.2022"},
        {"2022", "00:00:00 00.00.2022"},
        {"202201", "00:00:00 00.01.2022"},
    };
    for (const auto& [text, erwartet] : gelesen) {
        VaroDate d = vorher;
        EXPECT_TRUE(VaroDate::parseCompact(text, d)) << text;
        EXPECT_EQ(d.toString(), erwartet) << text;
        EXPECT_EQ(d.getMillisecond(), 0u);
    }
    // Without a readable year the result is false and the target keeps its old value, milliseconds
    // included.
    for (const char* text : {"", "abc"}) {
        VaroDate d = vorher;
        EXPECT_FALSE(VaroDate::parseCompact(text, d)) << text;
        EXPECT_EQ(d, vorher);
        EXPECT_EQ(d.getMillisecond(), 1u);
    }
}

TEST(ClockTest, ReadsTheLocalClock) {
    std::tm jetzt{};
    const std::time_t sekunden = localNow(jetzt);
    const VaroDate d;
    // The reference time was read first, so the year can be equal or, if the run crosses New Year,
    // later, but not earlier.
    EXPECT_GE(d.getYear(), static_cast<std::uint32_t>(jetzt.tm_year + 1900));
    EXPECT_LT(d.getMillisecond(), 1000u);
    EXPECT_GE(currentMillisecond(), 0);
    EXPECT_LT(currentMillisecond(), 1000);

    timeval tv{};
    struct timezone tz {};
    EXPECT_EQ(getTimeOfDay(&tv, &tz), 0);
    EXPECT_GE(tv.tv_sec, sekunden);
    EXPECT_LE(tv.tv_sec, sekunden + 60);
    EXPECT_LT(tv.tv_usec, 1000000);
    EXPECT_EQ(getTimeOfDay(nullptr, nullptr), 0);

    // 2022-01-31 14:05:09.123456 UTC as 100-ns units since 1601.
    const std::uint64_t einheiten = 116444736000000000ULL + 1643637909ULL * 10000000ULL + 1234560;
    // The cast keeps the low 32 bits; the shift supplies the high ones. The constant
    // 116444736000000000 is the distance from 1601 to 1970 in 100-ns units, and 1234560 of them
    // make 123456 microseconds.
    const FileTime ft{static_cast<std::uint32_t>(einheiten),
                      static_cast<std::uint32_t>(einheiten >> 32)};
    EXPECT_EQ(fileTimeToTimeval(&tv, &ft), 0);
    EXPECT_EQ(tv.tv_sec, 1643637909);
    EXPECT_EQ(tv.tv_usec, 123456);
    EXPECT_EQ(fileTimeToTimeval(nullptr, &ft), 0);
}

}  // namespace
}  // namespace varo::util
