/*
 * Checks how the rule controller compares filled instances with literal lists, with other groups
 * of instances, with patterns, types and categories, and by operator code. The fixture adds data
 * to the base data before pruefe() is called, and the tests then question the resulting rules
 * object through templates or identifiers. Group questions first collect values as numbers or
 * texts, along with whether the reading succeeded and whether it was certain, and derive the
 * verdict from these. A question and its opposite may both be false, because empty and faulty
 * instances support neither. Collected values can also be passed in directly, and then the caller
 * supplies those flags.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

#include "RegelnTestbasis.h"
#include "rules/model/identifiers/templates/TemplateParser.h"
#include "rules/model/index/FieldInstanceIndex.h"

namespace talvekrules_42_0::test {
namespace {

using Vorlagen = std::vector<IdentifierTemplate>;
using Zahlen = RuntimeController::Zahlenmenge;
using Texte = RuntimeController::Texte;

// The templates built below receive the address of this filter. It stands at namespace scope so
// that it outlives those that unsicher() returns.
const IterationFilter kAlle = [](const IterationState&) { return true; };

/// The template with a filter, so its instances cannot all be known.
IdentifierTemplate unsicher(const char* text) {
    // Takes the parsed template apart and builds it again with the filter added; name, positions
    // and attribute stay the same, so that only the certainty differs.
    const IdentifierTemplate t = parseIdentifierTemplate(text);
    return IdentifierTemplate(
        std::string(t.getName()), t.getUsbLayerSpec(), std::vector<LayerSpec>(t.getLayerSpecs()),
        t.getSemanticIndexTemplate(), true, std::string(t.getAttribut()), &kAlle);
}

// The order of the flags differs from the constructor's: here "may be larger" and "may be smaller"
// come first and "undetermined" last, while the constructor takes "undetermined" first. zahl("20",
// false, false, true) is therefore undetermined.
ZABRationalNumber zahl(const char* text, bool groesser = false, bool kleiner = false,
                       bool unbestimmt = false) {
    return ZABRationalNumber(RationalNumber(std::string(text)), unbestimmt, groesser, kleiner,
                             false);
}

ZABString text(const char* t, bool unsicher = false, bool unbestimmt = false) {
    return ZABString(t, unsicher, unbestimmt);
}

/// The base data, where donor 1 gave 10,00, a faulty 12,5 and 5,25, with donor 2's 3,00 and 5,25
/// and a club with an account and a Land.
class RuntimeControllerMengenTest : public RuntimeControllerTest {
protected:
    // Runs after the base fixture's constructor, so these values are added to its data, and before
    // the body of any test, so that pruefe() sees them.
    RuntimeControllerMengenTest() {
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 1, 1}, 1), "3,00");
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 2, 1}, 1), "5,25");
        setze(daten, id("/Verein/Konto", {1, 1}), "DE81271828180012345678");
        setze(daten, id("/Verein/Land", {1, 1}), "BY");
    }

    // The groups the tests combine: 10,00 alone, 10,00 with 5,25, and the three rows of donor 1
    // with the faulty 12,5 between them. The faulty row is what sets mitFehler apart from
    // zehnUndFuenf.
    const Vorlagen zehn = parseIdentifierTemplates({"Betrag@1@1@1@1@1"});
    const Vorlagen zehnUndFuenf =
        parseIdentifierTemplates({"Betrag@1@1@1@1@1", "Betrag@1@1@1@3@1"});
    const Vorlagen mitFehler = parseIdentifierTemplates({"Betrag@1@1@1@1-3@1"});
    const Vorlagen zweiter = parseIdentifierTemplates({"Betrag@1@1@2@1-2@1"});  // 3,00 and 5,25
    const Vorlagen zweiterOffen =
        parseIdentifierTemplates({"Betrag@1@1@2@1-12@1"});  // narrowed to rows 1-3
    // Rows 3 and 4 of donor 2 have no amounts, so this group names instances without a single
    // value. That is not the same as a group without templates.
    const Vorlagen zweiterLeer = parseIdentifierTemplates({"Betrag@1@1@2@3-4@1"});
    const Vorlagen zweiterUnsicher{unsicher("Betrag@1@1@2@1-2@1")};
    const IterationState ohne;
};

TEST_F(RuntimeControllerMengenTest, TestsSingleNumbersAgainstLiteralLists) {
    const Regeln& r = pruefe();
    const RtInternalIdentifier mitglieder = feld("Mitglieder", {1, 1});  // 12
    const RtInternalIdentifier zehnEuro = feld("Betrag", {1, 1, 1, 1}, 1);
    // Donor 1 has three amounts, so row 4 is empty, while row 2 is present but faulty. Neither may
    // count as "not in the list".
    const RtInternalIdentifier leer = feld("Betrag", {1, 1, 4, 1}, 1);
    const RtInternalIdentifier fehlerhaft = feld("Betrag", {1, 1, 2, 1}, 1);
    struct Fall {
        const char* name;
        RtInternalIdentifier id;
        Zahlen liste;
        ValidType in, nichtIn;
    };
    // A list element that is merely possibly equal never proves membership, but it spoils the
    // opposite: 12 against a 12 that may be larger is false for "in" and undetermined for "not
    // in". An undetermined element outweighs an uncertain one, even if it comes later, and makes
    // both false. An empty list contains nothing, so "not in" is true.
    const Fall faelle[] = {
        {"in the list", mitglieder, {zahl("12"), zahl("7")}, ValidWahr, ValidFalsch},
        {"equal but may be larger", mitglieder, {zahl("12", true)}, ValidFalsch, ValidUnbestimmt},
        {"not in the list", mitglieder, {zahl("5"), zahl("7")}, ValidFalsch, ValidWahr},
        {"an element may be smaller",
         mitglieder,
         {zahl("5"), zahl("7", false, true)},
         ValidFalsch,
         ValidUnbestimmt},
        {"an element undetermined",
         mitglieder,
         {zahl("5", true), zahl("20", false, false, true)},
         ValidFalsch,
         ValidFalsch},
        {"empty list", mitglieder, {}, ValidFalsch, ValidWahr},
        {"read by value, not by the format", zehnEuro, {zahl("10")}, ValidWahr, ValidFalsch},
        {"empty instance", leer, {zahl("0"), zahl("7")}, ValidFalsch, ValidFalsch},
        {"faulty instance", fehlerhaft, {zahl("0"), zahl("12.5")}, ValidFalsch, ValidFalsch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both questions are asked of each case because neither follows from the other; for an
        // empty or faulty instance both are false.
        EXPECT_EQ(r.zahlInListe(f.id, f.liste), f.in);
        EXPECT_EQ(r.zahlNichtInListe(f.id, f.liste), f.nichtIn);
    }
    // The template forms read the instance the template names for the state.
    const IdentifierTemplate zeile = parseIdentifierTemplate("Betrag@1@1@1@e@1");
    // List values may be written with a point although the data has a comma. The state {1, 1, 1,
    // 3, 1} leads to amount row 3 with 5,25, which is listed; amount row 1 with 10,00 is not.
    const Zahlen liste{zahl("5.25")};
    EXPECT_EQ(r.zahlInListe(IterationState({1, 1, 1, 3, 1}, ""), zeile, liste), ValidWahr);
    EXPECT_EQ(r.zahlNichtInListe(IterationState({1, 1, 1, 1, 1}, ""), zeile, liste), ValidWahr);
}

TEST_F(RuntimeControllerMengenTest, TestsSingleTextsAgainstLiteralLists) {
    const Regeln& r = pruefe();
    const RtInternalIdentifier name = feld("VereinName", {1, 1});  // Turnverein Musterstadt
    const char* tv = "Turnverein Musterstadt";
    struct Fall {
        const char* name;
        RtInternalIdentifier id;
        RuntimeController::Textmenge liste;
        ValidType in, nichtIn;
    };
    // A match is true even if the listed text is marked uncertain, unlike with numbers. Without a
    // match the first flagged element in the order of the set decides: an uncertain "B" before an
    // undetermined "Z" gives undetermined, whereas the empty undetermined text sorts before "C"
    // and gives false.
    const Fall faelle[] = {
        {"in the list", name, {text(tv), text("B")}, ValidWahr, ValidFalsch},
        {"in the list, marked uncertain", name, {text(tv, true)}, ValidWahr, ValidFalsch},
        {"not in the list", name, {text("B"), text("C")}, ValidFalsch, ValidWahr},
        // The empty text of the undetermined element comes first.
        {"an element undetermined",
         name,
         {text("B"), text("C", true), ZABString::UNDETERMINED},
         ValidFalsch,
         ValidFalsch},
        {"an element uncertain", name, {text("B"), text("C", true)}, ValidFalsch, ValidUnbestimmt},
        {"the first flagged element decides",
         name,
         {text("B", true), text("Z", false, true)},
         ValidFalsch,
         ValidUnbestimmt},
        {"empty instance",
         feld("Rechtsform", {1, 1}),
         {ZABString::UNCERTAIN, text("EV")},
         ValidFalsch,
         ValidFalsch},
        {"faulty instance", feld("Gemeinnuetzig", {1, 1}), {text("Ja")}, ValidFalsch, ValidFalsch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(r.textInListe(f.id, f.liste), f.in);
        EXPECT_EQ(r.textNichtInListe(f.id, f.liste), f.nichtIn);
    }
    const IdentifierTemplate anschrift = parseIdentifierTemplate("Anschrift@1@1@1@e");
    const IterationState zeile3({1, 1, 1, 3}, "");
    EXPECT_EQ(r.textInListe(zeile3, anschrift, {text("2023")}), ValidWahr);
    EXPECT_EQ(r.textNichtInListe(zeile3, anschrift, {text("2023")}), ValidFalsch);
}

TEST_F(RuntimeControllerMengenTest, MakesNumbersOfTextsOnlyWhenAsked) {
    // "5" and "5,0" have the same value and become one element, which leaves 5 and 7. With the
    // flag off the result is empty, so callers can ask for the number set without knowing the kind
    // of comparison.
    const Zahlen zahlen = RuntimeController::zahlenMenge({"5", "5,0", "7"}, true);
    ASSERT_EQ(zahlen.size(), 2U);
    EXPECT_TRUE(*zahlen.begin() == zahl("5"));
    EXPECT_TRUE(RuntimeController::zahlenMenge({"5"}, false).empty());
}

TEST_F(RuntimeControllerMengenTest, CollectsTheValuesOfAGroup) {
    // Not const, since the test later installs level masks and marks a field in the index; the
    // order of these steps determines the results.
    Regeln& r = pruefe();
    struct Fall {
        const char* name;
        Vorlagen b;
        bool gelesen, unsicher;
        Texte texte;
    };
    // A group can be read and still be uncertain: empty rows, a narrowed range or a filter leave
    // open whether more values exist. A faulty row is different, as it makes the reading itself
    // fail.
    const Fall faelle[] = {
        {"empty group", {}, true, false, {}},
        {"filled rows", zweiter, true, false, {"3,00", "5,25"}},
        {"a narrowed level", zweiterOffen, true, true, {"3,00", "5,25"}},
        {"empty rows", zweiterLeer, true, true, {}},
        {"an uncertain template", zweiterUnsicher, true, true, {"3,00", "5,25"}},
        {"a faulty row", mitFehler, false, false, {"10,00"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Texte texte;
        // Starts as true so that a certain group passes only if the call itself sets the flag to
        // false.
        bool unsicherB = true;
        EXPECT_EQ(r.sammleTexteGeprueft(ohne, f.b, texte, unsicherB), f.gelesen);
        // After a failed reading nothing is promised about the two outputs, so they are compared
        // only for groups that were read.
        if (f.gelesen) {
            EXPECT_EQ(unsicherB, f.unsicher);
            EXPECT_EQ(texte, f.texte);
        }
    }
    // Within the registered data, skipping what is empty or faulty; only an uncertain template
    // makes the collection uncertain.
    Texte texte;
    // The return value means something else here than above: it tells whether the collection is
    // uncertain, not whether it was read. The faulty row in mitFehler is skipped and does not show
    // in it.
    EXPECT_FALSE(r.sammleTexte(ohne, mitFehler, texte));
    EXPECT_FALSE(r.sammleTexte(ohne, zweiterOffen, texte));
    // The calls add to the same collection without clearing it. The first brings 10,00 and 5,25,
    // the second 3,00 and 5,25 again, which is kept once.
    EXPECT_EQ(texte, (Texte{"10,00", "5,25", "3,00"}));
    EXPECT_TRUE(r.sammleTexte(ohne, zweiterUnsicher, texte));

    // With the level mask set, a sub-area range is read only over a field the index marked.
    const Vorlagen alleBereiche = parseIdentifierTemplates({"Betrag@1-3@1@2@1-2@1"});
    bool unsicherB = false;
    Texte ohneMaske;
    // Read without a mask first, to have the values and the certainty that the later calls are
    // measured against.
    EXPECT_TRUE(r.sammleTexteGeprueft(ohne, alleBereiche, ohneMaske, unsicherB));
    EXPECT_TRUE(unsicherB);  // sub-areas 2 and 3 were cut off
    LevelMask maske;
    // Fills the mask before it is installed. From here on the calls on r are governed by it, so
    // the reading without a mask had to come before.
    r.volleEbenenMaske(maske);
    r.setEbenenMaske(maske);
    Texte mitMaske;
    // The same templates now fail because nothing has marked Betrag in the index yet. As the
    // failure also holds for the group in the place of A, the next question gives false and not
    // undetermined.
    EXPECT_FALSE(r.sammleTexteGeprueft(ohne, alleBereiche, mitMaske, unsicherB));
    EXPECT_EQ(r.keinWertInListe(ohne, alleBereiche, {"7"}), ValidFalsch);  // A alike
    // An uncertain template makes B uncertain before its values are read.
    EXPECT_FALSE(
        r.sammleTexteGeprueft(ohne, {unsicher("Betrag@1-3@1@2@1-2@1")}, mitMaske, unsicherB));
    EXPECT_TRUE(unsicherB);
    // Marking the field is all that changes. The reading then succeeds under the mask and yields
    // the same texts as without it.
    r.getFieldInstanceIndex()->markField("Betrag");
    EXPECT_TRUE(r.sammleTexteGeprueft(ohne, alleBereiche, mitMaske, unsicherB));
    EXPECT_EQ(mitMaske, ohneMaske);
    // 7 is not among 3,00 and 5,25, which would make the statement true, but the sub-areas cut off
    // from the range leave it undetermined.
    EXPECT_EQ(r.keinWertInListe(ohne, alleBereiche, {"7"}), ValidUnbestimmt);
    // A mask that leaves the row level out keeps its range as it stands.
    r.setEbenenMaske({true, true, true, false, true});
    // The false entry in the mask stands at the amount row, the fourth position. The range 1 to 12
    // is therefore not narrowed to the registered rows; the values found are the same, as the
    // additional rows are empty.
    Texte ungewaehlt;
    EXPECT_TRUE(r.sammleTexteGeprueft(ohne, zweiterOffen, ungewaehlt, unsicherB));
    EXPECT_TRUE(unsicherB);  // rows 3 to 12 are empty
    EXPECT_EQ(ungewaehlt, (Texte{"3,00", "5,25"}));
}

// Verdicts of A against the group B, and of A against literal lists.
TEST_F(RuntimeControllerMengenTest, ComparesTheValuesOfTwoGroups) {
    const Regeln& r = pruefe();
    // Three questions for each pair: A and B share no value, they share one, or A has a value
    // outside B. The last is not the negation of the second, since a group can have one value
    // inside and one outside.
    struct Fall {
        const char* name;
        Vorlagen a, b;
        ValidType kein, gemeinsam, ausserhalb;
    };
    // A group that is not fully known weakens what it would otherwise prove. 10,00 is not in the
    // narrowed B, so "no shared value" drops from true to undetermined. With a faulty row in B,
    // the shared 5,25 still proves a common value, but 3,00 can no longer be called outside and
    // gives false.
    const Fall faelle[] = {
        {"disjoint", zehn, zweiter, ValidWahr, ValidFalsch, ValidWahr},
        {"one value shared", zehnUndFuenf, zweiter, ValidFalsch, ValidWahr, ValidWahr},
        {"A inside B", parseIdentifierTemplates({"Betrag@1@1@1@3@1"}), zweiter, ValidFalsch,
         ValidWahr, ValidFalsch},
        {"B narrowed", zehn, zweiterOffen, ValidUnbestimmt, ValidFalsch, ValidUnbestimmt},
        {"B uncertain", zehnUndFuenf, zweiterUnsicher, ValidFalsch, ValidUnbestimmt,
         ValidUnbestimmt},
        {"A uncertain",
         {unsicher("Betrag@1@1@2@1-2@1")},
         zehnUndFuenf,
         ValidFalsch,
         ValidUnbestimmt,
         ValidUnbestimmt},
        {"B with a faulty row", zweiter, mitFehler, ValidFalsch, ValidWahr, ValidFalsch},
        {"A with a faulty row", mitFehler, zweiter, ValidFalsch, ValidWahr, ValidWahr},
        {"B empty", zehn, {}, ValidWahr, ValidFalsch, ValidWahr},
        {"A without values", zweiterLeer, zweiter, ValidUnbestimmt, ValidFalsch, ValidFalsch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(r.keinGemeinsamerWert(ohne, f.a, f.b), f.kein);
        EXPECT_EQ(r.gemeinsamerWert(ohne, f.a, f.b), f.gemeinsam);
        EXPECT_EQ(r.wertAusserhalbDerGruppe(ohne, f.a, f.b), f.ausserhalb);
    }
    // The forms over values collected beforehand: B's failure and uncertainty as given.
    const Zahlen fuenf = RuntimeController::zahlenMenge({"5,25"}, true);
    // Before that last flag come B's uncertainty and then B's failure. 10,00 is not 5,25, so the
    // groups are disjoint and only the flags can lower the verdict: failure gives false,
    // uncertainty gives undetermined.
    EXPECT_EQ(r.keinGemeinsamerWert(ohne, zehn, fuenf, {"5,25"}, false, true, true), ValidFalsch);
    EXPECT_EQ(r.keinGemeinsamerWert(ohne, zehn, fuenf, {"5,25"}, true, false, true),
              ValidUnbestimmt);
    // 5,25 is in both groups, yet an uncertain B lowers even this hit to undetermined. The form
    // takes no flag for failure.
    EXPECT_EQ(r.gemeinsamerWert(ohne, zehnUndFuenf, fuenf, {"5,25"}, true, true), ValidUnbestimmt);
    EXPECT_EQ(r.wertAusserhalbDerGruppe(ohne, zehn, fuenf, {"5,25"}, false, true, true),
              ValidFalsch);
    // With neither flag set, 10,00 lies surely outside the single value 5,25.
    EXPECT_EQ(r.wertAusserhalbDerGruppe(ohne, zehn, fuenf, {"5,25"}, false, false, true),
              ValidWahr);
}

TEST_F(RuntimeControllerMengenTest, ReadsGroupsAsNumbersWhenTheFirstFieldIsANumber) {
    const Regeln& r = pruefe();
    const Vorlagen anschrift =
        parseIdentifierTemplates({"Anschrift@1@1@1@1-3"});  // ABCDE, äöü, 2023
    struct Fall {
        const char* name;
        Vorlagen a;
        Texte liste;
        ValidType kein, ein, einNicht;
    };
    // With an empty list no value is listed, so "none" and "one not listed" are both true. In the
    // last case the amount leads, so "2023" is compared as a number: it is found, and 10,00
    // remains as the value outside the list.
    const Fall faelle[] = {
        {"one text listed", anschrift, {"2023"}, ValidFalsch, ValidWahr, ValidWahr},
        {"every text listed",
         anschrift,
         {"ABCDE", "\u00e4\u00f6\u00fc", "2023"},
         ValidFalsch,
         ValidWahr,
         ValidFalsch},
        {"none listed", anschrift, {"X"}, ValidWahr, ValidFalsch, ValidWahr},
        {"empty list", anschrift, {}, ValidWahr, ValidFalsch, ValidWahr},
        // 10,00 equals 10 by value; as texts they would differ.
        {"numbers by value", zehnUndFuenf, {"10"}, ValidFalsch, ValidWahr, ValidWahr},
        {"every number listed", zehnUndFuenf, {"10", "5.25"}, ValidFalsch, ValidWahr, ValidFalsch},
        {"a text group led by a number",
         parseIdentifierTemplates({"Betrag@1@1@1@1@1", "Anschrift@1@1@1@3"}),
         {"2023"},
         ValidFalsch,
         ValidWahr,
         ValidWahr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(r.keinWertInListe(ohne, f.a, f.liste), f.kein);
        EXPECT_EQ(r.einWertInListe(ohne, f.a, f.liste), f.ein);
        EXPECT_EQ(r.einWertNichtInListe(ohne, f.a, f.liste), f.einNicht);
    }
    // Compared as texts, equal numbers are different values.
    EXPECT_EQ(r.einWertInMengen(ohne, parseIdentifierTemplates({"Anschrift@1@1@1@3"}),
                                RuntimeController::zahlenMenge({"2023"}, true), {"2023.0"}, false),
              ValidFalsch);
    // These forms get the kind of comparison as an argument and do not look at a first template.
    // An empty A is thus allowed: none of its values is in the sets, and none is outside.
    EXPECT_EQ(r.keinWertInMengen(ohne, {}, {}, {}, false), ValidWahr);
    EXPECT_EQ(r.einWertNichtInMengen(ohne, {}, {}, {"X"}, false), ValidFalsch);

    // Where the kind of comparison comes from A's first template, A must not be empty.
    EXPECT_THROW(r.keinGemeinsamerWert(ohne, {}, zweiter), std::runtime_error);
    EXPECT_THROW(r.gemeinsamerWert(ohne, {}, zweiter), std::runtime_error);
    EXPECT_THROW(r.keinWertInListe(ohne, {}, {"1"}), std::runtime_error);
    EXPECT_THROW(r.einWertInListe(ohne, {}, {"1"}), std::runtime_error);
    EXPECT_THROW(r.einWertNichtInListe(ohne, {}, {"1"}), std::runtime_error);
    // An A without filled instances answers before that.
    EXPECT_EQ(r.wertAusserhalbDerGruppe(ohne, {}, zweiter), ValidFalsch);
}

// A text of more digits than a number holds reads as an invalid number, which equals no value:
// sets ordered by value must not take it for their first element.
TEST_F(RuntimeControllerMengenTest, ANumberTooLongToHoldEqualsNoValue) {
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 2}, 1), "99999999999999999999999");
    const Regeln& r = pruefe();
    const RtInternalIdentifier lang = feld("Anschrift", {1, 2, 2}, 1);
    ASSERT_EQ(r.instanzStatus(lang, false), 0);
    EXPECT_EQ(r.zahlInListe(lang, {zahl("5"), zahl("7")}), ValidFalsch);
    // The address line is filled and its number equals neither 5 nor 7, so "not in the list" is
    // true. An unreadable number is thus not treated like an empty or faulty instance, for which
    // this would be false.
    EXPECT_EQ(r.zahlNichtInListe(lang, {zahl("5"), zahl("7")}), ValidWahr);

    std::vector<std::int64_t> werte;
    // The overlong negative number would come first in an ascending order if it were kept. The set
    // holds only 5 and 7, in that order, so a search cannot mistake it for an element.
    for (const ZABRationalNumber& z :
         RuntimeController::zahlenMenge({"-99999999999999999999", "5", "7"}, true)) {
        werte.push_back(z.toInteger());
    }
    EXPECT_EQ(werte, (std::vector<std::int64_t>{5, 7}));

    // Led by a number field, the group reads its text field as numbers too: 10 and the long one.
    const Vorlagen a = parseIdentifierTemplates({"Betrag@1@1@1@1@1", "Anschrift@1@1@2@2"});
    EXPECT_EQ(r.einWertInListe(ohne, a, {"7"}), ValidFalsch);
    EXPECT_EQ(r.keinWertInListe(ohne, a, {"7"}), ValidWahr);
    // 10 is listed, so the value outside the list can only be the overlong one. It counts as a
    // value of the group even though it equals nothing.
    EXPECT_EQ(r.einWertNichtInListe(ohne, a, {"10", "7"}), ValidWahr);
}

TEST_F(RuntimeControllerMengenTest, TellsSingleValuesInsideFromOutsideTheSets) {
    const Regeln& r = pruefe();
    const Zahlen zahlen = RuntimeController::zahlenMenge({"10"}, true);
    const Texte texte{"10,00"};
    // The last argument selects the set that is searched. 10,00 is found in the numbers by value,
    // but not when the empty text set is selected, where only its exact text would match.
    EXPECT_TRUE(r.wertInMengen(feld("Betrag", {1, 1, 1, 1}, 1), zahlen, {}, true));
    EXPECT_FALSE(r.wertInMengen(feld("Betrag", {1, 1, 1, 1}, 1), zahlen, {}, false));
    EXPECT_TRUE(r.wertInMengen(feld("Betrag", {1, 1, 1, 1}, 1), {}, texte, false));
    EXPECT_TRUE(r.wertNichtInMengen(feld("Betrag", {1, 1, 3, 1}, 1), zahlen, texte, true));
    // One faulty and one empty amount. Both questions are false for them, so a caller must not
    // replace one with the negation of the other.
    for (const RtInternalIdentifier& nichtGefuellt :
         {feld("Betrag", {1, 1, 2, 1}, 1), feld("Betrag", {1, 1, 4, 1}, 1)}) {
        EXPECT_FALSE(r.wertInMengen(nichtGefuellt, zahlen, texte, true));
        EXPECT_FALSE(r.wertNichtInMengen(nichtGefuellt, zahlen, texte, true));
    }
}

TEST(RuntimeControllerVergleiche, ComparesByOperatorCode) {
    using boost::gregorian::date;
    using boost::posix_time::ptime;
    const ZABDate tag(ptime(date(2025, 3, 15)), false, false);
    // The same day as tag, but marked uncertain; only the flag can make the comparisons with it
    // differ.
    const ZABDate unsichererTag(ptime(date(2025, 3, 15)), true, false);
    const ZABDate spaeter(ptime(date(2025, 4, 1)), false, false);
    EXPECT_EQ(RuntimeController::vergleiche(3, tag, tag), ValidWahr);
    // Code 3 holds for equal values. The time points agree, but as one of them is uncertain the
    // result is undetermined.
    EXPECT_EQ(RuntimeController::vergleiche(3, tag, unsichererTag), ValidUnbestimmt);
    EXPECT_EQ(RuntimeController::vergleiche(2, tag, spaeter), ValidWahr);
    EXPECT_EQ(RuntimeController::vergleiche(0, tag, spaeter), ValidFalsch);
    EXPECT_EQ(RuntimeController::vergleiche(3, ZABDate::UNDETERMINED, tag), ValidFalsch);
    // Undetermined, yet with its time point: the flag alone decides.
    EXPECT_EQ(RuntimeController::vergleiche(3, ZABDate(tag.getTime(), false, true), tag),
              ValidFalsch);
    // The code is checked before the flags are.
    EXPECT_THROW(RuntimeController::vergleiche(9, ZABDate(tag.getTime(), false, true), tag),
                 std::runtime_error);

    // Equal in value, but the left side may be larger, so equality remains undetermined. Under
    // code 0 the larger number has to stand on the left, as with 12 and 10.
    EXPECT_EQ(RuntimeController::vergleiche(3, zahl("3", true), zahl("3")), ValidUnbestimmt);
    EXPECT_EQ(RuntimeController::vergleiche(0, zahl("12"), zahl("10")), ValidWahr);
    EXPECT_EQ(RuntimeController::vergleiche(8, zahl("20"), zahl("10")), ValidFalsch);
    EXPECT_THROW(RuntimeController::vergleiche(7, zahl("1"), zahl("1")), std::runtime_error);

    struct TextFall {
        int code;
        ZABString a;
        std::string b;
        ValidType erwartet;
    };
    // A flagged text gives false even for equal contents, where dates and numbers marked uncertain
    // give undetermined. An empty text gives false too, also under code 1, although it differs
    // from "B".
    const TextFall faelle[] = {
        {3, text("A"), "A", ValidWahr},
        {1, text("A"), "B", ValidWahr},
        {3, text("A", true), "A", ValidFalsch},
        {3, text("A", false, true), "A", ValidFalsch},
        {1, text(""), "B", ValidFalsch},
        {0, text(""), "B", ValidFalsch},  // an empty operand never raises the code's error
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.a.getText() + " " + std::to_string(f.code) + " " + f.b);
        // Each case runs through three overloads: value against plain text, plain text against
        // value, and value against value. The operands may be swapped because the expected results
        // do not depend on their order.
        EXPECT_EQ(RuntimeController::vergleiche(f.code, f.a, f.b), f.erwartet);
        EXPECT_EQ(RuntimeController::vergleiche(f.code, f.b, f.a), f.erwartet);
        EXPECT_EQ(
            RuntimeController::vergleiche(f.code, f.a, ZABString(std::string(f.b), false, false)),
            f.erwartet);
    }
    EXPECT_EQ(RuntimeController::vergleiche(3, std::string("A"), std::string("A")), ValidWahr);
    // Texts have no order comparison, so code 2, which is valid for dates, throws as soon as both
    // operands are filled.
    EXPECT_THROW(RuntimeController::vergleiche(2, std::string("A"), std::string("B")),
                 std::runtime_error);
    EXPECT_THROW(RuntimeController::vergleiche(10, text("A"), text("B")), std::runtime_error);
}

TEST(RuntimeControllerVergleiche, MatchesWholeTextsAgainstPatterns) {
    struct Fall {
        int code;
        ZABString wert;
        ValidType erwartet;
    };
    // The whole text has to match: "a12" contains digits but fails under code 3. Code 12 asks for
    // the opposite, yet ZABString::UNCERTAIN gives false under both, so the codes are not plain
    // negations.
    const Fall faelle[] = {
        {3, text("12"), ValidWahr},
        {3, text("1a"), ValidFalsch},
        {3, text("a12"), ValidFalsch},
        {12, text("12"), ValidFalsch},
        {12, text("1a"), ValidWahr},
        {3, ZABString::UNCERTAIN, ValidFalsch},
        {12, ZABString::UNCERTAIN, ValidFalsch},
        {3, text("12", true, true), ValidWahr},  // the flags are not looked at
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert.getText() + " " + std::to_string(f.code));
        EXPECT_EQ(RuntimeController::passtZuMuster(f.code, f.wert, "[0-9]+"), f.erwartet);
    }
    // The bracket is not closed. A pattern that cannot be read ends in an exception instead of
    // counting as a text that does not match.
    EXPECT_THROW(RuntimeController::passtZuMuster(3, text("1"), "[0-9"), std::runtime_error);
}

TEST_F(RuntimeControllerMengenTest, ChecksValuesAsPredefinedTypes) {
    const Regeln& r = pruefe();
    struct Fall {
        const char* vorlage;
        const char* typ;
        ValidType gueltig, ungueltig;
    };
    // The account is a valid IBAN and therefore an invalid BIC. An empty or faulty field is
    // neither valid nor invalid, so a rule built on either question stays silent about it.
    const Fall faelle[] = {
        {"Konto@-2@1@1", "IBAN", ValidWahr, ValidFalsch},
        {"Konto@-2@1@1", "BIC", ValidFalsch, ValidWahr},
        {"VereinName@-2@1@1", "IBAN", ValidFalsch, ValidWahr},
        {"Rechtsform@-2@1@1", "IBAN", ValidFalsch, ValidFalsch},     // empty
        {"Gemeinnuetzig@-2@1@1", "IBAN", ValidFalsch, ValidFalsch},  // faulty
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.vorlage) + " " + f.typ);
        const IdentifierTemplate t = parseIdentifierTemplate(f.vorlage);
        EXPECT_EQ(r.vordefinierterTypGueltig(ohne, t, f.typ), f.gueltig);
        EXPECT_EQ(r.vordefinierterTypUngueltig(ohne, t, f.typ), f.ungueltig);
    }
    // Type names are matched with their case. "iban" is unknown and throws, although the account
    // itself would pass as "IBAN".
    EXPECT_THROW(r.vordefinierterTypGueltig(ohne, parseIdentifierTemplate("Konto@-2@1@1"), "iban"),
                 std::runtime_error);
}

TEST_F(RuntimeControllerMengenTest, TestsEnumerationValuesAgainstTheirCategories) {
    const Regeln& r = pruefe();
    const Vorlagen land = parseIdentifierTemplates({"Land@-2@1@1"});  // BY, in the south
    // BY belongs to the category "Süd", so "not in the categories" is false for it and true for
    // "Nord".
    EXPECT_EQ(r.nichtInKategorien(ohne, land, {text("S\u00fcd")}), ValidFalsch);
    EXPECT_EQ(r.nichtInKategorien(ohne, land, {text("Nord")}), ValidWahr);
    // One value per category column: two values for the one column match no row.
    EXPECT_EQ(r.nichtInKategorien(ohne, land, {text("Nord"), text("S\u00fcd")}), ValidWahr);
    // "Nord" without the flag gives true. Marked uncertain it gives false, as does an empty
    // category, so the statement needs categories that are surely known.
    EXPECT_EQ(r.nichtInKategorien(ohne, land, {text("Nord", true)}), ValidFalsch);
    EXPECT_EQ(r.nichtInKategorien(ohne, land, {text("")}), ValidFalsch);
    EXPECT_EQ(
        r.nichtInKategorien(ohne, parseIdentifierTemplates({"Rechtsform@-2@1@1"}), {text("Nord")}),
        ValidFalsch);  // empty

    // Written with try and catch because the message is compared word for word as well, which
    // EXPECT_THROW does not do. ADD_FAILURE reports the case in which nothing is thrown.
    try {
        r.nichtInKategorien(ohne, {}, {text("Nord")});
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
    try {
        r.nichtInKategorien(ohne, parseIdentifierTemplates({"Mitglieder@-2@1@1"}), {text("Nord")});
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // Mitglieder holds a number, not an enumeration value. The message must name the field in
        // quotes so that the faulty rule can be found; the rest of the wording is left open.
        EXPECT_NE(std::string(e.what()).find("'Mitglieder'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
