#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../Musterpruefung.h"
#include "rules/evaluation/check/AkzeptierteWerte.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0::test {
namespace {

using talvekrules_42_0::testing::FakeFormat;
using talvekrules_42_0::testing::FakeMetaDaten;

TEST(AkzeptierteWerteTest, KeepsTheFirstValueOfAnIdentifierAndOrdersByIdentifier) {
    AkzeptierteWerte werte;
    const auto merke = [&](const char* name, int index, const char* wert, bool mitUsb) {
        werte.merke({RtInternalIdentifier(name, {index}, -2), wert, wert, mitUsb});
    };
    merke("BB", 2, "b2", true);
    merke("BB", 3, "b3", false);
    merke("A", 7, "a7", true);
    merke("BB", 2, "zweiter", true);  // a later value of BB [2]
    merke("A", 1, "a1", false);
    werte.ordne();

    std::string ordnung;
    werte.inOrdnung([&](const AkzeptierteWerte::Wert& w) { ordnung += w.anzeige + " "; });
    EXPECT_EQ(ordnung, "a1 a7 b2 b3 ");  // shorter names first
    std::string erfassung;
    werte.inFolgeDerErfassung(
        [&](const AkzeptierteWerte::Wert& w) { erfassung += w.anzeige + " "; });
    EXPECT_EQ(erfassung, "b2 b3 a7 a1 ");
    EXPECT_TRUE(werte.enthaelt(RtInternalIdentifier("A", {7}, -2)));
    EXPECT_FALSE(werte.enthaelt(RtInternalIdentifier("A", {2}, -2)));
}

/// Groups /G (up to 3) and /G/H (up to 4 per /G), and fields F and N in up to 2 rows, where
/// field names are not unique, so values of groups are checked and recorded too. N is a text
/// whose values are not validated.
class GruppenwerteTest : public ::testing::Test {
protected:
    GruppenwerteTest() {
        meta.container({.pfad = "/G", .maxIndices = {3}})
            .container({.pfad = "/G/H", .maxIndices = {3, 4}})
            .feld({.uniqueName = "F", .pfad = "/G/H/F", .maxIndices = {3, 4, 2}, .format = &format})
            .feld({.uniqueName = "N",
                   .pfad = "/G/H/N",
                   .maxIndices = {3, 4, 2},
                   .format = &ohneWertpruefung});
        meta.setZeichensatz({'a', 'b', 'g', 'X'});
    }

    FakeFormat format;
    FormatDefinitionString ohneWertpruefung{StringParameter{.minLaenge = 1,
                                                            .maxLaenge = 1,
                                                            .minLaengeFeld = 1,
                                                            .maxLaengeFeld = 1,
                                                            .muster = "a",
                                                            .fehlertext = "",
                                                            .zeilenumbruch = 0,
                                                            .noValueValidation = 1}};
    FakeMetaDaten meta;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ValidatorInternDummy validator;
};

TEST_F(GruppenwerteTest, RecordsGroupValuesAndTheGroupsAboveEveryValue) {
    setze(daten, id("/G/H", {1, 2}), "g");
    setze(daten, id("/G/H", {1, 5}), "g");  // instance beyond the maximum
    setze(daten, id("/G/H/F", {1, 2, 1}), "a");
    setze(daten, id("/G/H/F", {2, 1, 1}), "b");
    CheckCommand pruefung(&validator, &meta, nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);

    EXPECT_EQ(meldungen(ergebnis), (std::multiset<Meldung>{{"zuGrosseZeile", "/G/H", {1, 5}}}));
    const FieldInstanceIndex& index = pruefung.getFeldInstanzIndex();
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G/H", {1, 2}, -2)), "g");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("F", {1, 2, 1}, -2)), "a");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("F", {2, 1, 1}, -2)), "b");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G/H", {2, 1}, -2)), "X");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G", {2}, -2)), "X");
    // A group's own value keeps its text; the groups above it count as given.
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G", {1}, -2)), "X");
    EXPECT_FALSE(index.hasValue(RtInternalIdentifier("/G/H", {1, 5}, -2)));
}

TEST_F(GruppenwerteTest, ASelectionTakesInTheGroupsAboveIt) {
    setze(daten, id("/G/H", {1, 2}), "g");
    setze(daten, id("/G/H", {3, 3}), "g");
    setze(daten, id("/G/H/F", {1, 2, 1}), "a");
    setze(daten, id("/G/H/F", {3, 3, 1}), "b");
    const std::set<RtInternalIdentifier> auswahl = {RtInternalIdentifier("F", {1, 2, 1}, -2)};
    CheckCommand pruefung(&validator, &meta, nullptr, &daten);
    pruefung.execute(&auswahl, &ergebnis);

    const FieldInstanceIndex& index = pruefung.getFeldInstanzIndex();
    EXPECT_EQ(index.getValue(RtInternalIdentifier("F", {1, 2, 1}, -2)), "a");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G/H", {1, 2}, -2)), "g");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G", {1}, -2)), "X");
    EXPECT_FALSE(index.hasValue(RtInternalIdentifier("F", {3, 3, 1}, -2)));
}

// Neither the text tests nor the format see the values; their indices are still checked.
TEST_F(GruppenwerteTest, RecordsValuesWithoutValidationAsGivenWhateverTheirText) {
    setze(daten, id("/G/H/N", {1, 1, 1}), "");
    setze(daten, id("/G/H/N", {1, 1, 2}), " c\x80 ");
    setze(daten, id("/G/H/N", {1, 1, 3}), "a");
    setze(daten, id("/G/H/N", {2, 1}), "a");
    CheckCommand pruefung(&validator, &meta, nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);

    EXPECT_EQ(meldungen(ergebnis),
              (std::multiset<Meldung>{{"zuGrosseZeile", "/G/H/N", {1, 1, 3}},
                                      {"falscheAnzahlIndices", "/G/H/N", {2, 1}}}));
    const FieldInstanceIndex& index = pruefung.getFeldInstanzIndex();
    EXPECT_EQ(index.getValue(RtInternalIdentifier("N", {1, 1, 1}, -2)), "X");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("N", {1, 1, 2}, -2)), "X");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("/G/H", {1, 1}, -2)), "X");
    EXPECT_FALSE(index.hasValue(RtInternalIdentifier("N", {1, 1, 3}, -2)));
}

}  // namespace
}  // namespace talvekrules_42_0::test
