#include <locale>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../Musterpruefung.h"
#include "rules/evaluation/check/FeldWerteIteratorWrapper.h"
#include "rules/evaluation/check/LegalCharTester.h"
#include "support/model/AufzeichnenderLogger.h"

namespace talvekrules_42_0::test {
namespace {

using talvekrules_42_0::testing::AufzeichnenderLogger;

TEST(LegalCharTesterTest, AcceptsOnlyDecodableCharactersOfTheSet) {
    const IMetaDataValidierung::Zeichensatz zeichen{'a', 'b', ' ', 0xE4, 0x20AC};
    // The top of the 16-bit range, whose last code point is also the decoder's error value.
    const IMetaDataValidierung::Zeichensatz oben{'a', 0xFFFE, 0xFFFF};
    struct Fall {
        const IMetaDataValidierung::Zeichensatz& satz;
        const char* wert;
        bool gueltig;
    };
    const Fall faelle[] = {
        {zeichen, "", true},
        {zeichen, "ab ba", true},
        {zeichen, "a\xC3\xA4\xE2\x82\xAC", true},  // a, a-umlaut, euro sign
        {zeichen, "abc", false},
        {zeichen, "a\xC3", false},             // a sequence cut off
        {zeichen, "\xF0\x9F\x98\x80", false},  // beyond 16 bits
        {zeichen, "\xFF", false},
        {zeichen, "\xEF\xBF\xBF", false},  // U+FFFF, not in this set
        {oben, "\xEF\xBF\xBF", true},      // U+FFFF
        {oben,
         "a\xEF\xBF\xBE"
         "a\xEF\xBF\xBF",
         true},
        {oben, "\xEF\xBF\xBD", false},      // U+FFFD
        {oben, "\xF0\x90\x80\x80", false},  // U+10000
        {oben, "\xEF\xBF", false},
        {oben, "\xFF", false},
        {oben, "a\x80", false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(LegalCharTester(&f.satz).test(f.wert), f.gueltig) << f.wert;
    }
}

TEST(FeldWerteIteratorWrapperTest, TracesTheWalkAndRefusesToReadPastItsEnd) {
    DatenImpl daten;
    setze(daten, id("/Verein/Name", {1, 1}), "V");
    AufzeichnenderLogger logger;
    FeldWerteIteratorWrapper werte(&logger, daten.getIterator());
    ASSERT_TRUE(werte.hasNext());
    EXPECT_EQ(werte.current()->getName(), "/Verein/Name");
    EXPECT_EQ(werte.getWert(), "V");
    werte.next();
    EXPECT_FALSE(werte.hasNext());
    EXPECT_THROW(werte.current(), std::runtime_error);

    using ::testing::HasSubstr;
    using ::testing::StartsWith;
    ASSERT_EQ(logger.spuren.size(), 3u);
    EXPECT_THAT(logger.spuren[0], StartsWith("Neuer FeldWerteIteratorWrapper fuer iterator @"));
    EXPECT_THAT(logger.spuren[1], StartsWith("Aktuelles Element des FeldWerteIterators @"));
    EXPECT_THAT(logger.spuren[2], HasSubstr(" wird weitergeschaltet."));
    ASSERT_EQ(logger.fehler.size(), 1u);
    EXPECT_THAT(logger.fehler[0], HasSubstr("iterator ist nicht gueltig."));
}

/// Groups digits by threes with a point, as a host's German locale may.
struct Tausendergruppen : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(FeldWerteIteratorWrapperTest, WritesAddressesAlikeWhateverTheHostsLocale) {
    DatenImpl daten;
    setze(daten, id("/Verein/Name", {1, 1}), "V");
    AufzeichnenderLogger logger;
    const std::locale vorher =
        std::locale::global(std::locale(std::locale::classic(), new Tausendergruppen));
    {
        FeldWerteIteratorWrapper werte(&logger, daten.getIterator());
        werte.current();
    }
    std::locale::global(vorher);
    ASSERT_EQ(logger.spuren.size(), 2u);
    EXPECT_THAT(logger.spuren[0], ::testing::MatchesRegex(".*@0x[0-9a-f]+"));
    EXPECT_THAT(logger.spuren[1],
                ::testing::MatchesRegex(".*@0x[0-9a-f]+ liefert <0x[0-9a-f]+>\\."));
}

void fuelleSpenden(IDaten& daten, int spender) {
    for (int s = 1; s <= spender; ++s) {
        setze(daten, id("/Spenden/Spender/Name", {1, s, 1}, 1),
              "Spender " + std::string(1, static_cast<char>('A' + s % 26)));
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, s, 1, 1}, 1),
              std::to_string(s) + ",00");
        setze(daten, id("/Spenden/Spender/Zuwendung/Datum", {1, s, 1, 1}, 1),
              s % 7 == 0 ? "30.02.2025" : "01.03.2025");
        setze(daten, id("/Spenden/Spender/Zuwendung/Art", {1, s, 1, 1}, 1),
              s % 5 == 0 ? "BAR" : "GELD");
    }
}

TEST(CheckCommandThreadsTest, OneMetadataServesChecksOnSeveralThreads) {
    const Musterpruefung muster;
    auto pruefe = [&muster](std::multiset<Meldung>& meldungenDesLaufs) {
        DatenImpl daten;
        fuelleSpenden(daten, 90);
        ErgebnisFacade ergebnis;
        ValidatorInternDummy validator;
        CheckCommand pruefung(&validator, muster.meta(), nullptr, &daten);
        pruefung.execute(nullptr, &ergebnis);
        meldungenDesLaufs = meldungen(ergebnis);
    };
    std::multiset<Meldung> erwartet;
    pruefe(erwartet);
    ASSERT_EQ(erwartet.size(), 90u / 7 + 90u / 5);

    std::vector<std::multiset<Meldung>> ergebnisse(4);
    std::vector<std::thread> threads;
    threads.reserve(ergebnisse.size());
    for (auto& ergebnis : ergebnisse) {
        threads.emplace_back(pruefe, std::ref(ergebnis));
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& ergebnis : ergebnisse) {
        EXPECT_EQ(ergebnis, erwartet);
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
