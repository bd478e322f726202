#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

#include "RegelnTestbasis.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"
#include "rules/model/identifiers/templates/TemplateParser.h"

namespace talvekrules_42_0::test {
namespace {

using Vorlagen = std::vector<IdentifierTemplate>;

/// A field template as generated code writes it: by the field's unique name, so that its last
/// level is narrowed by the largest innermost index.
IdentifierTemplate vorlage(const char* text, const IterationFilter* filter = nullptr) {
    return IdentifierTemplateBuilder()
        .fromTemplate(parseIdentifierTemplate(text))
        .setRelativ(true)
        .setFilter(filter)
        .build();
}

Vorlagen vorlagen(std::initializer_list<const char*> texte) {
    Vorlagen out;
    for (const char* text : texte) {
        out.push_back(vorlage(text));
    }
    return out;
}

/// A number's value and flags, to compare at a glance.
struct Zahl {
    std::string wert;
    bool unbestimmt = false;
    bool groesser = false;
    bool kleiner = false;

    bool operator==(const Zahl& b) const {
        return wert == b.wert && unbestimmt == b.unbestimmt && groesser == b.groesser &&
               kleiner == b.kleiner;
    }
};

std::ostream& operator<<(std::ostream& out, const Zahl& z) {
    return out << z.wert << (z.unbestimmt ? " unbestimmt" : "") << (z.groesser ? " groesser" : "")
               << (z.kleiner ? " kleiner" : "");
}

Zahl zahl(const ZABRationalNumber& z) {
    return {z.getWert().toString(2, 0), z.isUndetermined(), z.mayBeLarger(), z.mayBeSmaller()};
}

/// A date's day and flags.
std::string datum(const ZABDate& d) {
    std::string text = d.hasValue() ? boost::gregorian::to_iso_extended_string(d.getTime().date())
                                    : std::string("ohne");
    return text + (d.isUncertain() ? " unsicher" : "") + (d.isUndetermined() ? " unbestimmt" : "");
}

/// The first donor's donations and address lines, nullptr for an empty one, beside donor names
/// (nullptr for an empty row).
class RuntimeControllerAggregationTest : public RuntimeControllerTest {
protected:
    void neueDaten(const std::vector<const char*>& betraege,
                   const std::vector<const char*>& termine = {},
                   const std::vector<const char*>& anschrift = {},
                   const std::vector<const char*>& namen = {}) {
        daten = DatenImpl();
        setze(daten, id("/Spenden/Nummer", {1, 1}, 1), "1");
        setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 1), "Anna");
        const auto fuelle = [&](const std::vector<const char*>& werte, const char* pfad,
                                auto indizes) {
            for (int i = 1; i <= static_cast<int>(werte.size()); ++i) {
                if (werte[i - 1] != nullptr) {
                    setze(daten, id(pfad, indizes(i), 1), werte[i - 1]);
                }
            }
        };
        fuelle(betraege, "/Spenden/Spender/Zuwendung/Betrag", [](int i) {
            return std::vector<int>{1, 1, i, 1};
        });
        fuelle(termine, "/Spenden/Spender/Zuwendung/Datum", [](int i) {
            return std::vector<int>{1, 1, i, 1};
        });
        fuelle(anschrift, "/Spenden/Spender/Anschrift", [](int i) {
            return std::vector<int>{1, 1, i};
        });
        fuelle(namen, "/Spenden/Spender/Name", [](int i) { return std::vector<int>{1, i, 1}; });
    }

    const IterationState ohne{};
};

// Amounts 10,00, empty, 5,00: an empty row may raise the result; the amount has no sign, so
// only a field of another format may lower a sum.
TEST_F(RuntimeControllerAggregationTest, FoldsNumbersAndOpensTheBoundsForEmptyRows) {
    neueDaten({"10,00", nullptr, "5,00"}, {}, {"10", nullptr, "5"});
    const Regeln& r = pruefe();
    struct Fall {
        const char* was;
        ZABRationalNumber ergebnis;
        Zahl erwartet;
    };
    const Vorlagen zeilen = vorlagen({"Betrag@1@1@1@1-3@1"});
    for (const Fall& f : {
             Fall{"summe", r.summe(ohne, zeilen), {"15,00", false, true, false}},
             Fall{"summe gefuellt",
                  r.summe(ohne, vorlagen({"Betrag@1@1@1@1@1", "Betrag@1@1@1@3@1"})),
                  {"15,00"}},
             Fall{"summe ueber die Daten hinaus",
                  r.summe(ohne, vorlagen({"Betrag@1@1@1@1-9@1"})),
                  {"15,00", false, true, false}},
             Fall{"summe von Text",
                  r.summe(ohne, vorlagen({"Anschrift@1@1@1@1-3"})),
                  {"15,00", false, true, true}},
             Fall{"maxZahl", r.maxZahl(ohne, zeilen), {"10,00", false, true, false}},
             Fall{"minZahl", r.minZahl(ohne, zeilen), {"5,00", false, false, true}},
             Fall{"ersterWertZahl", r.ersterWertZahl(ohne, zeilen), {"10,00"}},
             Fall{"ersterWertZahl nach Leerem",
                  r.ersterWertZahl(ohne, vorlagen({"Betrag@1@1@1@2-3@1"})),
                  {"5,00", false, false, true}},
             Fall{"anzahlVerschiedenerWerteZahl",
                  r.anzahlVerschiedenerWerteZahl(ohne, zeilen),
                  {"2,00", false, true, false}},
         }) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(zahl(f.ergebnis), f.erwartet);
    }
}

// Amount row 2 (12,5) and date row 2 (31.02.2025) failed the formal check.
TEST_F(RuntimeControllerAggregationTest, AFaultyInstanceMakesEveryAggregationUndetermined) {
    const Regeln& r = pruefe();
    const Vorlagen betraege = vorlagen({"Betrag@1@1@1@1-3@1"});
    const Vorlagen termine = vorlagen({"Datum@1@1@1@1-2@1"});
    const Zahl unbestimmt{"0,00", true};
    for (const ZABRationalNumber& z :
         {r.summe(ohne, betraege), r.maxZahl(ohne, betraege), r.minZahl(ohne, betraege),
          r.ersterWertZahl(ohne, betraege), r.anzahlVerschiedenerWerteZahl(ohne, betraege),
          r.anzahlVerschiedenerWerteText(ohne, betraege),
          r.anzahlVerschiedenerWerteDatum(ohne, termine), r.anzahlBelegt(ohne, betraege),
          r.anzahlGleicherZahlen(ZABRationalNumber("10"), ohne, betraege),
          r.anzahlGleicherTexte("10,00", ohne, betraege), r.letzteBelegteZeile(ohne, betraege),
          r.summeDerProdukte(ohne, vorlagen({"Betrag@1@1@1@1-3@1", "Anschrift@1@1@1@1-3"}))}) {
        EXPECT_EQ(zahl(z), unbestimmt);
    }
    EXPECT_EQ(datum(r.maxDatum(ohne, termine)), "ohne unbestimmt");
    EXPECT_EQ(datum(r.minDatum(ohne, termine)), "ohne unbestimmt");
    EXPECT_EQ(datum(r.ersterWertDatum(ohne, termine)), "ohne unbestimmt");
    const ZABString text = r.ersterWertText(ohne, betraege);
    EXPECT_TRUE(text.isUndetermined());
    // Before the faulty row everything is known.
    EXPECT_EQ(zahl(r.summe(ohne, vorlagen({"Betrag@1@1@1@1@1"}))), (Zahl{"10,00"}));
}

// Address lines read as numbers: donor 1's ABCDE and umlauts hold no digit and read as 0 beside
// 2023; donor 2's 12A4 reads as 124 beside twice a text of more digits than a number holds,
// which equals no value, so each counts apart.
TEST_F(RuntimeControllerAggregationTest, CountsEachNumberTooLongToHoldApart) {
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 2}, 1), "123456789012345678901");
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 3}, 1), "123456789012345678901");
    const Regeln& r = pruefe();
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteZahl(ohne, vorlagen({"Anschrift@1@1@2@1-3"}))),
              (Zahl{"3,00"}));
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteZahl(ohne, vorlagen({"Anschrift@1@1@1@1-3"}))),
              (Zahl{"2,00"}));
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteText(ohne, vorlagen({"Anschrift@1@1@2@1-3"}))),
              (Zahl{"2,00"}));
}

TEST_F(RuntimeControllerAggregationTest, EmptyTemplateListsGiveTheStartResult) {
    const Regeln& r = pruefe();
    for (const ZABRationalNumber& z :
         {r.summe(ohne, {}), r.maxZahl(ohne, {}), r.minZahl(ohne, {}), r.ersterWertZahl(ohne, {}),
          r.anzahlVerschiedenerWerteZahl(ohne, {}), r.anzahlVerschiedenerWerteText(ohne, {}),
          r.anzahlVerschiedenerWerteDatum(ohne, {}), r.anzahlBelegt(ohne, {}),
          r.anzahlBelegteZeilen(ohne, {}), r.anzahlGleicherTexte("", ohne, {}),
          r.anzahlGleicherZahlen(ZABRationalNumber("0"), ohne, {}),
          r.letzteBelegteZeile(ohne, {})}) {
        EXPECT_EQ(zahl(z), (Zahl{"0,00"}));
    }
    const ZABString text = r.ersterWertText(ohne, {});
    EXPECT_TRUE(text.getText().empty() && text.isUncertain() && !text.isUndetermined());
    EXPECT_EQ(datum(r.maxDatum(ohne, {})), "ohne");
    EXPECT_EQ(datum(r.ersterWertDatum(ohne, {})), "ohne");
    EXPECT_THROW(r.summeDerProdukte(ohne, {}), std::runtime_error);
}

// A template that takes its outer indices from a state holding fewer is a caller's error.
TEST_F(RuntimeControllerAggregationTest, AStateTooShortForATemplateThrows) {
    const Regeln& r = pruefe();
    const IterationState kurz({1}, "");
    const Vorlagen vomZustand = vorlagen({"Betrag@e@e@e@1-3@1"});
    EXPECT_THROW(r.summe(kurz, vomZustand), std::invalid_argument);
    EXPECT_THROW(r.anzahlBelegt(kurz, vomZustand), std::invalid_argument);
    EXPECT_THROW(r.letzteBelegteZeile(kurz, vomZustand), std::invalid_argument);
}

// Dates 15.03.2025, empty, 01.02.2025; donors Anna, Bert, Anna, none, Carla.
TEST_F(RuntimeControllerAggregationTest, FoldsDatesAndTexts) {
    neueDaten({}, {"15.03.2025", nullptr, "01.02.2025"}, {},
              {"Anna", "Bert", "Anna", nullptr, "Carla"});
    const Regeln& r = pruefe();
    const Vorlagen termine = vorlagen({"Datum@1@1@1@1-3@1"});
    EXPECT_EQ(datum(r.maxDatum(ohne, termine)), "2025-03-15 unsicher");
    EXPECT_EQ(datum(r.minDatum(ohne, termine)), "2025-02-01 unsicher");
    EXPECT_EQ(datum(r.minDatum(ohne, vorlagen({"Datum@1@1@1@1@1", "Datum@1@1@1@3@1"}))),
              "2025-02-01");
    EXPECT_EQ(datum(r.ersterWertDatum(ohne, termine)), "2025-03-15");
    EXPECT_EQ(datum(r.ersterWertDatum(ohne, vorlagen({"Datum@1@1@1@2-3@1"}))),
              "2025-02-01 unsicher");
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteDatum(ohne, termine)), (Zahl{"2,00", false, true}));

    const Vorlagen namen = vorlagen({"SpenderName@1@1@1-4@1"});
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteText(ohne, namen)), (Zahl{"2,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteText(ohne, vorlagen({"SpenderName@1@1@1-3@1"}))),
              (Zahl{"2,00"}));
    const ZABString erster = r.ersterWertText(ohne, vorlagen({"SpenderName@1@1@4-5@1"}));
    EXPECT_EQ(erster.getText(), "Carla");
    EXPECT_FALSE(erster.isUncertain() || erster.isUndetermined());
    EXPECT_TRUE(r.ersterWertText(ohne, vorlagen({"SpenderName@1@1@4@1"})).isUncertain());
}

TEST_F(RuntimeControllerAggregationTest, AnUncertainTemplateOpensBothBounds) {
    neueDaten({"10,00", "5,00"}, {"15.03.2025"});
    const Regeln& r = pruefe();
    const IterationFilter alle = [](const IterationState&) { return true; };
    const Vorlagen betraege{vorlage("Betrag@1@1@1@1-2@1", &alle)};
    EXPECT_EQ(zahl(r.summe(ohne, betraege)), (Zahl{"15,00", false, true, true}));
    EXPECT_EQ(zahl(r.summe(ohne, vorlagen({"Betrag@1@1@1@1-2@1"}))), (Zahl{"15,00"}));
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, betraege)), (Zahl{"2,00", false, true, true}));
    EXPECT_EQ(zahl(r.anzahlGleicherZahlen(ZABRationalNumber("5"), ohne, betraege)),
              (Zahl{"1,00", false, true, true}));
    EXPECT_EQ(zahl(r.summeDerProdukte(ohne, {betraege[0], betraege[0]})),
              (Zahl{"125,00", false, true, true}));
    EXPECT_EQ(datum(r.maxDatum(ohne, {vorlage("Datum@1@1@1@1@1", &alle)})), "2025-03-15 unsicher");
}

// Address lines 5, empty, 5,00; donors Anna, Bert (with an address line), empty.
TEST_F(RuntimeControllerAggregationTest, CountsFilledInstancesRowsAndEqualValues) {
    neueDaten({}, {}, {"5", nullptr, "5,00"}, {"Anna", "Bert"});
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 2}, 1), "Hof 1");
    const Regeln& r = pruefe();
    const Vorlagen anschrift = vorlagen({"Anschrift@1@1@1@1-3"});
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, anschrift)), (Zahl{"2,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, vorlagen({"Anschrift@1@1@1@1", "Anschrift@1@1@1@3"}))),
              (Zahl{"2,00"}));
    EXPECT_EQ(zahl(r.anzahlGleicherZahlen(ZABRationalNumber("5"), ohne, anschrift)),
              (Zahl{"2,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlGleicherTexte("5", ohne, anschrift)), (Zahl{"1,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlGleicherTexte("Anna", ohne, vorlagen({"SpenderName@1@1@1-2@1"}))),
              (Zahl{"1,00"}));
    EXPECT_EQ(zahl(r.letzteBelegteZeile(ohne, vorlagen({"Anschrift@1@1@1@1-5"}))),
              (Zahl{"3,00", false, true}));
    EXPECT_EQ(zahl(r.letzteBelegteZeile(ohne, vorlagen({"Anschrift@1@1@1@1-2"}))),
              (Zahl{"1,00", false, true}));
    EXPECT_EQ(zahl(r.letzteBelegteZeile(ohne, vorlagen({"Anschrift@1@1@1@3"}))), (Zahl{"3,00"}));

    // Rows 1 and 2 hold a name and an address each; row 3 nothing.
    const std::map<IdentifierTemplate, Vorlagen> zeilen{
        {parseIdentifierTemplate("/Spenden/Spender@1@1@1-3"),
         vorlagen({"SpenderName@1@1@1-3@1", "Anschrift@1@1@1-3@1-3"})}};
    EXPECT_EQ(zahl(r.anzahlBelegteZeilen(ohne, zeilen)), (Zahl{"2,00", false, true}));
    const std::map<IdentifierTemplate, Vorlagen> gefuellte{
        {parseIdentifierTemplate("/Spenden/Spender@1@1@1-2"),
         vorlagen({"Anschrift@1@1@1-2@1-3", "SpenderName@1@1@1-2@1"})}};
    EXPECT_EQ(zahl(r.anzahlBelegteZeilen(ohne, gefuellte)), (Zahl{"2,00"}));

    // A check that stopped early cannot tell how many sub-areas there are.
    lauf.pruefung->getFeldInstanzIndex().setEarlyExit(true);
    const Vorlagen bereiche = vorlagen({"Anschrift@1-3@1@1@1-3"});
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, bereiche)), (Zahl{"0,00", true}));
    EXPECT_EQ(zahl(r.anzahlGleicherTexte("5", ohne, bereiche)), (Zahl{"0,00", true}));
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, anschrift)), (Zahl{"2,00", false, true}));
}

// Amounts 10,00, 20,00, 30,00 against address lines 2, 3: the pairs stop with the shorter list,
// and templates between the first and the last are no factors.
TEST_F(RuntimeControllerAggregationTest, SumsProductsOfTheFirstAndTheLastTemplate) {
    neueDaten({"10,00", "20,00", "30,00"}, {}, {"2", "3"});
    const Regeln& r = pruefe();
    EXPECT_EQ(zahl(r.summeDerProdukte(ohne, vorlagen({"Betrag@1@1@1@1-3@1", "SpenderName@1@1@1@1",
                                                      "Anschrift@1@1@1@1-2"}))),
              (Zahl{"80,00"}));
    // The third line is empty, beyond the registered lines: the sum may be off either way.
    EXPECT_EQ(
        zahl(r.summeDerProdukte(ohne, vorlagen({"Betrag@1@1@1@1-3@1", "Anschrift@1@1@1@1-3"}))),
        (Zahl{"80,00", false, true, true}));
    EXPECT_EQ(
        zahl(r.summeDerProdukte(ohne, vorlagen({"Betrag@1@1@1@1-9@1", "Betrag@1@1@1@1-9@1"}))),
        (Zahl{"1400,00", false, true, true}));
}

TEST_F(RuntimeControllerAggregationTest, FoldsLiteralValues) {
    const ZABRationalNumber vier(4, false, false, true, false);
    const ZABRationalNumber sieben(7, false, true, false, false);
    EXPECT_EQ(zahl(RuntimeController::maxZahlAusMenge({vier, sieben})),
              (Zahl{"7,00", false, true}));
    EXPECT_EQ(zahl(RuntimeController::minZahlAusMenge({vier, sieben})),
              (Zahl{"4,00", false, false, true}));
    EXPECT_EQ(zahl(RuntimeController::maxZahlAusMenge({})), (Zahl{"0,00"}));

    const auto tag = [](int d, int m) { return ZABDate(makeDate(d, m, 2025), false, false); };
    EXPECT_EQ(datum(RuntimeController::maxDatumAusListe({tag(1, 5), tag(3, 2), ZABDate::NONE})),
              "2025-05-01");
    EXPECT_EQ(datum(RuntimeController::minDatumAusListe({tag(1, 5), ZABDate::UNCERTAIN})),
              "2025-05-01 unsicher");
    EXPECT_EQ(
        datum(RuntimeController::minDatumAusListe({tag(1, 5), ZABDate::UNDETERMINED, tag(3, 2)})),
        "ohne unbestimmt");
    EXPECT_EQ(datum(RuntimeController::minDatumAusListe({})), "ohne");
}

// Donor 1 gave 10,00 in row 1 and donor 11 gave 2,50 in row 12: the range of 11 by 12 rows is
// walked through the registered index tuples only, and the rows skipped keep the bound open.
TEST_F(RuntimeControllerAggregationTest, SkipsUnregisteredRowsOfALargeRangeButKeepsTheBoundOpen) {
    neueDaten({"10,00"});
    setze(daten, id("/Spenden/Spender/Name", {1, 11, 1}, 1), "Bert");
    setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 11, 12, 1}, 1), "2,50");
    const Regeln& r = pruefe();
    const Vorlagen alle = vorlagen({"Betrag@1@1@1-11@1-12@1"});
    EXPECT_EQ(zahl(r.summe(ohne, alle)), (Zahl{"12,50", false, true}));
    EXPECT_EQ(zahl(r.minZahl(ohne, alle)), (Zahl{"2,50", false, false, true}));
    EXPECT_EQ(zahl(r.anzahlVerschiedenerWerteZahl(ohne, alle)), (Zahl{"2,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, alle)), (Zahl{"2,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlGleicherZahlen(ZABRationalNumber("2.5"), ohne, alle)),
              (Zahl{"1,00", false, true}));
    // 65,536 by 65,536 combinations twice: the count of combinations saturates instead of
    // wrapping below the count of filled instances.
    const Vorlagen riesig =
        vorlagen({"Betrag@1@1@1-65536@1-65536@1", "Betrag@1@1@1-65536@1-65536@1"});
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, riesig)), (Zahl{"4,00", false, true}));
}

// Sub-area 1 holds amounts 10,00 and 5,00. Under a set level mask a range counts as complete
// only where the index knows which instances to expect: here every donation of donor 1.
TEST_F(RuntimeControllerAggregationTest, UnderALevelMaskTheIndexMustKnowTheExpectedInstances) {
    neueDaten({"10,00", "5,00"});
    Regeln& r = pruefe();
    const Vorlagen zeilen = vorlagen({"Betrag@1@1@1@1-2@1"});
    const Vorlagen weiter = vorlagen({"Betrag@1@1@1@1-5@1"});
    const Vorlagen bereiche = vorlagen({"Betrag@1-3@1@1@1-2@1"});
    const Zahl alle{"15,00"};
    const Zahl mehr{"15,00", false, true};
    const Zahl unbestimmt{"0,00", true};
    // Without the mask, ranges beyond the data only open the upper bound.
    EXPECT_EQ(zahl(r.summe(ohne, zeilen)), alle);
    EXPECT_EQ(zahl(r.summe(ohne, weiter)), mehr);
    EXPECT_EQ(zahl(r.summe(ohne, bereiche)), mehr);
    EXPECT_EQ(zahl(r.anzahlInstanzen("Spenden", 1)), (Zahl{"1,00", false, true}));
    EXPECT_EQ(zahl(r.anzahlInstanzen("Spenden", 2)), (Zahl{"0,00", false, true}));
    EXPECT_EQ(zahl(r.maxUsb()), (Zahl{"1,00", false, true}));

    LevelMask maske;
    r.volleEbenenMaske(maske);
    r.setEbenenMaske(maske);
    for (const ZABRationalNumber& z :
         {r.summe(ohne, zeilen), r.maxZahl(ohne, zeilen), r.anzahlBelegt(ohne, zeilen),
          r.anzahlBelegteZeilen(
              ohne, {{parseIdentifierTemplate("/Spenden/Spender/Zuwendung@1@1@1@1-2"), zeilen}}),
          r.ersterWertZahl(ohne, bereiche), r.anzahlInstanzen("Spenden", 1), r.maxUsb()}) {
        EXPECT_EQ(zahl(z), unbestimmt);
    }
    // Aggregations that ask for no completeness, and counts of equal values, read on.
    EXPECT_EQ(zahl(r.ersterWertZahl(ohne, zeilen)), (Zahl{"10,00"}));
    EXPECT_EQ(zahl(r.anzahlGleicherZahlen(ZABRationalNumber("5"), ohne, zeilen)), (Zahl{"1,00"}));

    FieldInstanceIndex& index = lauf.pruefung->getFeldInstanzIndex();
    index.registerPathInstance("Betrag", RtInternalIdentifier("Betrag", {1, 1, 0, 1}, 1));
    EXPECT_EQ(zahl(r.summe(ohne, zeilen)), alle);
    EXPECT_EQ(zahl(r.anzahlBelegt(ohne, zeilen)), (Zahl{"2,00"}));
    EXPECT_EQ(zahl(r.summe(ohne, weiter)), mehr);
    // Sub-areas beyond the data are known to be absent only for a marked field.
    EXPECT_EQ(zahl(r.summe(ohne, bereiche)), unbestimmt);
    index.markField("Betrag");
    EXPECT_EQ(zahl(r.summe(ohne, bereiche)), mehr);
    // An expected instance named by its row, not for every row, leaves the range incomplete.
    index.registerPathInstance("Betrag", RtInternalIdentifier("Betrag", {1, 1, 2, 1}, 1));
    EXPECT_EQ(zahl(r.summe(ohne, zeilen)), unbestimmt);
}

}  // namespace
}  // namespace talvekrules_42_0::test
