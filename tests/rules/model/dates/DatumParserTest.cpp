#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumMuster.h"
#include "rules/model/dates/DatumParser.h"

namespace talvekrules_42_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

DatumParser parser(const std::string& wert, const std::string& muster) {
    return DatumParser(std::string(wert), std::string(muster));
}

std::string fehlerVon(const DatumParser& p) {
    try {
        p.parse();
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "(kein Fehler)";
}

const std::string kKeineParts =
    "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const std::string kUngueltig =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind "
    "ungueltig.";

TEST(DatumParserTest, PatternBecomesAnchoredGroups) {
    EXPECT_EQ(patternRegexText("dd.MM.yyyy"), "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})");
    EXPECT_EQ(patternRegexText("d.M.yy"), "([0-3]?[0-9])(.)([0-1]?[0-9])(.)yy");
    // Literals are groups of their own, so characters with a meaning in expressions stay inert.
    EXPECT_EQ(patternRegexText("dd(MM*"), "([0-3][0-9])(.)([0-1][0-9])(.)");
    EXPECT_EQ(getPartLetters("yyyy-MM-dd'T'HH:mm:ss"),
              (std::vector<char>{'y', 'M', 'd', 'H', 'm', 's'}));
    EXPECT_EQ(getPartLetters("yyyy"), std::vector<char>{'y'});
    EXPECT_EQ(getLiteralChars("yyyy-MM-dd'T'HH:mm:ss"),
              (std::vector<char>{'-', '-', 'T', ':', ':'}));
}

TEST(DatumParserTest, ParsesValidValues) {
    struct Fall {
        std::string wert;
        std::string muster;
        std::string zeitpunkt;
    };
    const std::vector<Fall> faelle = {
        {"05.03.2022", "dd.MM.yyyy", "2022-03-05 00:00:00"},
        {"5.3.2022", "d.M.yyyy", "2022-03-05 00:00:00"},
        {"29.02.2024", "dd.MM.yyyy", "2024-02-29 00:00:00"},
        {"2022-03-05T14:07:09", "yyyy-MM-dd'T'HH:mm:ss", "2022-03-05 14:07:09"},
        {"05032022", "ddMMyyyy", "2022-03-05 00:00:00"},
        {"2021", "yyyy", "2021-01-01 00:00:00"},
        {"01.1400", "MM.yyyy", "1400-01-01 00:00:00"},
    };
    for (const auto& fall : faelle) {
        const DatumParser p = parser(fall.wert, fall.muster);
        EXPECT_TRUE(p.canParse()) << fall.wert;
        EXPECT_EQ(p.parse(), time_from_string(fall.zeitpunkt)) << fall.wert;
    }
}

TEST(DatumParserTest, RejectsValuesWithTheirMessage) {
    struct Fall {
        std::string wert;
        std::string muster;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"5.3.2022", "dd.MM.yyyy", kKeineParts},
        {"05-03-2022", "dd.MM.yyyy", kKeineParts},
        {"05.03.2022x", "dd.MM.yyyy", kKeineParts},
        {"", "dd.MM.yyyy", kKeineParts},
        {"05.5.2022", "dd.MM.yyyy", kKeineParts},
        {"31.02.2022", "dd.MM.yyyy", kUngueltig},
        {"29.02.2023", "dd.MM.yyyy", kUngueltig},
        {"29.02.1900", "dd.MM.yyyy", kUngueltig},
        {"01.01.1399", "dd.MM.yyyy", kUngueltig},
        {"00.01.2022", "dd.MM.yyyy", kUngueltig},
        {"01.13.2022", "dd.MM.yyyy", kUngueltig},
        {"2022-03-05T24:00:00", "yyyy-MM-dd'T'HH:mm:ss", kUngueltig},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(fehlerVon(parser(fall.wert, fall.muster)), fall.meldung) << fall.wert;
    }
    EXPECT_FALSE(parser("05-03-2022", "dd.MM.yyyy").canParse());
}

TEST(DatumParserTest, UncheckedReadingKeepsItsQuirks) {
    EXPECT_THROW(parser("31.02.2022", "dd.MM.yyyy").parseUnchecked(), std::out_of_range);
    // A value that does not match its pattern reads as the calendar's default day.
    EXPECT_EQ(parser("kein Datum", "dd.MM.yyyy").parseUnchecked(),
              time_from_string("1970-01-01 00:00:00"));
    EXPECT_EQ(parser("05.03.2022 25", "dd.MM.yyyy HH").parseUnchecked(),
              time_from_string("2022-03-06 01:00:00"));
}

TEST(DatumParserTest, FormatsByPattern) {
    const ptime zeitpunkt = time_from_string("2022-03-05 14:07:09");
    EXPECT_EQ(formatDatum(zeitpunkt, "dd.MM.yyyy"), "05.03.2022");
    EXPECT_EQ(formatDatum(zeitpunkt, "ddMMyyyy"), "05032022");
    EXPECT_EQ(formatDatum(zeitpunkt, "dd.MM."), "05.03.");
    EXPECT_EQ(formatDatum(zeitpunkt, "d.M.yyyy"), "05.03.2022");  // parts always two digits
    const std::string mitZeit = "yyyy-MM-dd'T'HH:mm:ss";
    EXPECT_EQ(formatDatum(parser("2022-03-05T14:07:09", mitZeit).parse(), mitZeit),
              "2022-03-05T14:07:09");
    EXPECT_THROW(formatDatum(ptime(boost::date_time::not_a_date_time), "dd.MM.yyyy"),
                 std::invalid_argument);
}

TEST(DatumParserTest, CompletesYearAndTrailingSeparator) {
    struct Fall {
        std::string wert;
        std::string muster;
        std::string neuerWert;
        std::string neuesMuster;
    };
    const std::vector<Fall> faelle = {
        {"05.03", "dd.MM", "05.03.2021", "dd.MM.yyyy"},
        {"05.03.", "dd.MM.", "05.03.2021", "dd.MM.yyyy"},
        {"0503", "ddMM", "05032021", "ddMMyyyy"},
        {"05.03.2022", "dd.MM.yyyy", "05.03.2022", "dd.MM.yyyy"},
        {"05.03 10", "dd.MM HH", "05.03 10", "dd.MM HH"},
    };
    for (const auto& fall : faelle) {
        DatumParser p = parser(fall.wert, fall.muster);
        p.ergaenzeJahr(2021);
        EXPECT_EQ(p.getWert(), fall.neuerWert);
        EXPECT_EQ(p.getMuster(), fall.neuesMuster);
    }
    DatumParser ohneEnde = parser("05.03", "dd.MM.");
    ohneEnde.gleicheEndtrennerAn();
    EXPECT_EQ(ohneEnde.getWert(), "05.03.");
    DatumParser mitEnde = parser("05.03.", "dd.MM");
    completeDatum(mitEnde, "dd.MM", true, 2020);
    EXPECT_EQ(mitEnde.getWert(), "05.03.2020");
    EXPECT_EQ(mitEnde.getMuster(), "dd.MM.yyyy");
}

TEST(DatumParserTest, ParseWithYearGivesNotADateTimeOnFailure) {
    EXPECT_EQ(parseDatumMitJahr(parser("05.03", "dd.MM"), 2021),
              time_from_string("2021-03-05 00:00:00"));
    EXPECT_TRUE(parseDatumMitJahr(parser("kein Datum", "dd.MM.yyyy"), 2021).is_not_a_date_time());
    EXPECT_TRUE(parseDatumMitJahr(parser("31.02", "dd.MM"), 2021).is_not_a_date_time());
    EXPECT_TRUE(parseDatumMitErgaenzung(parser("xx", "yyyy"), ANFANG, 2021).is_not_a_date_time());
}

TEST(DatumParserTest, SmallDateFunctions) {
    EXPECT_EQ(makeDate(29, 2, 2024), time_from_string("2024-02-29 00:00:00"));
    for (const auto& [t, m, j] : std::vector<std::tuple<int, int, int>>{{29, 2, 2023},
                                                                        {0, 1, 2000},
                                                                        {32, 1, 2000},
                                                                        {1, 13, 2000},
                                                                        {1, 1, 1399},
                                                                        {1, 1, 10000},
                                                                        {1, 65537, 2000}}) {
        EXPECT_TRUE(makeDate(t, m, j).is_not_a_date_time()) << t << "." << m << "." << j;
    }
    EXPECT_EQ(makeTime(23, 59, 59), time_from_string("1970-01-01 23:59:59"));
    EXPECT_TRUE(makeTime(24, 0, 0).is_not_a_date_time());
    EXPECT_TRUE(makeTime(0, 60, 0).is_not_a_date_time());
    EXPECT_TRUE(makeTime(-1, 0, 0).is_not_a_date_time());
    EXPECT_EQ(combineDateAndTime(makeDate(5, 3, 2022), makeTime(14, 7, 9)),
              time_from_string("2022-03-05 14:07:09"));
    EXPECT_TRUE(combineDateAndTime(ptime(), makeTime(1, 0, 0)).is_not_a_date_time());
    EXPECT_EQ(getLastDayText(parser("10.02.2024", "dd.MM.yyyy")), "29");
    EXPECT_EQ(compactPattern("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(expandPattern("d.M.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(expandPattern("dd.M"), "dd.MM");
    EXPECT_EQ(getDatumTrenner("ddMMyyyy"), "");
    EXPECT_EQ(getDatumTrenner("dd/MM"), "/");
    EXPECT_TRUE(hasDayAndMonthWithoutYear("dd.MM."));
    EXPECT_FALSE(hasDayAndMonthWithoutYear("MM.yyyy"));
}

TEST(DatumParserTest, SplitsAtTheFirstSeparator) {
    const auto teile = [](const std::string& text, const std::string& trenner) {
        std::vector<std::string> out{"vorher"};
        splitAtSeparator(text, trenner, out);
        return out;
    };
    EXPECT_EQ(teile("01.01.-31.12.", "-"),
              (std::vector<std::string>{"vorher", "01.01.", "31.12."}));
    EXPECT_EQ(teile("01.01. - 31.12.", " - "),
              (std::vector<std::string>{"vorher", "01.01.", "- 31.12."}));
    EXPECT_EQ(teile("01.01.", "#"), (std::vector<std::string>{"vorher", "01.01.", "01.01."}));
    EXPECT_EQ(teile("abcd", ""), (std::vector<std::string>{"vorher", "ab", "cd"}));
}

TEST(DatumParserTest, PatternIsSharedAcrossThreads) {
    const std::string muster = "dd.MM.yyyy-gemeinsam";
    std::vector<const DatumMuster*> gesehen(8, nullptr);
    std::vector<int> treffer(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        threads.emplace_back([&, i] {
            gesehen[i] = &DatumMuster::fuer(muster);
            for (int n = 0; n < 200; ++n) {
                treffer[i] += parser("05.03.2022-gemeinsam", muster).canParse() ? 1 : 0;
                treffer[i] += parser("06.03.2022", "dd.MM.yyyy").canParse() ? 1 : 0;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        EXPECT_EQ(gesehen[i], gesehen[0]);
        EXPECT_EQ(treffer[i], 400);
    }
    EXPECT_EQ(&DatumMuster::fuer("dd.MM.yyyy"), &DatumMuster::fuer(std::string("dd.MM.yyyy")));
}

}  // namespace
}  // namespace talvekrules_42_0
