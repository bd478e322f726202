#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules/model/dates/DatumBestandteil.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/dates/Periodengrenze.h"

namespace talvekrules_42_0 {
namespace {

using boost::posix_time::time_from_string;

DatumParser datum(const std::string& wert, const std::string& muster = "dd.MM.yyyy") {
    return DatumParser(std::string(wert), std::string(muster));
}

TEST(TeilbekanntesDatumTest, ChecksZeroComponentsPerKind) {
    struct Fall {
        std::string wert;
        unsigned tagOptional;
        unsigned monatOptional;
        unsigned jahrOptional;
    };
    const std::vector<Fall> faelle = {
        {"00.05.2021", 0, 0, 0},    {"15.00.2021", 53, 56, 56}, {"00.00.2021", 53, 0, 0},
        {"15.03.0000", 55, 55, 58}, {"00.00.0000", 53, 55, 0},  {"00.0.0000", 54, 59, 62},
        {"0.05.2021", 60, 60, 60},  {"15.0.2021", 54, 57, 57},  {"00.0.2021", 54, 59, 59},
        {"0.00.2021", 60, 61, 61},  {"0.00.0000", 60, 61, 61},  {"15.00.0000", 53, 56, 58},
        {"15.03.2021", 0, 0, 0},
    };
    for (const auto& fall : faelle) {
        const DatumParser p = datum(fall.wert);
        EXPECT_EQ(p.pruefeTeilbekanntheit(TeilBekanntArt::Bekannt), 0u) << fall.wert;
        EXPECT_EQ(p.pruefeTeilbekanntheit(TeilBekanntArt::TagOptional), fall.tagOptional)
            << fall.wert;
        EXPECT_EQ(p.pruefeTeilbekanntheit(TeilBekanntArt::MonatOptional), fall.monatOptional)
            << fall.wert;
        EXPECT_EQ(p.pruefeTeilbekanntheit(TeilBekanntArt::JahrOptional), fall.jahrOptional)
            << fall.wert;
    }
    try {
        datum("01.01.2021").pruefeTeilbekanntheit(4);
        FAIL() << "runtime_error expected";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Unbekannte Art der Teilbekanntheit: '4");
    }
}

TEST(TeilbekanntesDatumTest, ReplacesAndRestoresOpenComponents) {
    DatumParser p = datum("00.00.0000");
    std::vector<DatumBestandteil> ersetzt;
    p.ersetzeUnbekannteBestandteile(ersetzt);
    EXPECT_EQ(p.getWert(), "01.01.2000");
    EXPECT_EQ(ersetzt, (std::vector<DatumBestandteil>{TAG, MONAT, JAHR}));
    p.stelleUnbekannteWiederHer(ersetzt);
    EXPECT_EQ(p.getWert(), "00.00.0000");

    DatumParser ohneTrenner = datum("00052021", "ddMMyyyy");
    ersetzt.clear();
    ohneTrenner.ersetzeUnbekannteBestandteile(ersetzt);
    EXPECT_EQ(ohneTrenner.getWert(), "01052021");
    EXPECT_EQ(ersetzt, std::vector<DatumBestandteil>{TAG});
    EXPECT_EQ(ohneTrenner.getBestandteil(JAHR), "2021");
    EXPECT_EQ(ohneTrenner.getBestandteil(STUNDE), "");
}

TEST(TeilbekanntesDatumTest, ShortValuesGiveEmptyComponents) {
    DatumParser kurz = datum("15.03");
    EXPECT_EQ(kurz.getBestandteil(JAHR), "");
    EXPECT_FALSE(kurz.setzeBestandteil(JAHR, "2000"));
    EXPECT_EQ(kurz.getWert(), "15.03");
    DatumParser kurzOhneTrenner = datum("15", "ddMMyyyy");
    EXPECT_EQ(kurzOhneTrenner.getBestandteil(MONAT), "");
    EXPECT_FALSE(kurzOhneTrenner.setzeBestandteil(MONAT, "01"));
    EXPECT_EQ(kurzOhneTrenner.pruefeTeilbekanntheit(TeilBekanntArt::TagOptional), 0u);
    EXPECT_EQ(datum("15.03", "dd.MM").getBestandteil(JAHR), "");
    try {
        datum("01H02", "ddHMM").getBestandteil(STUNDE);
        FAIL() << "runtime_error expected";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Illegales TeilbekanntesDatum ddHMM, H");
    }
}

TEST(TeilbekanntesDatumTest, CompletesTowardPeriodBoundaries) {
    struct Fall {
        std::string wert;
        std::string anfang;
        std::string ende;
    };
    const std::vector<Fall> faelle = {
        {"00.02.2024", "01.02.2024", "29.02.2024"},
        {"00.00.2021", "01.01.2021", "31.12.2021"},
        {"15.00.2021", "15.01.2021", "15.12.2021"},
        {"15.03.2021", "15.03.2021", "15.03.2021"},
    };
    for (const auto& fall : faelle) {
        DatumParser anfang = datum(fall.wert);
        anfang.ergaenzeBisGrenze(ANFANG);
        EXPECT_EQ(anfang.getWert(), fall.anfang);
        DatumParser ende = datum(fall.wert);
        ende.ergaenzeBisGrenze(Periodengrenze::waehle(false));
        EXPECT_EQ(ende.getWert(), fall.ende);
    }
    EXPECT_EQ(parseDatumMitErgaenzung(datum("2021", "yyyy"), ANFANG, 1999),
              time_from_string("2021-01-01 00:00:00"));
    EXPECT_EQ(parseDatumMitErgaenzung(datum("2021", "yyyy"), ENDE, 1999),
              time_from_string("2021-12-31 00:00:00"));
    EXPECT_EQ(parseDatumMitErgaenzung(datum("02.2024", "MM.yyyy"), ENDE, 1999),
              time_from_string("2024-02-29 00:00:00"));
    EXPECT_EQ(parseDatumMitErgaenzung(datum("02", "MM"), ENDE, 2023),
              time_from_string("2023-02-28 00:00:00"));
    EXPECT_EQ(ANFANG.getMonatText(), "01");
    EXPECT_EQ(ENDE.getMonatText(), "12");
}

TEST(TeilbekanntesDatumTest, PartiallyKnownDatesSortAfterTheirPeriod) {
    EXPECT_EQ(datum("00.05.2021").getZeitpunkt(), time_from_string("2021-05-31 23:59:59.997"));
    EXPECT_EQ(datum("00.00.2021").getZeitpunkt(), time_from_string("2021-12-31 23:59:59.998"));
    EXPECT_EQ(datum("00.00.0000").getZeitpunkt(), time_from_string("4000-12-31 23:59:59.999"));
    EXPECT_EQ(datum("31.05.2021").getZeitpunkt(), time_from_string("2021-05-31 00:00:00"));
    EXPECT_LT(datum("31.05.2021").getZeitpunkt(), datum("00.05.2021").getZeitpunkt());
    EXPECT_LT(datum("00.05.2021").getZeitpunkt(), datum("00.00.2021").getZeitpunkt());
    EXPECT_EQ(datum("05.2021", "MM.yyyy").getZeitpunkt(),
              time_from_string("2021-05-31 23:59:59.997"));
    EXPECT_THROW(datum("15.0.2021", "d.M.yyyy").getZeitpunkt(), std::out_of_range);
}

TEST(TeilbekanntesDatumTest, ComponentsByDisplayLetter) {
    EXPECT_EQ(waehleBestandteil('J'), JAHR);
    EXPECT_EQ(waehleBestandteil('T').getNullwert(), "00");
    EXPECT_EQ(waehleBestandteil('J').getNullwert(), "0000");
    try {
        waehleBestandteil('X');
        FAIL() << "runtime_error expected";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Unerlaubte Eingabe X");
    }
}

}  // namespace
}  // namespace talvekrules_42_0

namespace talvekrules_42_0 {
namespace {

// Values of any shape reach the component operations only after a format check, but whatever
// they get must end in a value or a standard exception.
TEST(TeilbekanntesDatumTest, ValuesOfAnyShapeGiveValuesOrStandardExceptions) {
    const std::vector<std::string> muster = {
        "dd.MM.yyyy", "ddMMyyyy", "MM.yyyy", "yyyy", "dd.MM.", "d.M.yy", "yyyy-MM-dd'T'HH:mm:ss"};
    const std::string zeichen = "0123456789.-:T ";
    std::mt19937 zufall(1234);
    std::uniform_int_distribution<std::size_t> laenge(0, 14);
    std::uniform_int_distribution<std::size_t> wahl(0, zeichen.size() - 1);
    int ausnahmen = 0;
    for (int runde = 0; runde < 3000; ++runde) {
        std::string wert;
        for (std::size_t i = laenge(zufall); i > 0; --i) {
            wert += zeichen[wahl(zufall)];
        }
        for (const std::string& m : muster) {
            const auto versuche = [&](const std::function<void(DatumParser&)>& schritt) {
                DatumParser p{std::string(wert), std::string(m)};
                try {
                    schritt(p);
                } catch (const std::exception&) {
                    ++ausnahmen;
                }
            };
            versuche([](DatumParser& p) { p.pruefeTeilbekanntheit(TeilBekanntArt::JahrOptional); });
            versuche([](DatumParser& p) { p.getZeitpunkt(); });
            versuche([](DatumParser& p) { p.ergaenzeBisGrenze(ENDE); });
            versuche([](DatumParser& p) { p.ergaenzeZuGrenze(ENDE); });
            versuche([](DatumParser& p) {
                std::vector<DatumBestandteil> ersetzt;
                p.ersetzeUnbekannteBestandteile(ersetzt);
                p.stelleUnbekannteWiederHer(ersetzt);
            });
            versuche([](DatumParser& p) { p.parse(); });
            versuche([](DatumParser& p) { parseDatumMitErgaenzung(p, ANFANG, 2020); });
        }
    }
    EXPECT_GT(ausnahmen, 0);
}

}  // namespace
}  // namespace talvekrules_42_0
