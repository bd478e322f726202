/*
 * Puts questions about which data instances exist, are filled, leave gaps or repeat to a rule
 * controller, and checks its three-valued answers: true, false or undetermined. A test first sets
 * data, then calls pruefe() to get the rules object, and then passes it a state and parsed
 * templates. The templates name the instances, with the state filling in their open positions. The
 * row comparison keeps its results in sets and a flag that the caller owns, so these must be
 * passed on from call to call and start fresh for each new run. Tests that need other metadata
 * build it themselves and read the rules through a small helper that checks on construction.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../metadata/Musterdaten.h"
#include "RegelnTestbasis.h"
#include "rules/api/formats/ZahlParameter.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/templates/TemplateParser.h"

namespace talvekrules_42_0::test {
namespace {

using Vorlagen = std::vector<IdentifierTemplate>;

using RuntimeControllerExistenzTest = RuntimeControllerTest;

// Donor names stand in rows 1 and 2; rows 3 to 5 are empty; amount row 2 failed its check.
TEST_F(RuntimeControllerExistenzTest, TellsFilledFromEmptyInstances) {
    const Regeln& r = pruefe();
    const IterationState ohne;
    const Vorlagen gefuellt = parseIdentifierTemplates({"SpenderName@1@1@1-2@1"});
    const Vorlagen leer = parseIdentifierTemplates({"SpenderName@1@1@3-5@1"});
    const Vorlagen gemischt = parseIdentifierTemplates({"SpenderName@1@1@1-5@1"});
    // Four instances spread over two templates, of which only row 1 is filled. This is the case
    // that tells "one" from "more than one".
    const Vorlagen einzeln =
        parseIdentifierTemplates({"SpenderName@1@1@1@1", "SpenderName@1@1@3-5@1"});

    // The same field gives true for rows 1 to 2 and false for rows 1 to 5, since rows 3 to 5 are
    // empty. An empty template list has nothing that could be absent and counts as true.
    EXPECT_EQ(r.alleVorhanden(ohne, gefuellt), ValidWahr);
    EXPECT_EQ(r.alleVorhanden(ohne, gemischt), ValidFalsch);
    EXPECT_EQ(r.alleVorhanden(ohne, {}), ValidWahr);
    EXPECT_EQ(r.einerBelegt(ohne, gemischt), ValidWahr);
    EXPECT_EQ(r.einerBelegt(ohne, leer), ValidFalsch);
    EXPECT_FALSE(r.keinerBelegt(ohne, gemischt));
    EXPECT_TRUE(r.keinerBelegt(ohne, leer));
    // A statement about absence is at most undetermined.
    EXPECT_EQ(r.alleLeer(ohne, leer), ValidUnbestimmt);
    EXPECT_EQ(r.alleLeer(ohne, gemischt), ValidFalsch);
    // One empty row among filled ones would prove the statement, but it rests on absence and so
    // stays undetermined. Without any empty row it is plainly false.
    EXPECT_EQ(r.einerLeer(ohne, gemischt), ValidUnbestimmt);
    EXPECT_EQ(r.einerLeer(ohne, gefuellt), ValidFalsch);
    EXPECT_EQ(r.mehrAlsEinerBelegt(ohne, gemischt), ValidWahr);
    EXPECT_EQ(r.mehrAlsEinerBelegt(ohne, einzeln), ValidFalsch);
    // The three outcomes follow the number of filled rows: none gives undetermined, one gives
    // false, two give true. Only the last is proved by values that are there.
    EXPECT_EQ(r.keinerOderMehrereBelegt(ohne, leer), ValidUnbestimmt);
    EXPECT_EQ(r.keinerOderMehrereBelegt(ohne, einzeln), ValidFalsch);
    EXPECT_EQ(r.keinerOderMehrereBelegt(ohne, gemischt), ValidWahr);
    // Rows 1 and 2 are filled and 3 to 5 empty, so the rows are mixed, but the empty half of that
    // finding holds the verdict at undetermined.
    EXPECT_EQ(r.belegungGemischt(ohne, gemischt), ValidUnbestimmt);
    EXPECT_EQ(r.belegungGemischt(ohne, gefuellt), ValidFalsch);
    // The faulty amount is skipped, the two filled ones agree.
    EXPECT_EQ(r.belegungGemischt(ohne, parseIdentifierTemplates({"Betrag@1@1@1@1-3@1"})),
              ValidFalsch);
    // The faulty row 2 that the previous check passed over counts against completeness here: an
    // amount that failed its check is not present.
    EXPECT_EQ(r.alleVorhanden(ohne, parseIdentifierTemplates({"Betrag@1@1@1@1-3@1"})), ValidFalsch);
}

TEST_F(RuntimeControllerExistenzTest, AnUncertainTemplateMakesPositiveStatementsUndetermined) {
    const Regeln& r = pruefe();
    const IdentifierTemplate offen = parseIdentifierTemplate("SpenderName@1@1@1-2@1");
    const IterationFilter alle = [](const IterationState&) { return true; };
    // Rebuilds the parsed template part by part, because the filter can only be handed over at
    // construction here. The template receives the address of the filter, so alle has to outlive
    // each use of unsicher.
    const IdentifierTemplate unsicher(std::string(offen.getName()), offen.getUsbLayerSpec(),
                                      std::vector<LayerSpec>(offen.getLayerSpecs()),
                                      offen.getSemanticIndexTemplate(), true,
                                      std::string(offen.getAttribut()), &alle);
    const Vorlagen vorlage{unsicher};
    // Rows 1 and 2 are both filled, and without the filter the same rows give true in the test
    // above. The filter alone lowers these answers to undetermined.
    EXPECT_EQ(r.alleVorhanden(IterationState(), vorlage), ValidUnbestimmt);
    EXPECT_EQ(r.einerBelegt(IterationState(), vorlage), ValidUnbestimmt);
    EXPECT_EQ(r.mehrAlsEinerBelegt(IterationState(), vorlage), ValidUnbestimmt);
}

TEST_F(RuntimeControllerExistenzTest, JudgesSingleValuesByTheirFlags) {
    // An undetermined value is neither surely filled nor surely empty, so both questions answer
    // false for it. An uncertain one is not filled either, but leaves emptiness undetermined. The
    // two functions are therefore not negations of each other.
    EXPECT_EQ(RuntimeController::sicherGefuellt(ZABString("a", false, false)), ValidWahr);
    EXPECT_EQ(RuntimeController::sicherGefuellt(ZABString::UNCERTAIN), ValidFalsch);
    EXPECT_EQ(RuntimeController::sicherGefuellt(ZABString::UNDETERMINED), ValidFalsch);
    EXPECT_EQ(RuntimeController::sicherLeer(ZABString::UNCERTAIN), ValidUnbestimmt);
    EXPECT_EQ(RuntimeController::sicherLeer(ZABString::UNDETERMINED), ValidFalsch);
    EXPECT_EQ(RuntimeController::sicherLeer(ZABString("", false, false)), ValidWahr);
    EXPECT_EQ(RuntimeController::sicherLeer(ZABString("a", false, false)), ValidFalsch);
}

TEST_F(RuntimeControllerExistenzTest, FindsPathInstancesAndTheirGaps) {
    // Held as a non-const reference because the end of the test installs a level mask, which
    // changes the answers of the same object.
    Regeln& r = pruefe();
    struct Fall {
        const char* pfad;
        int index, usb;
        ValidType erwartet;
    };
    // A zero leaves that coordinate open: index 0 with sub-area 1 asks for any repetition there,
    // index 1 with sub-area 0 for repetition 1 in any sub-area. The sample has one instance, so a
    // 2 in either place finds nothing.
    for (const Fall& f : {Fall{"Spenden", 0, 0, ValidWahr}, Fall{"Fehlt", 0, 0, ValidFalsch},
                          Fall{"Spenden", 0, 1, ValidWahr}, Fall{"Spenden", 0, 2, ValidFalsch},
                          Fall{"Spenden", 1, 1, ValidWahr}, Fall{"Spenden", 2, 1, ValidFalsch},
                          Fall{"Spenden", 1, 2, ValidFalsch}, Fall{"Spenden", 1, 0, ValidWahr},
                          Fall{"Spenden", 2, 0, ValidFalsch}}) {
        SCOPED_TRACE(std::string(f.pfad) + " " + std::to_string(f.index) + " " +
                     std::to_string(f.usb));
        EXPECT_EQ(r.existiertPfadInstanz(f.pfad, f.index, f.usb), f.erwartet);
        // The opposite question is derived from the same table. A found instance makes it false,
        // while a missing one yields only undetermined, as nothing proves absence.
        EXPECT_EQ(r.pfadInstanzFehlt(f.pfad, f.index, f.usb),
                  f.erwartet == ValidFalsch ? ValidUnbestimmt : ValidFalsch);
    }
    // The sample's groups do not repeat, so their repetitions are always 1 to n.
    EXPECT_EQ(r.indizesLueckenhaft("Spenden", 1), ValidFalsch);
    // An unknown path has no instances and hence no gap between them. The same goes for sub-area 2
    // below, where the sample has no /Spenden.
    EXPECT_EQ(r.indizesLueckenhaft("Fehlt", 1), ValidFalsch);
    EXPECT_EQ(r.indizesLueckenhaft("Spenden", 2), ValidFalsch);
    EXPECT_EQ(r.usbNummernLueckenhaft("Spenden"), ValidFalsch);

    // With the level mask set, the completeness checks answer elsewhere.
    LevelMask maske;
    // The mask is filled by the controller first and only then installed; the order matters
    // because setEbenenMaske() takes what the variable holds at that point.
    r.volleEbenenMaske(maske);
    r.setEbenenMaske(maske);
    // Repetition 2 in sub-area 1 is missing and gave undetermined in the loop above. With the mask
    // in place the same question answers false.
    EXPECT_EQ(r.pfadInstanzFehlt("Spenden", 2, 1), ValidFalsch);
}

TEST_F(RuntimeControllerExistenzTest, SeesGapsInTheDatasOwnSubAreaNumbers) {
    // The data numbers its sub-areas 1 and 3.
    setze(daten, id("/Spenden/Nummer", {1, 1}, 3), "2");
    // These entries have to be in the data before pruefe() is called, as the controller is asked
    // about the data it was run over.
    setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 3), "Dora Probe");
    const Regeln& r = pruefe();
    // The data's sub-area 3 is reached as number 2, which the base data alone does not have. Hence
    // existence is asked with the index's own count, while the gap check below looks at the
    // numbers the data carries. If this failed, the next verdict would say nothing about gaps.
    ASSERT_TRUE(r.existiertPfadInstanz("Spenden", 0, 2) == ValidWahr);
    EXPECT_EQ(r.usbNummernLueckenhaft("Spenden"), ValidUnbestimmt);  // numbers 1 and 3
    EXPECT_EQ(r.usbNummernLueckenhaft("Fehlt"), ValidFalsch);
}

TEST_F(RuntimeControllerExistenzTest, ChecksThatRowsAreFilledFromTheTop) {
    const Vorlagen spender = parseIdentifierTemplates({"SpenderName@1@1@1-5@1"});
    const Vorlagen aktuelle = parseIdentifierTemplates({"SpenderName@e@e@e@1"});
    {
        // The block limits this reference to the first data set. Further down the data is replaced
        // and checked again, and the old reference must not be used for it.
        const Regeln& r = pruefe();
        EXPECT_EQ(r.zeilenLueckenlos(IterationState(), spender), ValidUnbestimmt);  // rows 1, 2
        EXPECT_EQ(
            r.zeilenLueckenlos(IterationState(), parseIdentifierTemplates({"Betrag@1@1@1@1-3@1"})),
            ValidFalsch);  // a faulty amount
        // Row 2 is filled and so is row 1 above it, so nothing is out of order.
        EXPECT_EQ(r.zeilenNichtAufsteigend(IterationState({1, 1, 2}, ""), aktuelle), ValidFalsch);
    }
    // Starts from empty data, since the base data would keep row 2 filled. Rows 1 and 3 are set
    // next, which leaves the gap at row 2.
    daten = DatenImpl();
    setze(daten, id("/Spenden/Nummer", {1, 1}, 1), "1");
    setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 1), "Anna Beispiel");
    setze(daten, id("/Spenden/Spender/Name", {1, 3, 1}, 1), "Carla Probe");
    const Regeln& r = pruefe();
    EXPECT_EQ(r.zeilenLueckenlos(IterationState(), spender), ValidFalsch);  // rows 1 and 3
    // Only a filled row below an empty one is reported. Row 1 has no row above it, row 3 is filled
    // while row 2 is empty, and row 2 is empty itself; so the answers are false, undetermined and
    // false.
    EXPECT_EQ(r.zeilenNichtAufsteigend(IterationState({1, 1, 1}, ""), aktuelle), ValidFalsch);
    EXPECT_EQ(r.zeilenNichtAufsteigend(IterationState({1, 1, 3}, ""), aktuelle), ValidUnbestimmt);
    EXPECT_EQ(r.zeilenNichtAufsteigend(IterationState({1, 1, 2}, ""), aktuelle), ValidFalsch);
    // This form takes the bare positions instead of a state. Row 2 has no name and row 3 has
    // "Carla Probe".
    EXPECT_TRUE(r.alleErstenLeer({1, 1, 2}, aktuelle));
    EXPECT_FALSE(r.alleErstenLeer({1, 1, 3}, aktuelle));
    // The template needs a third position for the donor row, but the state has only two. That is
    // reported by an exception and not taken for an empty row.
    EXPECT_THROW(r.zeilenNichtAufsteigend(IterationState({1, 1}, ""), aktuelle), std::out_of_range);
}

TEST_F(RuntimeControllerExistenzTest, FindsDuplicateValuesAndComparesFirstTexts) {
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 3}, 1), "2023-01-01");
    // Amount row 4 repeats the 10,00 of row 1. A range up to 4 therefore contains a pair, while a
    // range up to 3 holds 10,00, a faulty amount and 5,25, with no two equal.
    setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 4, 1}, 1), "10,00");
    const Regeln& r = pruefe();
    const IterationState ohne;
    EXPECT_EQ(r.doppelteWerte(ohne, parseIdentifierTemplates({"Betrag@1@1@1@1-4@1"})), ValidWahr);
    EXPECT_EQ(r.doppelteWerte(ohne, parseIdentifierTemplates({"Betrag@1@1@1@1-3@1"})), ValidFalsch);
    // Rows 3 to 5 are all empty, yet empty rows are not duplicates of each other.
    EXPECT_EQ(r.doppelteWerte(ohne, parseIdentifierTemplates({"SpenderName@1@1@1-5@1"})),
              ValidFalsch);
    // The same instance named by two templates is compared with itself and counts as a duplicate.
    // Instances are not merged before the comparison, so a rule must not list one twice by
    // mistake.
    EXPECT_EQ(r.doppelteWerte(
                  ohne, parseIdentifierTemplates({"SpenderName@1@1@1@1", "SpenderName@1@1@1@1"})),
              ValidWahr);
    // An empty list is an error here, in contrast to alleVorhanden(), which answers true for it.
    EXPECT_THROW(r.doppelteWerte(ohne, {}), std::runtime_error);

    EXPECT_EQ(r.ersteTexte(ohne, parseIdentifierTemplates({"Anschrift@1@1@2@3", "Anschrift@1@1@2@2",
                                                           "Anschrift@1@1@1@3"})),
              (std::vector<std::string>{"2023-01-01", "2023"}));
    // "2023-01-01" and "2023" agree in their first four characters. Against the first address line
    // of donor 1 they differ, and a single text has nothing to differ from.
    EXPECT_EQ(r.ersteVierZeichenAbweichend(
                  ohne, parseIdentifierTemplates({"Anschrift@1@1@2@3", "Anschrift@1@1@1@3"})),
              ValidFalsch);
    EXPECT_EQ(r.ersteVierZeichenAbweichend(
                  ohne, parseIdentifierTemplates({"Anschrift@1@1@2@3", "Anschrift@1@1@1@1"})),
              ValidWahr);
    EXPECT_EQ(r.ersteVierZeichenAbweichend(ohne, parseIdentifierTemplates({"Anschrift@1@1@2@3"})),
              ValidFalsch);
}

// Address lines of more digits than a number holds read as invalid numbers, once led by a
// number field; such a number equals no value, the amount 10,00 and its own twin included.
TEST_F(RuntimeControllerExistenzTest, ANumberTooLongToHoldIsNoDuplicate) {
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 2}, 1), "123456789012345678901");
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 3}, 1), "123456789012345678901");
    const Regeln& r = pruefe();
    const IterationState ohne;
    // The amount leads the list, so the address lines are read as numbers too. Both become invalid
    // numbers, and two invalid numbers are not equal, although their digits are the same.
    EXPECT_EQ(r.doppelteWerte(
                  ohne, parseIdentifierTemplates({"Betrag@1@1@1@1@1", "Anschrift@1@1@2@2-3"})),
              ValidFalsch);
    // Without the leading amount the same two lines are compared as texts, and as texts they are
    // equal.
    EXPECT_EQ(r.doppelteWerte(ohne, parseIdentifierTemplates({"Anschrift@1@1@2@2-3"})), ValidWahr);
    // The two 10,00 stand on either side of the invalid numbers. They must still be found as a
    // pair, so an invalid number may not disturb the comparison of the valid ones.
    EXPECT_EQ(
        r.doppelteWerte(ohne, parseIdentifierTemplates(
                                  {"Betrag@1@1@1@1@1", "Anschrift@1@1@2@2-3", "Betrag@1@1@1@1@1"})),
        ValidWahr);
}

/// Donor rows in sub-area 1 of form 1: 1 and 2 equal, 3 and 4 equal but for an address empty on
/// both, 5 alone, 6 empty, 7 with a name only where 1 has an address too.
void setzeSpenderZeilen(DatenImpl& daten) {
    daten = DatenImpl();
    setze(daten, id("/Spenden/Nummer", {1, 1}, 1), "1");
    // Both arrays are read at zeile - 1 and need one entry for each of the seven rows. A nullptr
    // leaves the field unset, which is how a row gets its empty fields.
    const char* namen[] = {"Anna", "Anna", "Bert", "Bert", "Carla", nullptr, "Anna"};
    const char* anschriften[] = {"Hof 1", "Hof 1", nullptr, nullptr, "Weg 2", nullptr, nullptr};
    for (int zeile = 1; zeile <= 7; ++zeile) {
        if (const char* name = namen[zeile - 1]) {
            setze(daten, id("/Spenden/Spender/Name", {1, zeile, 1}, 1), name);
        }
        if (const char* anschrift = anschriften[zeile - 1]) {
            setze(daten, id("/Spenden/Spender/Anschrift", {1, zeile, 1}, 1), anschrift);
        }
    }
}

// Read at zeile - 1 as well. Rows 3 and 4 are only undetermined because their match rests on two
// missing addresses. Row 7 shares the name "Anna" with rows 1 and 2 but lacks their address, so it
// equals neither.
constexpr ValidType kSpenderZeilenDoppelt[] = {
    ValidWahr, ValidWahr, ValidUnbestimmt, ValidUnbestimmt, ValidFalsch, ValidFalsch, ValidFalsch};

TEST_F(RuntimeControllerExistenzTest, FindsDuplicateRowsOncePerRun) {
    setzeSpenderZeilen(daten);
    const Regeln& r = pruefe();
    const Vorlagen zeilen = parseIdentifierTemplates({"SpenderName@e@e@e@e", "Anschrift@e@e@e@e"});
    // Owned by the caller and filled by the first call: one set for surely equal rows, one for
    // those that are undetermined. Later calls only look the current row up.
    RuntimeController::Zeilenmenge gleiche;
    RuntimeController::Zeilenmenge unbestimmte;
    int berechnet = 0;
    for (int zeile = 1; zeile <= 7; ++zeile) {
        SCOPED_TRACE(zeile);
        // Level 2 is the donor row, the third entry of the state after sub-area and form. It is
        // the level along which rows are compared with each other.
        EXPECT_EQ(r.zeileDoppelt(IterationState({1, 1, zeile, 1}, ""), zeilen, {2}, gleiche,
                                 unbestimmte, berechnet, -1),
                  kSpenderZeilenDoppelt[zeile - 1]);
        // The lowest bit of the flag marks the sets as computed and has to be set from the first
        // call on.
        EXPECT_EQ(berechnet & 1, 1);
    }
    EXPECT_EQ(gleiche.size(), 2U);
    EXPECT_EQ(unbestimmte.size(), 2U);
    // Once computed, the caller's sets answer.
    gleiche.clear();
    // Row 1 was a sure duplicate before the set was cleared. It now gives false, which shows that
    // the flag keeps the rows from being compared again.
    EXPECT_EQ(r.zeileDoppelt(IterationState({1, 1, 1, 1}, ""), zeilen, {2}, gleiche, unbestimmte,
                             berechnet, -1),
              ValidFalsch);
    // A level outside the state is a fault of the rule code; the run stays uncomputed.
    int neu = 0;
    for (const int ebene : {0, 4}) {
        EXPECT_THROW(r.zeileDoppelt(IterationState({1, 1, 1, 1}, ""), zeilen, {ebene}, gleiche,
                                    unbestimmte, neu, -1),
                     std::runtime_error)
            << ebene;
    }
    EXPECT_EQ(neu, 0);
}

// Rows whose fields the templates take from form 1 while the state stands in form 2: the walk
// over the rows skips every prefix the index never registered, unless the semantic position
// names the form's level as the wildcard level of that test.
TEST_F(RuntimeControllerExistenzTest, TheSemanticPositionIsTheWildcardLevelOfTheRowWalk) {
    setzeSpenderZeilen(daten);
    const Regeln& r = pruefe();
    const Vorlagen zeilen = parseIdentifierTemplates({"SpenderName@e@1@e@e", "Anschrift@e@1@e@e"});
    struct Fall {
        int semantischePosition;
        bool alleZeilen;
    };
    // Position 0 opens the form's level and gives the full table. With -1 no level is opened and
    // with 1 a different one, so each row answers false.
    for (const Fall f : {Fall{0, true}, Fall{-1, false}, Fall{1, false}}) {
        SCOPED_TRACE(f.semantischePosition);
        // Sets and flag are new for each case. Carried over, they would answer the second case
        // with the rows found in the first.
        RuntimeController::Zeilenmenge gleiche;
        RuntimeController::Zeilenmenge unbestimmte;
        int berechnet = 0;
        for (int zeile = 1; zeile <= 7; ++zeile) {
            const ValidType erwartet =
                f.alleZeilen ? kSpenderZeilenDoppelt[zeile - 1] : ValidFalsch;
            EXPECT_EQ(r.zeileDoppelt(IterationState({1, 2, zeile, 1}, ""), zeilen, {2}, gleiche,
                                     unbestimmte, berechnet, f.semantischePosition),
                      erwartet)
                << zeile;
        }
    }
}

// The sample's donors are keyed by name, in the single instance of /Spenden.
TEST_F(RuntimeControllerExistenzTest, ResolvesTheKeysOfANestedGroup) {
    const Regeln& r = pruefe();
    // A default-built template, passed because the call wants one; the path and the key in the
    // state are enough to find the donor.
    const IdentifierTemplate leer;
    const std::pair<const char*, int> faelle[] = {
        {"Anna Beispiel", 1}, {"Bert Muster", 2}, {"Carla", INDEX_NULL}};
    for (const auto& [name, wiederholung] : faelle) {
        // The state has no positions, only the key. "Anna Beispiel" leads to repetition 1 and
        // "Bert Muster" to 2, while a name no donor has gives INDEX_NULL and no exception.
        EXPECT_EQ(r.loeseSemantischenIndex("Spenden/Spender", INDEX_SEMANTISCH,
                                           IterationState({}, name), leer),
                  wiederholung)
            << name;
    }
}

/// A data set checked over the sample's fields in other groups, read through a controller.
struct GeprueftUeber : Regellauf<Regeln> {
    // The check runs within the constructor, so ergebnis and regeln can be read as soon as the
    // object exists.
    GeprueftUeber(IMetaDataValidierung* meta, DatenImpl& daten) { pruefe(meta, daten); }
};

// Two forms of /Spenden, in up to three sub-areas numbered by the data alone.
TEST(RuntimeControllerLueckenTest, SeesGapsInFormsAndSubAreaNumbers) {
    // Built once for all cases, since only the data changes between them. It has to outlive the
    // controllers in the loop, which work with its metadata.
    const Musterpruefung muster(nummerierteFormulare());
    struct Fall {
        std::vector<std::pair<int, int>> formulareUndUsb;
        ValidType formulareUsb1, formulareUsb2, usbNummern;
    };
    // Case one has forms 1 and 2 in sub-area 1 but only form 2 in sub-area 2, so the gap lies
    // there. Case two lacks form 1 in its only sub-area. Case three has form 1 in both sub-areas,
    // but the data numbers them 1 and 3.
    const Fall faelle[] = {
        {{{1, 1}, {2, 1}, {2, 2}}, ValidFalsch, ValidUnbestimmt, ValidFalsch},
        {{{2, 1}}, ValidUnbestimmt, ValidFalsch, ValidFalsch},
        {{{1, 1}, {1, 3}}, ValidFalsch, ValidFalsch, ValidUnbestimmt},
    };
    for (const Fall& f : faelle) {
        DatenImpl daten;
        for (const auto& [formular, usb] : f.formulareUndUsb) {
            setze(daten, id("/Spenden/Spender/Name", {formular, 1, 1}, usb), "Anna Beispiel");
        }
        const GeprueftUeber geprueft(muster.meta(), daten);
        // Faulty entries are not counted as filled, so the verdicts below are worth reading only
        // if the check found nothing.
        ASSERT_TRUE(geprueft.ergebnis.getEintraege().empty());
        const Regeln& r = *geprueft.regeln;
        SCOPED_TRACE(::testing::PrintToString(f.formulareUndUsb));
        // The index numbers the sub-areas densely, in the order it meets them.
        EXPECT_EQ(r.indizesLueckenhaft("Spenden", 1), f.formulareUsb1);
        EXPECT_EQ(r.indizesLueckenhaft("Spenden", 2), f.formulareUsb2);
        EXPECT_EQ(r.usbNummernLueckenhaft("Spenden"), f.usbNummern);
        // Around a group that repeats, the path alone names no instance.
        EXPECT_EQ(
            r.loeseSemantischenIndex("Spenden/Spender", INDEX_SEMANTISCH,
                                     IterationState({}, "Anna Beispiel"), IdentifierTemplate()),
            INDEX_NULL);
    }
}

// Amounts that may be zero, with up to two decimals: rows are equal by the value of their
// numbers, however many zeros a value carries.
TEST(RuntimeControllerZeilenTest, ComparesTheNumbersOfRowsByValue) {
    Musterrecords records;
    GeneratedFeldRecord& feld = records.feld("/Spenden/Spender/Zuwendung/Betrag");
    // Works on a copy, so that the loosened limits do not reach others who use the same
    // parameters.
    ZahlParameter betragMitNull = *static_cast<const ZahlParameter*>(feld.formatParameter);
    betragMitNull.NullErlaubt = 1;
    betragMitNull.Nachkommastellen = -1;
    betragMitNull.MaxNachkommastellen = 2;
    betragMitNull.MinLaengeFeld = 1;
    betragMitNull.MinWert = "";
    // The record now points to a local variable, which must live until the checks are done. It is
    // set before the metadata is built from the records.
    feld.formatParameter = &betragMitNull;
    const ITableCache cache(musterverfahren::tabellen());
    // Declared after the cache and so destroyed before it, as the metadata is given the cache's
    // address. The pointer taken next belongs to root.
    const std::unique_ptr<MetaDatenartVZApp> root = records.baue(&cache);
    IMetaDataValidierung* meta = root->getValidierung();
    meta->setZeichensatz(
        musterverfahren::erzeugeMetadaten(cache)->getValidierung()->getZeichensatz());

    DatenImpl daten;
    setze(daten, id("/Spenden/Nummer", {1, 1}, 1), "1");
    setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 1), "Anna");
    // Three pairs of equal value in different spelling: 0 and 0,00, then 5,00 and 5, then 0,5 and
    // 0,50. Each row has exactly one twin, so a comparison by text would find none.
    const char* betraege[] = {"0", "0,00", "5,00", "5", "0,5", "0,50"};
    for (int zuwendung = 1; zuwendung <= 6; ++zuwendung) {
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, zuwendung, 1}, 1),
              betraege[zuwendung - 1]);
    }
    const GeprueftUeber geprueft(meta, daten);
    // Each spelling has to pass the loosened format first; an amount that failed its check would
    // not take part as a number.
    ASSERT_EQ(meldungen(geprueft.ergebnis), std::multiset<Meldung>());

    const Vorlagen zeile = parseIdentifierTemplates({"Betrag@e@e@e@e@e"});
    RuntimeController::Zeilenmenge gleiche;
    RuntimeController::Zeilenmenge unbestimmte;
    int berechnet = 0;
    for (int zuwendung = 1; zuwendung <= 6; ++zuwendung) {
        // The amount is one level deeper than the donor, so the state has five entries and the
        // compared level is 3, where zuwendung stands.
        EXPECT_EQ(geprueft.regeln->zeileDoppelt(IterationState({1, 1, 1, zuwendung, 1}, ""), zeile,
                                                {3}, gleiche, unbestimmte, berechnet, -1),
                  ValidWahr)
            << betraege[zuwendung - 1];
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
