/*
 * Tests field metadata: values answered from the records, bounds and form lines derived from the
 * enclosing groups, and operations such as validating, converting and transforming a value. Most
 * tests read fields of the fixture's sample root. Where a field needs another format or other
 * records, the test edits a Musterrecords, builds its own root from it and fetches the field from
 * there. Field pointers and references belong to their root, so each such test keeps the root
 * alive while it uses them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Abfragen.h"
#include "Musterdaten.h"
#include "rules/api/formats/StringParameter.h"
#include "rules/api/formats/VordefiniertParameter.h"
#include "rules/evaluation/values/ValidType.h"
#include "rules/metadata/entity/SchluesselNichtDefiniertException.h"
#include "rules/metadata/feld/FormalUngueltigException.h"
#include "support/verifiers/BeispielDefdaten.h"

namespace talvekrules_42_0::test {
namespace {

using Liste = std::vector<long>;

// Builds display settings from key and value pairs. A key that is not listed is never set, so the
// field under test falls back on its default behaviour.
DarstellungsInformation darstellung(
    std::initializer_list<std::pair<const char*, const char*>> werte) {
    DarstellungsInformation info;
    for (const auto& [key, value] : werte) {
        info.setWert(key, value);
    }
    return info;
}

class MetaFeldTest : public ::testing::Test {
protected:
    /// A root whose field /Verein/Konto has the predefined type of parameter.
    std::unique_ptr<MetaDatenartVZApp> mitKontoTyp(const VordefiniertParameter& parameter) {
        // The record keeps only the address, so callers declare the parameter before the root and
        // let it outlive the root.
        geaendert.feld("/Verein/Konto").formatParameter = &parameter;
        return geaendert.baue(&muster.cache());
    }

    // Separate from muster, so a changed field type does not reach the sample fields referenced
    // below.
    Musterrecords geaendert;
    // Must precede the two references, whose initializers look up fields in it.
    Musterdaten muster;
    const MetaFeld& betrag = muster.feld("/Spenden/Spender/Zuwendung/Betrag");
    const MetaFeld& vereinName = muster.feld("/Verein/Name");
};

TEST_F(MetaFeldTest, AnswersItsRecord) {
    EXPECT_EQ(betrag.getSchluessel().size(), 48u);
    EXPECT_EQ(betrag.getName(), "Betrag");
    EXPECT_EQ(wert<std::string>(betrag, MetaFeld::KEY_Name), "Betrag");
    EXPECT_EQ(wert<std::string>(betrag, MetaFeld::KEY_UniqueName), "Betrag");
    EXPECT_EQ(wert<long>(betrag, MetaFeld::KEY_MaxZeile), 1);
    EXPECT_EQ(wert<int>(betrag, MetaFeld::KEY_ValidierungNr), 24);
    EXPECT_EQ(wert<char>(betrag, MetaFeld::KEY_DezimalTrenner), ',');
    EXPECT_EQ(wert<Liste>(betrag, MetaFeld::KEY_SbKzRepetition1), Liste{1});
    // A field without a repetition in its record leaves the key empty and does not return an empty
    // list.
    EXPECT_TRUE(muster.feld("/Verein/Konto").getWert(MetaFeld::KEY_SbKzRepetition1).empty());
    EXPECT_EQ(wert<std::string>(betrag, MetaFeld::KEY_Feldtyp), "GeldBetragMitCent");
    EXPECT_TRUE(wert<bool>(vereinName, MetaFeld::KEY_Pflichtfeld));
    EXPECT_FALSE(wert<bool>(vereinName, MetaFeld::KEY_VordruckPflichtfeld));
    EXPECT_FALSE(wert<bool>(betrag, MetaFeld::KEY_Pflichtfeld));
    EXPECT_TRUE(wert<bool>(muster.feld("/Spenden/Spender/Name"), MetaFeld::KEY_IndexField));
    // Asked without a target, the assignment key gives an empty value. The lookup with a target
    // goes through getWertParams.
    EXPECT_TRUE(betrag.getWert("WertZuordnung").empty());
    // This key can be read although getSchluessel does not list it, so the published set is not a
    // complete list of what getWert accepts.
    EXPECT_NO_THROW(betrag.getWert(MetaFeld::KEY_Zusatzpruefung));
    EXPECT_EQ(betrag.getSchluessel().count(MetaFeld::KEY_Zusatzpruefung), 0u);
    EXPECT_THROW(betrag.getWert("Unbekannt"), SchluesselNichtDefiniertException);
}

// The mandatory flag is true as soon as one entry of the line list is non-zero. Thus {0, 0} gives
// false, {0, 2} gives true, and an absent list gives false.
TEST_F(MetaFeldTest, MandatoryListsCountOnlyNonZeroLines) {
    Musterrecords records;
    const std::uint32_t nullen[] = {0, 0};
    const std::uint32_t zweite[] = {0, 2};
    auto& record = records.feld("/Verein/Gruendung");
    const auto pflicht = [&](const std::uint32_t* zeilen, std::uint64_t anzahl) {
        record.pflichtfeld = zeilen;
        record.anzahlPflichtfeld = anzahl;
        // The temporary root lives until the end of this full expression, long enough for the flag
        // to be read and returned by value.
        return wert<bool>(*records.baue(&muster.cache())->getFeldNachPfad("/Verein/Gruendung"),
                          MetaFeld::KEY_Pflichtfeld);
    };
    EXPECT_FALSE(pflicht(nullen, 2));
    EXPECT_TRUE(pflicht(zweite, 2));
    EXPECT_FALSE(pflicht(nullptr, 0));
}

// The list has one bound per level from the top group down, and the field's own line limit comes
// last. Betrag gives 1 for Spenden, 99 for Spender, 12 for Zuwendung and 1 for itself; Anschrift
// sits directly under Spender and may have 3 lines.
TEST_F(MetaFeldTest, IndexBoundsFollowTheEnclosingGroups) {
    EXPECT_EQ(wert<Liste>(betrag, MetaFeld::KEY_MaxIndices), (Liste{1, 99, 12, 1}));
    EXPECT_EQ(wert<Liste>(muster.feld("/Spenden/Spender/Anschrift"), MetaFeld::KEY_MaxIndices),
              (Liste{1, 99, 3}));
    EXPECT_EQ(wert<Liste>(vereinName, MetaFeld::KEY_MaxIndices), (Liste{1, 1}));
    EXPECT_EQ(betrag.getOberstenContainer(), &muster.container("/Spenden"));
}

// The lookup takes one index per level, counted from 1, plus the value of the index field, which
// stays empty for a field that has none. A query that does not fit gives an empty entry and does
// not throw.
TEST_F(MetaFeldTest, LooksUpFormLinesByIndices) {
    using Eintrag = IMetaFeld::SbKzEintrag;
    EXPECT_EQ(betrag.getSbKzEintrag({1, 1, 1, 1}, ""), (Eintrag{"10", "Erste Zuwendung"}));
    EXPECT_EQ(betrag.getSbKz({1, 7, 2, 1}, ""), "Zweite Zuwendung");  // every donor shares them
    const std::vector<std::pair<Liste, std::string>> leer = {
        {{1, 1, 3, 1}, ""},   // no entry
        {{1, 1, 2}, ""},      // one index too few
        {{1, 0, 1, 1}, ""},   // index 0
        {{1, 1, 13, 1}, ""},  // beyond MaxIndex
        {{1, 1, 1, 1}, "X"},  // a value without index field
    };
    // The failure text shows the number of indices and the value, which helps to tell the cases
    // apart.
    for (const auto& [indizes, value] : leer) {
        EXPECT_EQ(betrag.getSbKz(indizes, value), "") << indizes.size() << value;
    }
    // Misses return a reference to one shared empty entry, even from different fields, so equal
    // addresses are expected here.
    EXPECT_EQ(&betrag.getSbKzEintrag({1, 1, 3, 1}, ""), &vereinName.getSbKzEintrag({1}, ""));
    EXPECT_EQ(wert<const IMetaFeld*>(betrag, MetaFeld::KEY_IndexFieldRequired4SbKzQuery), nullptr);
}

TEST_F(MetaFeldTest, AnIndexFieldChoosesTheLineByItsValue) {
    Musterrecords records;
    // The donation's level takes the position of Art's value instead of its index.
    const GeneratedSbKzRecord zeilen[] = {{{1, 1, 0, 0, 0}, "20", "Geld"},
                                          {{1, 2, 0, 0, 0}, "21", "Sache"}};
    auto& record = records.feld("/Spenden/Spender/Zuwendung/Betrag");
    // The record points into the local array, which is declared before the root and so outlives
    // it. The count has to match the array.
    record.sbKz = zeilen;
    record.anzahlSbKz = 2;
    record.sbKzRepetition1 = nullptr;
    record.indexFieldRequired4SbKzQuery = "/Spenden/Spender/Zuwendung/Art";
    const auto root = records.baue(&muster.cache());
    const MetaFeld& feld = *root->getFeldNachPfad("/Spenden/Spender/Zuwendung/Betrag");
    // The record names the index field by path, and the built root answers with its own field
    // object for that path.
    EXPECT_EQ(wert<const IMetaFeld*>(feld, MetaFeld::KEY_IndexFieldRequired4SbKzQuery),
              root->getFeldNachPfad("/Spenden/Spender/Zuwendung/Art"));
    // The third index, 5, plays no part. GELD is at position 1 of Art's values and selects the row
    // with 1 in second place; SACHE is at position 2 and selects the other row.
    EXPECT_EQ(feld.getSbKz({1, 1, 5, 1}, "GELD"), "Geld");
    EXPECT_EQ(feld.getSbKz({1, 1, 5, 1}, "SACHE"), "Sache");
    // A value without a matching row, or no value at all, gives an empty text, as the row cannot
    // be chosen by index instead.
    EXPECT_EQ(feld.getSbKz({1, 1, 5, 1}, "MIETE"), "");
    EXPECT_EQ(feld.getSbKz({1, 1, 5, 1}, ""), "");
}

TEST_F(MetaFeldTest, EnumerationLengthsCountCodePoints) {
    const auto& rechtsform = muster.feld("/Verein/Rechtsform");
    // Both bounds come from the enumeration's own values: EV has 2 characters and STIFTUNG has 8.
    EXPECT_EQ(wert<int>(rechtsform, MetaFeld::KEY_MinLaenge), 2);
    EXPECT_EQ(wert<int>(rechtsform, MetaFeld::KEY_MaxLaenge), 8);

    Musterrecords records;
    // The value list ends at nullptr. With A as a shortest value and BB as the longest, the bounds
    // become 1 and 2.
    const char* werte[] = {"A", "BB", "Ä", nullptr};
    const EnumerationParameter parameter{"", werte, nullptr, nullptr, nullptr, ""};
    records.feld("/Verein/Rechtsform").formatParameter = &parameter;
    const auto root = records.baue(&muster.cache());
    const auto& feld = *root->getFeldNachPfad("/Verein/Rechtsform");
    EXPECT_EQ(wert<int>(feld, MetaFeld::KEY_MinLaenge), 1);
    EXPECT_EQ(wert<int>(feld, MetaFeld::KEY_MaxLaenge), 2);
}

TEST_F(MetaFeldTest, StringLengthsAndEnumerationTextsComeFromTheFormat) {
    EXPECT_EQ(wert<int>(vereinName, MetaFeld::KEY_MinLaenge), 1);
    EXPECT_EQ(wert<int>(vereinName, MetaFeld::KEY_MaxLaenge), 60);
    const auto& rechtsform = muster.feld("/Verein/Rechtsform");
    EXPECT_NE(wert<std::string>(rechtsform, MetaFeld::KEY_Fehlertext), "");
    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;
    // A field that is no enumeration still answers with a map of the expected type, only without
    // entries.
    EXPECT_TRUE(wert<Kategorien>(vereinName, MetaFeld::KEY_EnumerationCategoryValues).empty());
    // Land takes its values from a table in the cache, and they are answered like those of an
    // enumeration listed in the format.
    EXPECT_EQ(
        wert<std::vector<std::string>>(muster.feld("/Verein/Land"), MetaFeld::KEY_EnumerationWerte),
        (std::vector<std::string>{"BW", "BY", "HB", "HE", "HH", "SN"}));
}

// With a display setting, the bounds follow the shown texts: ja has 2 characters and nein has 4,
// so the minimum is 2 and the maximum 4.
TEST_F(MetaFeldTest, DisplayLengthsOfYesNoFields) {
    const auto& jaNein = muster.feld("/Verein/Gemeinnuetzig");
    const boost::any anzeige = darstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}});
    EXPECT_EQ(boost::any_cast<int>(jaNein.getWertParams(MetaFeld::KEY_MinLaenge, {anzeige})), 2);
    EXPECT_EQ(boost::any_cast<int>(jaNein.getWertParams(MetaFeld::KEY_MaxLaenge, {anzeige})), 4);
    // A text field is not affected by the setting and keeps its own limit of 60.
    EXPECT_EQ(boost::any_cast<int>(vereinName.getWertParams(MetaFeld::KEY_MaxLaenge, {anzeige})),
              60);
    // The display setting is optional, so zero or one parameter is accepted and two are refused.
    EXPECT_EQ(
        meldung([&] {
            jaNein.getWertParams(MetaFeld::KEY_MinLaenge, {anzeige, anzeige});
        }),
        "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    EXPECT_EQ(meldung([&] { jaNein.getWertParams(MetaFeld::KEY_MinLaenge, {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

// A yes field without a display value keeps its own length; date fields take the display
// pattern, a date range twice with its separator, and a yearless date shown day first gains a dot.
TEST_F(MetaFeldTest, DisplayLengthsOfDateAndYesFields) {
    // Returns minimum and maximum as a pair, so that one comparison covers both keys.
    const auto laengen = [](const MetaFeld& feld, const DarstellungsInformation& anzeige) {
        const boost::any parameter = anzeige;
        return std::make_pair(
            boost::any_cast<int>(feld.getWertParams(MetaFeld::KEY_MinLaenge, {parameter})),
            boost::any_cast<int>(feld.getWertParams(MetaFeld::KEY_MaxLaenge, {parameter})));
    };
    const auto punkt = darstellung(
        {{"DatumTrenner", "."}, {"DatumBereichTrenner", "~"}, {"DatumReihenfolge", "TMJ"}});
    const auto schraeg = darstellung(
        {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "~"}, {"DatumReihenfolge", "JMT"}});
    const auto& ja = muster.feld("/Verein/Bestaetigt");
    const auto& gruendung = muster.feld("/Verein/Gruendung");
    const auto& laufzeit = muster.feld("/Spenden/Spender/Zuwendung/Laufzeit");
    const auto& jahr = muster.feld("/Verein/Wirtschaftsjahr");
    using Paar = std::pair<int, int>;
    EXPECT_EQ(laengen(ja, DarstellungsInformation()), (Paar{1, 1}));
    EXPECT_EQ(laengen(ja, darstellung({{"WertWahr", "ja"}})), (Paar{2, 2}));
    // A full date takes 2 + 1 + 2 + 1 + 4 = 10 characters, and changing separator or order, as in
    // the next check, does not alter that.
    EXPECT_EQ(laengen(gruendung, DarstellungsInformation()), (Paar{10, 10}));
    EXPECT_EQ(laengen(gruendung, schraeg), (Paar{10, 10}));
    // Two dates without a year take 5 characters each, plus one for the range separator: 11.
    EXPECT_EQ(laengen(laufzeit, DarstellungsInformation()), (Paar{11, 11}));
    // Day first, each half can gain a closing dot, so the maximum rises to 6 + 1 + 6 = 13 while
    // the minimum stays at 11.
    EXPECT_EQ(laengen(laufzeit, punkt), (Paar{11, 13}));
    // Two full dates and their separator: 10 + 1 + 10 = 21.
    EXPECT_EQ(laengen(jahr, schraeg), (Paar{21, 21}));
    EXPECT_EQ(wert<int>(ja, MetaFeld::KEY_MaxLaenge), 1);  // without a parameter, the plain value
}

// A valid value answers true, while an invalid one is reported by an exception that quotes the
// value and the field's path, not by false.
TEST_F(MetaFeldTest, ChecksSingleValues) {
    const auto pruefe = [](const MetaFeld& feld, const std::string& value) {
        return feld.getWertParams(MetaFeld::KEY_Validierung, {value});
    };
    EXPECT_TRUE(boost::any_cast<bool>(pruefe(vereinName, "Sportverein Nord")));
    EXPECT_TRUE(
        boost::any_cast<bool>(pruefe(muster.feld("/Verein/Konto"), "DE12500105170648489890")));
    EXPECT_EQ(meldung([&] { pruefe(vereinName, "Sportverein!"); }),
              "Der Wert 'Sportverein!' ist fuer das Feld '/Verein/Name' nicht gueltig.");
    // The amount field uses a comma as its decimal separator, so a value written with a point is
    // refused.
    EXPECT_EQ(meldung([&] { pruefe(betrag, "12.5"); }),
              "Der Wert '12.5' ist fuer das Feld '/Spenden/Spender/Zuwendung/Betrag' nicht "
              "gueltig.");
    // Calling without a value gives a general internal error text, not a message about the number
    // of parameters.
    EXPECT_EQ(meldung([&] { vereinName.getWertParams(MetaFeld::KEY_Validierung, {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels "
              "MetaFeld::KEY_Validierung.");
}

// A tax number can only be checked against definition data. Without it even a meaningless text
// passes; with it the same text is refused.
TEST_F(MetaFeldTest, TaxNumbersPassWithoutDefinitionData) {
    const VordefiniertParameter steuernummer{0, 0, "Steuernummer"};
    const auto root = mitKontoTyp(steuernummer);
    const auto antwort =
        root->getFeldNachPfad("/Verein/Konto")
            ->getWertParams(MetaFeld::KEY_Validierung, {std::string("kein Format")});
    // For this type the any holds a ValidType, not a bool, so a cast to bool would throw.
    EXPECT_EQ(boost::any_cast<ValidType>(antwort), ValidWahr);
    // With definition data the check runs.
    const beispiel::DefdatenSteuernummer defdaten;
    // Converted to the interface pointer first, because an any matches exact types and would
    // otherwise hold a pointer to the concrete class.
    const IDefdatenSteuernummer* daten = &defdaten;
    EXPECT_EQ(meldung([&] {
                  root->getFeldNachPfad("/Verein/Konto")
                      ->getWertParams(MetaFeld::KEY_Validierung,
                                      {std::string("kein Format"), daten});
              }),
              "Der Wert 'kein Format' ist fuer das Feld '/Verein/Konto' nicht gueltig.");
}

TEST_F(MetaFeldTest, ATestIdentificationNumberIsValid) {
    const VordefiniertParameter idNr{0, 0, "IDNr"};
    const auto root = mitKontoTyp(idNr);
    const MetaFeld& feld = *root->getFeldNachPfad("/Verein/Konto");
    // A test number is reported under its own key, which does not make the value invalid.
    EXPECT_TRUE(boost::any_cast<bool>(
        feld.getWertParams(MetaFeld::KEY_Validierung, {std::string("07152830460")})));
    // Only the last digit, the check digit, differs from the accepted number, so being a test
    // number does not exempt a value from the check.
    EXPECT_THROW(feld.getWertParams(MetaFeld::KEY_Validierung, {std::string("07152830461")}),
                 std::runtime_error);
}

// The third argument of convert sets the direction: true turns an internal value into its display
// text, false turns a display text into the internal value.
TEST_F(MetaFeldTest, ConvertsBetweenDisplayAndInternalForm) {
    const auto& rechtsform = muster.feld("/Verein/Rechtsform");
    const auto anzeige = darstellung({{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(rechtsform.convert("EV", &anzeige, true, nullptr), "eingetragener Verein");
    EXPECT_EQ(rechtsform.convert("Stiftung", &anzeige, false, nullptr), "STIFTUNG");
    const auto& land = muster.feld("/Verein/Land");  // from the table cache
    EXPECT_EQ(land.convert("BY", &anzeige, true, nullptr), "Bayern");
    EXPECT_EQ(land.convert("Sachsen", &anzeige, false, nullptr), "SN");
    // Without display settings a plain text comes back unchanged.
    EXPECT_EQ(vereinName.convert("Sportverein Nord", nullptr, false, nullptr), "Sportverein Nord");
    // The message quotes the value with its line ending already reduced from CR LF to LF.
    const std::string fehler = meldung([&] {
        muster.feld("/Spenden/Spender/Anschrift").convert("a\r\nb", nullptr, false, nullptr);
    });
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The detail after the colon is left open and printed on failure.
    EXPECT_EQ(fehler.rfind("Der Wert 'a\nb' ist mit der gegebenen Darstellungsinformation formal "
                           "ungueltig: ",
                           0),
              0u)
        << fehler;
    EXPECT_THROW(rechtsform.convert("GMBH", &anzeige, false, nullptr), FormalUngueltigException);
}

TEST_F(MetaFeldTest, TransformsValuesIntoATargetField) {
    // Held as an interface pointer, since the parameter check looks for exactly this type inside
    // the any.
    const IMetaFeld* mitglieder = &muster.feld("/Verein/Mitglieder");
    const auto transformiere = [&](const std::vector<boost::any>& params) {
        return boost::any_cast<std::string>(
            betrag.getWertParams(MetaFeld::KEY_WertTransformation, params));
    };
    // Parameter order is value, target field, kind of conversion, a further text and a flag.
    // Rounding 12,40 down gives 12, which the target accepts.
    EXPECT_EQ(transformiere({std::string("12,40"), mitglieder, std::string("ABRUNDEN"),
                             std::string(), false}),
              "12");
    // The target checks the result, not the input: 3,00 is rounded to 3, and the error quotes 3.
    EXPECT_EQ(meldung([&] {
                  transformiere({std::string("3,00"), mitglieder, std::string("RUNDEN"),
                                 std::string(), false});
              }),
              "Der Wert '3' ist fuer das Zielfeld '/Verein/Mitglieder' nicht gueltig.");
    // One text covers both failures below, too few parameters and a second parameter that is no
    // field.
    const std::string falsch =
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
        "KonvertierungsInformation] beinhalten.";
    EXPECT_EQ(meldung([&] { transformiere({std::string("1,00"), mitglieder}); }), falsch);
    EXPECT_EQ(
        meldung([&] {
            transformiere({std::string("1,00"), 5, std::string("RUNDEN"), std::string(), false});
        }),
        falsch);
    EXPECT_EQ(meldung([&] {
                  transformiere({std::string("1,00"), mitglieder, std::string("Unsinn"),
                                 std::string(), false});
              }),
              "Die Konvertierungsart 'Unsinn' wird nicht unterstuetzt.");
    // An empty result is refused even by a target that takes empty values.
    const IMetaFeld* anschrift = &muster.feld("/Spenden/Spender/Anschrift");
    // Establishes that the target itself accepts an empty value, so the refusal that follows must
    // come from the transformation.
    ASSERT_TRUE(boost::any_cast<bool>(
        anschrift->getWertParams(MetaFeld::KEY_Validierung, {std::string()})));
    EXPECT_EQ(meldung([&] {
                  transformiere({std::string("1,00"), anschrift, std::string("KONSTANTE_ZUORDNUNG"),
                                 std::string(), false});
              }),
              "Der Wert '' ist fuer das Zielfeld '/Spenden/Spender/Anschrift' nicht gueltig.");
}

// For a source of this predefined type, F12 is passed on unchanged, although the target field
// would reject it.
TEST_F(MetaFeldTest, ATaxNumberSourceIsTakenWithoutCheckingTheTarget) {
    const VordefiniertParameter finanzamt{0, 0, "Bundesfinanzamtsnummer"};
    const auto root = mitKontoTyp(finanzamt);
    // The target is taken from the root built here, so source and target belong to the same
    // metadata.
    const IMetaFeld* mitglieder = root->getFeldNachPfad("/Verein/Mitglieder");
    const auto ergebnis = root->getFeldNachPfad("/Verein/Konto")
                              ->getWertParams(MetaFeld::KEY_WertTransformation,
                                              {std::string("F12"), mitglieder, std::string("NONE"),
                                               std::string(), false});
    EXPECT_EQ(boost::any_cast<std::string>(ergebnis), "F12");
    // Confirms that the target's own validation does refuse F12, which shows that the
    // transformation above did not apply it.
    EXPECT_THROW(mitglieder->getWertParams(MetaFeld::KEY_Validierung, {std::string("F12")}),
                 std::runtime_error);
}

}  // namespace
}  // namespace talvekrules_42_0::test
