/*
 * Checks that WertTabelle finds a pair of texts by the full identifier while it grows. fuegeEin
 * keeps the first pair of an identifier, and finde gives a pointer that stays valid across later
 * insertions, or null for an unknown identifier.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/index/WertTabelle.h"

namespace talvekrules_42_0 {
namespace {

// zeile becomes the second index, so different rows give different keys.
RtInternalIdentifier feld(int zeile, int usb = 1) {
    return RtInternalIdentifier("Betrag", std::vector<int>{1, zeile}, usb);
}

/// A text that counts how often the table took it over: it gives its content up only as an
/// rvalue.
struct Abgabe {
    std::string text;
    // A reference, so both temporaries of one call raise the same counter.
    int& genommen;

    // Callable on an rvalue only, so the counter rises just when the table really builds its
    // string from the argument.
    operator std::string() && {
        ++genommen;
        return std::move(text);
    }
};

TEST(WertTabelleTest, FindsEveryValueAcrossGrowthAndKeepsTheFirst) {
    WertTabelle tabelle;
    EXPECT_EQ(tabelle.finde(feld(1)), nullptr);
    tabelle.fuegeEin(feld(1), std::string("1"), std::string("i1"));
    const WertTabelle::Werte* erster = tabelle.finde(feld(1));
    for (int zeile = 2; zeile <= 3000; ++zeile) {
        tabelle.fuegeEin(feld(zeile), std::to_string(zeile), "i" + std::to_string(zeile));
    }
    int genommen = 0;
    // Row 7 is already held, so neither argument may be converted.
    tabelle.fuegeEin(feld(7), Abgabe{"spaet", genommen}, Abgabe{"x", genommen});
    EXPECT_EQ(genommen, 0);  // not kept, so not taken over
    // A new row converts both arguments, which makes the count 2.
    tabelle.fuegeEin(feld(9000), Abgabe{"neu", genommen}, Abgabe{"n", genommen});
    EXPECT_EQ(genommen, 2);
    EXPECT_EQ(*tabelle.finde(feld(9000)), WertTabelle::Werte("neu", "n"));
    for (int zeile = 1; zeile <= 3000; ++zeile) {
        const WertTabelle::Werte* werte = tabelle.finde(feld(zeile));
        ASSERT_NE(werte, nullptr) << zeile;
        EXPECT_EQ(werte->first, std::to_string(zeile));
        EXPECT_EQ(werte->second, "i" + std::to_string(zeile));
    }
    EXPECT_EQ(tabelle.finde(feld(1)), erster);  // entries stay where they are while it grows
    EXPECT_EQ(tabelle.finde(feld(3001)), nullptr);
    // Same name and indices, but another sub-area is another key.
    EXPECT_EQ(tabelle.finde(feld(1, 2)), nullptr);
    EXPECT_EQ(tabelle.finde(RtInternalIdentifier("Datum", std::vector<int>{1, 1}, 1)), nullptr);
}

TEST(WertTabelleTest, ReserveKeepsWhatIsHeld) {
    WertTabelle tabelle;
    tabelle.fuegeEin(feld(1), std::string("a"), std::string("b"));
    tabelle.reserve(10000);
    // A reservation below the current size must not drop entries.
    tabelle.reserve(0);
    ASSERT_NE(tabelle.finde(feld(1)), nullptr);
    EXPECT_EQ(tabelle.finde(feld(1))->second, "b");
}

}  // namespace
}  // namespace talvekrules_42_0
