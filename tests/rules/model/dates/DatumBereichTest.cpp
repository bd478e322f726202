/*
 * Checks how date ranges without years receive their years, how two-digit years are widened, and
 * how a date is verified by its position in a pattern. The range helper splits a text, parses both
 * parts and prints them with full years, so a wrong year shows up directly. Most cases pass a
 * fixed reference year; those that rely on the current year derive their expectation from
 * currentYear().
 */
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/model/dates/DatumBereich.h"
#include "rules/model/dates/DatumFunktionen.h"

namespace talvekrules_42_0 {
namespace {

std::vector<std::string> bereich(const std::string& text, unsigned modus) {
    // The placeholder entry must be gone after the split; if it stayed, the result would hold
    // three dates and not two.
    std::vector<DatumParser> teile{DatumParser("alt", "alt")};
    splitDatumBereich(text, "-", "dd.MM.", true, 2022, &modus, teile);
    std::vector<std::string> werte;
    werte.reserve(teile.size());
    for (const auto& teil : teile) {
        werte.push_back(formatDatum(teil.parse(), "dd.MM.yyyy"));
    }
    return werte;
}

TEST(DatumBereichTest, YearlessRangesAcrossTheYearEnd) {
    // Mode 1 moves the end of a crossing range to the next year, mode 2 moves the start to the
    // previous one, and mode 0 leaves both in 2022. A range inside one year is not shifted, as the
    // last case shows.
    EXPECT_EQ(bereich("01.12.-31.01.", 1), (std::vector<std::string>{"01.12.2022", "31.01.2023"}));
    EXPECT_EQ(bereich("01.12.-31.01.", 2), (std::vector<std::string>{"01.12.2021", "31.01.2022"}));
    EXPECT_EQ(bereich("01.12.-31.01.", 0), (std::vector<std::string>{"01.12.2022", "31.01.2022"}));
    EXPECT_EQ(bereich("01.01.-31.01.", 1), (std::vector<std::string>{"01.01.2022", "31.01.2022"}));
    // An unreadable part counts as no crossing.
    EXPECT_FALSE(crossesYearEnd("01.12.", "xx", "dd.MM.", true, nullptr));
    unsigned eins = 1;
    EXPECT_FALSE(crossesYearEnd("01.12.", "xx", "dd.MM.", true, &eins));
    EXPECT_FALSE(crossesYearEnd("01.12.", "31.02.", "dd.MM.", true, &eins));
    EXPECT_FALSE(crossesYearEnd("32.12.", "31.01.", "dd.MM.", true, &eins));
    EXPECT_TRUE(crossesYearEnd("01.12.", "31.01.", "dd.MM.", true, &eins));
    std::vector<unsigned> jahre;
    // One part is not a range, so the missing second entry raises an exception.
    EXPECT_THROW(getRangeYears("dd.MM.", {"01.12."}, &eins, 2022, true, jahre), std::out_of_range);
}

TEST(DatumBereichTest, TwoDigitYearsAndLeapFlags) {
    const unsigned jetzt = currentYear();
    EXPECT_EQ(expandTwoDigitYear(jetzt % 100), jetzt);
    // A two-digit year above that of the reference belongs to the century before: against 2022, 22
    // stays 2022 and 23 becomes 1923.
    EXPECT_EQ(expandTwoDigitYear((jetzt + 1) % 100), jetzt + 1 - 100);
    EXPECT_EQ(expandTwoDigitYear(22, 2022), 2022u);
    EXPECT_EQ(expandTwoDigitYear(23, 2022), 1923u);
    EXPECT_EQ(expandTwoDigitYear(0, 2000), 2000u);
    EXPECT_EQ(expandTwoDigitYear(99, 2000), 1999u);
    EXPECT_EQ(leapYearFlag(2024), 1);
    EXPECT_EQ(leapYearFlag(1900), 0);
    EXPECT_EQ(leapYearFlag(2000), 1);
    EXPECT_EQ(leapYearFlag(2023), 0);
    EXPECT_EQ(readNumberAt("ab12", 2, 2), 12);
    // Reading past the end gives -1. The npos case needs care because npos + 2 wraps round to 1
    // and would pass a plain end check.
    EXPECT_EQ(readNumberAt("ab12", 3, 2), -1);
    EXPECT_EQ(readNumberAt("ab12", std::string::npos, 2), -1);
    EXPECT_THROW(readNumberAt("ab12", 0, 2), boost::bad_lexical_cast);
    EXPECT_EQ(readNumberAt("-7", 0, 2), -7);
    EXPECT_EQ(readNumberAt("x1234567890", 1, 10), 1234567890);
    // Eleven nines do not fit into a 32-bit int, so the conversion throws where a cut-off number
    // would go unnoticed.
    EXPECT_THROW(readNumberAt("99999999999", 0, 11), boost::bad_lexical_cast);
    EXPECT_THROW(readNumberAt("+", 0, 1), boost::bad_lexical_cast);
    EXPECT_THROW(findPatternToken("ddMM", "d"), std::exception);
}

TEST(DatumBereichTest, PositionalDateCheck) {
    struct Fall {
        std::string wert;
        std::string muster;
        bool gueltig;
    };
    // Positions come from the pattern, so the XX prefix is skipped. Lengths must agree: "2902202"
    // has 7 characters against 6. The 29th of February passes for 2000 but not for 1900 or 2023.
    const std::vector<Fall> faelle = {
        {"290224", "ddMMyy", true},
        {"310422", "ddMMyy", false},
        {"03", "MM", true},
        {"13", "MM", false},
        {"12", "dd", false},
        {"2902202", "ddMMyy", false},
        {"29022023", "ddMMyyyy", false},
        {"29022000", "ddMMyyyy", true},
        {"29021900", "ddMMyyyy", false},
        {"3a0122", "ddMMyy", false},
        {"+10122", "ddMMyy", true},  // a sign is part of a number
        {"-10122", "ddMMyy", false},
        {"+-0122", "ddMMyy", false},
        {" 10122", "ddMMyy", false},
        {"0101+-", "ddMMyy", false},
        {"01012x22", "ddMMyyyy", false},
        {"x", "y", false},
        {"DE310122", "XXddMMyy", true},
        {"2022", "yyyy", true},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(pruefeDatumPositionell(fall.wert, fall.muster), fall.gueltig)
            << fall.wert << " " << fall.muster;
    }
}

TEST(DatumBereichTest, PositionalCheckWidensAgainstTheGivenYear) {
    // 00 is 2000 (a leap year) against 2000 and 1900 (none) against 1999.
    EXPECT_TRUE(pruefeDatumPositionell("290200", "ddMMyy", 2000));
    EXPECT_FALSE(pruefeDatumPositionell("290200", "ddMMyy", 1999));
    // Against 2050 the 00 still widens to 2000, a leap year, and the two prefix letters do not
    // shift the result.
    EXPECT_TRUE(pruefeDatumPositionell("DE290200", "XXddMMyy", 2050));
    EXPECT_FALSE(pruefeDatumPositionell("2902x0", "ddMMyy", 2000));
    EXPECT_EQ(pruefeDatumPositionell("290224", "ddMMyy"),
              pruefeDatumPositionell("290224", "ddMMyy", currentYear()));
}

}  // namespace
}  // namespace talvekrules_42_0
