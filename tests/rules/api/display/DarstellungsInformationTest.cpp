#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/api/display/DarstellungsInformation.h"

namespace talvekrules_42_0 {
namespace {

TEST(DarstellungsInformationTest, MissingKeyReadsNull) {
    DarstellungsInformation info;
    EXPECT_EQ(info.getModus(), 0);
    EXPECT_TRUE(info.getEintraege().empty());
    EXPECT_EQ(info.getWert("DezimalTrenner"), "null");
    EXPECT_EQ(info.getWert("DezimalTrenner", "q"), "null");
}

TEST(DarstellungsInformationTest, LastValueWins) {
    DarstellungsInformation info;
    info.setWert("DezimalTrenner", ",");
    info.setWert("DezimalTrenner", ".");
    EXPECT_EQ(info.getWert("DezimalTrenner"), ".");
    EXPECT_EQ(info.getEintraege().size(), 1u);
}

TEST(DarstellungsInformationTest, QualifierKeepsEntriesApart) {
    DarstellungsInformation info;
    info.setWert("WertWahr", "ja");
    info.setWert("WertWahr", "druck", "X");
    EXPECT_EQ(info.getWert("WertWahr"), "ja");
    EXPECT_EQ(info.getWert("WertWahr", ""), "ja");
    EXPECT_EQ(info.getWert("WertWahr", "druck"), "X");
    EXPECT_EQ(info.getWert("WertWahr", "andere"), "null");
}

TEST(DarstellungsInformationTest, EmptyKeyThrowsAndLeavesSettingsUnchanged) {
    DarstellungsInformation info;
    info.setWert("WertFalsch", "nein");
    try {
        info.setWert("", "");
        FAIL() << "an empty key must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation "
                     "(Schluessel = '', Wert = '')");
    }
    EXPECT_THROW(info.setWert("", "q", "v"), std::runtime_error);
    EXPECT_EQ(info.getEintraege().size(), 1u);
    EXPECT_EQ(info.getWert("WertFalsch"), "nein");
}

TEST(DarstellungsInformationTest, CopiesAreIndependent) {
    DarstellungsInformation original;
    original.setWert("KonvertiereEnumerationen", "j");
    DarstellungsInformation kopie = original;
    kopie.setWert("KonvertiereEnumerationen", "n");
    EXPECT_EQ(original.getWert("KonvertiereEnumerationen"), "j");
    EXPECT_EQ(kopie.getWert("KonvertiereEnumerationen"), "n");
}

}  // namespace
}  // namespace talvekrules_42_0
