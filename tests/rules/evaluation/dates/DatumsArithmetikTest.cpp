/*
 * Fixes the rules of date arithmetic in two layers. The lower one, addiereEinheiten and
 * zeitDifferenzInEinheit, works on plain time points and whole units and is driven by tables of
 * cases. The upper one, addiereZeit, zeitDifferenz and datumsBestandteil, works on dates and
 * numbers that may be uncertain, missing or undetermined, and its tests watch how those states
 * pass into the result. Units are plain ints, and the tables also feed in numbers outside the
 * named units.
 */
#include <limits>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules/evaluation/dates/DatumsArithmetik.h"

namespace talvekrules_42_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

ptime zeit(const char* text) {
    return time_from_string(text);
}

ZABDate datum(const char* text, bool unsicher = false) {
    return ZABDate(zeit(text), unsicher, false);
}

// The text takes a decimal comma, as in "2,9". Of the flags only the one for a possibly larger
// amount varies, because it has to make a resulting date uncertain.
ZABRationalNumber anzahl(const std::string& wert, bool groesser = false) {
    return ZABRationalNumber(RationalNumber(wert), false, groesser, false, false);
}

// One move: start plus n units gives ziel. Where a throw is expected, ziel stays empty and is not
// read.
struct Verschiebung {
    const char* start;
    int n;
    int einheit;
    const char* ziel;
};

TEST(AddiereEinheitenTest, MovesByEachUnit) {
    using namespace Zeiteinheit;
    // Months keep the day and cut it to the length of the target month: 31 January plus one month
    // is 28 February, but 28 February plus one month is 28 March, not the 31st. Years differ at
    // the end of February: 28 February 2019 plus one JAHR is 29 February 2020, while 12 MONAT give
    // 28 February 2020. Unit 99 is none of the named ones and counts as seconds. The largest int
    // in minutes needs more than 32 bits once turned into seconds.
    const std::vector<Verschiebung> faelle = {
        {"2019-01-31 08:30:00", 1, MONAT, "2019-02-28 08:30:00"},
        {"2019-01-31 00:00:00", 2, MONAT, "2019-03-31 00:00:00"},
        {"2019-02-28 00:00:00", 1, MONAT, "2019-03-28 00:00:00"},
        {"2019-04-30 00:00:00", 1, MONAT, "2019-05-30 00:00:00"},
        {"2019-02-28 00:00:00", 12, MONAT, "2020-02-28 00:00:00"},
        {"2019-03-31 00:00:00", -13, MONAT, "2018-02-28 00:00:00"},
        {"2019-02-28 12:00:00", 1, JAHR, "2020-02-29 12:00:00"},
        {"2020-02-29 00:00:00", 1, JAHR, "2021-02-28 00:00:00"},
        {"2020-02-29 00:00:00", -4, JAHR, "2016-02-29 00:00:00"},
        {"2019-04-30 00:00:00", 1, JAHR, "2020-04-30 00:00:00"},
        {"2020-02-28 23:00:00", 2, TAG, "2020-03-01 23:00:00"},
        {"2020-03-01 00:00:00", -1, MINUTE, "2020-02-29 23:59:00"},
        {"2020-12-31 23:00:00", 25, STUNDE, "2021-01-02 00:00:00"},
        {"2020-01-01 00:00:00.250000", -1, SEKUNDE, "2019-12-31 23:59:59.250000"},
        {"2020-01-01 00:00:00", 7, 99, "2020-01-01 00:00:07"},
        {"2000-01-01 00:00:00", std::numeric_limits<int>::max(), SEKUNDE, "2068-01-19 03:14:07"},
        {"2020-01-01 00:00:00", std::numeric_limits<int>::max(), MINUTE, "6103-01-24 02:07:00"},
        {"9999-12-31 00:00:00", 1439, MINUTE, "9999-12-31 23:59:00"},
        {"1400-01-01 00:00:00", 0, TAG, "1400-01-01 00:00:00"},
    };
    for (const Verschiebung& fall : faelle) {
        EXPECT_EQ(addiereEinheiten(zeit(fall.start), fall.n, fall.einheit), zeit(fall.ziel))
            << fall.start << " + " << fall.n << " (" << fall.einheit << ")";
    }
}

// No amount wraps around into another date: whatever leaves the calendar, by however much, is
// refused as the calendar refuses a year.
TEST(AddiereEinheitenTest, LeavingTheCalendarThrowsBadYearForEveryUnit) {
    using namespace Zeiteinheit;
    const int gross = std::numeric_limits<int>::max();
    const int klein = std::numeric_limits<int>::min();
    // The calendar runs from 1400 to 9999, and the cases leave it by one step or by far. 3000000
    // days are about 8213 years, so 2020 ends up past 9999. The largest int in minutes is only
    // about 4083 years, which is why that case starts in 6000: from 2020 it would still land in
    // 6103. The smallest int has no positive counterpart, so it cannot simply be negated.
    const std::vector<Verschiebung> faelle = {
        {"9999-12-31 00:00:00", 1, JAHR, ""},       {"1400-01-01 00:00:00", -1, MONAT, ""},
        {"9999-12-31 23:59:59", 1, SEKUNDE, ""},    {"1400-01-01 00:00:00", -1, SEKUNDE, ""},
        {"2020-01-01 00:00:00", gross, TAG, ""},    {"2020-01-01 00:00:00", klein, TAG, ""},
        {"2020-01-01 00:00:00", gross, STUNDE, ""}, {"2020-01-01 00:00:00", klein, STUNDE, ""},
        {"6000-01-01 00:00:00", gross, MINUTE, ""}, {"2020-01-01 00:00:00", gross, JAHR, ""},
        {"2020-01-01 00:00:00", klein, MONAT, ""},  {"2020-01-01 00:00:00", 3000000, TAG, ""},
    };
    for (const Verschiebung& fall : faelle) {
        EXPECT_THROW(addiereEinheiten(zeit(fall.start), fall.n, fall.einheit),
                     boost::gregorian::bad_year)
            << fall.start << " + " << fall.n << " (" << fall.einheit << ")";
    }
}

TEST(AddiereEinheitenTest, SpecialTimePointsPassThrough) {
    // Infinity and not_a_date_time have no day or month to move, so they must come back unchanged
    // for each unit, whatever the sign of the amount.
    const ptime unendlich(boost::date_time::pos_infin);
    for (const int einheit : {1, 2, 5, 11, 12, 13}) {
        EXPECT_TRUE(addiereEinheiten(ptime(), 3, einheit).is_not_a_date_time());
        EXPECT_EQ(addiereEinheiten(unendlich, -3, einheit), unendlich);
    }
}

TEST(AddiereZeitTest, TruncatesTheAmountAndCarriesTheFlags) {
    const ZABDate start = datum("2021-03-10 00:00:00");
    EXPECT_EQ(addiereZeit(start, anzahl("2,9"), 5), datum("2021-03-12 00:00:00"));
    // Truncation goes toward zero: -2,9 becomes -2 and gives 8 March. Rounding down would give -3
    // and 7 March.
    EXPECT_EQ(addiereZeit(start, anzahl("-2,9"), 5), datum("2021-03-08 00:00:00"));
    EXPECT_EQ(addiereZeit(datum("2021-03-10 00:00:00", true), anzahl("1"), 2),
              datum("2021-04-10 00:00:00", true));
    // The date itself is certain here; the amount that may be larger is what makes the result
    // uncertain.
    EXPECT_EQ(addiereZeit(start, anzahl("1", true), 1), datum("2022-03-10 00:00:00", true));
    // An empty amount moves by its value, but its bounds make the date uncertain.
    EXPECT_EQ(addiereZeit(start, ZABRationalNumber::EMPTY, 5), start.asUncertain());
}

TEST(AddiereZeitTest, MissingOrUnknownOperands) {
    const ZABDate start = datum("2021-03-10 00:00:00");
    EXPECT_EQ(addiereZeit(start, ZABRationalNumber::UNDETERMINED, 5), ZABDate::UNDETERMINED);
    // Undetermined outranks invalid: with both present the result is UNDETERMINED, while an
    // invalid amount on a known date gives NONE. The order in which the operands are tested
    // therefore matters.
    EXPECT_EQ(addiereZeit(ZABDate::UNDETERMINED, ZABRationalNumber::INVALID, 5),
              ZABDate::UNDETERMINED);
    EXPECT_EQ(addiereZeit(start, ZABRationalNumber::INVALID, 5), ZABDate::NONE);
    EXPECT_EQ(addiereZeit(ZABDate::UNCERTAIN, anzahl("3"), 5), ZABDate::UNCERTAIN);
    // A missing date stays missing only with a certain amount; an open amount turns it into
    // UNCERTAIN.
    EXPECT_EQ(addiereZeit(ZABDate::NONE, anzahl("3", true), 1), ZABDate::UNCERTAIN);
}

TEST(AddiereZeitTest, AmountBeyond32BitsThrowsBadYear) {
    const ZABDate start = datum("2021-03-10 00:00:00");
    EXPECT_THROW(addiereZeit(start, anzahl("2147483648"), 13), boost::gregorian::bad_year);
    EXPECT_THROW(addiereZeit(start, anzahl("-2147483649"), 13), boost::gregorian::bad_year);
    // This is 2^32 + 1. Cut to 32 bits it would be 1 and quietly give 11 March 2021, so the range
    // has to be checked before the amount is narrowed.
    EXPECT_THROW(addiereZeit(start, anzahl("4294967297"), 5), boost::gregorian::bad_year);
    // The smallest int still fits: 2147483648 seconds are 24855 days, 3 hours, 14 minutes and 8
    // seconds back from 10 March 2021.
    EXPECT_EQ(addiereZeit(start, anzahl("-2147483648"), 13), datum("1953-02-19 20:45:52"));
}

// The distance from a to b, positive when b is the later one.
struct Abstand {
    const char* a;
    const char* b;
    int einheit;
    long erwartet;
};

TEST(ZeitDifferenzInEinheitTest, WholeUnitsTruncatedTowardZero) {
    using namespace Zeiteinheit;
    // A month or year counts as whole when adding it to the earlier date does not pass the later
    // one, so the rules of addiereEinheiten show here: 31 January to 28 February is one month, as
    // the day is cut to the 28th. Swapping a and b changes only the sign. For 15 December 9999 the
    // next month would lie outside the calendar, and the answer must still be 0 instead of a
    // throw. Unit 42 counts as seconds.
    const std::vector<Abstand> faelle = {
        {"2019-02-28 00:00:00", "2020-02-28 00:00:00", JAHR, 0},
        {"2019-02-28 00:00:00", "2020-02-29 00:00:00", JAHR, 1},
        // Counted from the earlier date: 28 February 2019 plus one year lies beyond.
        {"2020-02-28 00:00:00", "2019-02-28 00:00:00", JAHR, 0},
        {"2020-02-29 00:00:00", "2019-02-28 00:00:00", JAHR, -1},
        {"2000-06-15 12:00:00", "2021-06-15 11:59:59", JAHR, 20},
        {"2019-02-28 00:00:00", "2020-02-28 00:00:00", MONAT, 12},
        {"2019-01-31 00:00:00", "2019-02-28 00:00:00", MONAT, 1},
        {"2019-02-28 00:00:00", "2019-01-31 00:00:00", MONAT, -1},
        {"2019-03-31 00:00:00", "2019-01-31 00:00:00", MONAT, -2},
        {"2019-01-15 00:00:00", "2019-01-14 23:59:59", MONAT, 0},
        {"9999-12-15 00:00:00", "9999-12-31 00:00:00", MONAT, 0},
        {"9999-11-30 00:00:00", "9999-12-31 00:00:00", MONAT, 1},
        {"2021-03-01 10:00:00", "2021-03-02 09:59:00", TAG, 0},
        {"2021-03-02 09:59:00", "2021-03-01 10:00:00", TAG, 0},
        {"2021-03-02 10:00:00", "2021-03-01 09:00:00", TAG, -1},
        {"1400-01-01 00:00:00", "9999-12-31 00:00:00", TAG, 3141084},
        {"2021-03-01 10:00:00", "2021-03-01 07:30:00", STUNDE, -2},
        {"2021-03-01 10:00:00", "2021-03-01 10:59:59.999999", MINUTE, 59},
        {"2021-03-01 10:00:00", "2021-03-01 10:00:01.5", SEKUNDE, 1},
        {"2021-03-01 10:00:00", "2021-03-01 10:00:01.5", 42, 1},
    };
    for (const Abstand& fall : faelle) {
        EXPECT_EQ(zeitDifferenzInEinheit(zeit(fall.a), zeit(fall.b), fall.einheit),
                  RationalNumber(fall.erwartet))
            << fall.a << " .. " << fall.b << " (" << fall.einheit << ")";
    }
    EXPECT_THROW(zeitDifferenzInEinheit(ptime(boost::date_time::neg_infin), zeit(faelle[0].a), 1),
                 std::invalid_argument);
}

TEST(ZeitDifferenzTest, FlagsAndMissingDates) {
    const ZABDate a = datum("2021-01-01 00:00:00");
    const ZABDate b = datum("2021-03-01 00:00:00", true);
    // January and February 2021 have 31 + 28 = 59 days. The uncertain end date leaves the count
    // open in both directions.
    const ZABRationalNumber tage = zeitDifferenz(a, b, 5);
    EXPECT_EQ(tage.getWert(), RationalNumber(59));
    EXPECT_TRUE(tage.mayBeLarger() && tage.mayBeSmaller());
    EXPECT_FALSE(zeitDifferenz(a, a, 5).isUncertain());

    // A missing date gives a certain 0 that counts as a value, unlike an undetermined one, which
    // stays undetermined.
    const ZABRationalNumber fehlt = zeitDifferenz(a, ZABDate::NONE, 2);
    EXPECT_EQ(fehlt.getWert(), RationalNumber(0));
    EXPECT_TRUE(fehlt.hasValue());
    EXPECT_FALSE(fehlt.isUncertain());
    EXPECT_TRUE(zeitDifferenz(ZABDate::UNCERTAIN, a, 2).isUncertain());
    EXPECT_TRUE(zeitDifferenz(a, ZABDate::UNDETERMINED, 2).isUndetermined());
}

TEST(DatumsBestandteilTest, EachPartOfTheDate) {
    const ZABDate d = datum("2024-11-15 21:07:42.9");
    // The fraction of 42.9 seconds is dropped, not rounded to 43. Unit 0 is not a named one and
    // yields the seconds, too.
    const std::vector<std::pair<int, int>> teile = {{1, 2024}, {2, 11},  {5, 15}, {11, 21},
                                                    {12, 7},   {13, 42}, {0, 42}};
    for (const auto& [einheit, erwartet] : teile) {
        const ZABRationalNumber teil = datumsBestandteil(d, einheit);
        EXPECT_EQ(teil.getWert(), RationalNumber(erwartet)) << einheit;
        EXPECT_FALSE(teil.isUncertain());
    }
    const ZABRationalNumber unsicher = datumsBestandteil(d.asUncertain(), 1);
    EXPECT_TRUE(unsicher.mayBeLarger() && unsicher.mayBeSmaller());

    const ZABRationalNumber ohne = datumsBestandteil(ZABDate::NONE, 11);
    EXPECT_EQ(ohne.getWert(), RationalNumber(0));
    EXPECT_TRUE(ohne.hasValue());
    EXPECT_TRUE(datumsBestandteil(ZABDate::UNDETERMINED, 1).isUndetermined());
    // An infinite time point is present but has no year to read, so it throws instead of giving 0
    // as a missing date does.
    EXPECT_THROW(datumsBestandteil(ZABDate(ptime(boost::date_time::pos_infin), false, false), 1),
                 std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
