/*
 * Checks the text format in its four forms: free text with length limits and a pattern, a closed
 * list of values, an open list, and a list read from the columns of a table. Each form is built by
 * its own parameter type but gives the same class, so checking, converting, comparing and reading
 * properties go through the same calls. The tests show where the forms part: what counts as a good
 * value, how values are ordered, and which faulty lists already fail in the constructor.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "rules/formats/string/FormatDefinitionString.h"
#include "support/formats/FormatFall.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::darstellung;
using test::PruefUmgebung;

// The lists end with a null pointer, as no length is passed along. Values and texts belong
// together by place: A is shown as Alpha and B as Beta.
const char* const kWerteAB[] = {"A", "B", nullptr};
const char* const kTexteAB[] = {"Alpha", "Beta", nullptr};

// Sets the fields that the cases vary. The fixed 40 is the maximum of the field, kept apart from
// max, and comes back from getMaxLaengeFeld.
StringParameter string(int min, int max, const char* muster = "", const char* fehlertext = "",
                       bool zeilenumbruch = false) {
    return StringParameter{min, max, 0, 40, muster, fehlertext, zeilenumbruch, 0};
}

using Fall = test::FormatFall<StringParameter>;

class StringPruefungTest : public ::testing::TestWithParam<Fall> {};

TEST_P(StringPruefungTest, MeldetDenErstenFehler) {
    test::pruefeFall<FormatDefinitionString>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, StringPruefungTest, ::testing::Values(
    Fall{"zuKurz", string(3, 5), "ab", "stringZuKurz",
         "Das Feld '$P$' muss mindestens 3 Zeichen enthalten."},
    Fall{"umlauteZaehlenEinzeln", string(3, 3), "\xC3\xA4\xC3\xB6\xC3\xBC", "", ""},
    Fall{"zuLang", string(3, 5), "abcdef", "stringZuLang",
         "Das Feld '$P$' darf maximal 5 Zeichen enthalten."},
    Fall{"ohneGrenzen", string(0, -1), "", "", ""},
    // Line breaks come before the length.
    Fall{"umbruchUndZuKurz", string(3, 5), "a\n", "stringMitNewline",
         "Das Feld '$P$' darf keine Zeilenumbrüche enthalten."},
    Fall{"wagenruecklauf", string(0, 0), "a\rb", "stringMitNewline", ""},
    Fall{"umbruchErlaubt", string(0, 0, "", "", true), "a\r\nb", "", ""},
    Fall{"musterFalsch", string(0, 2, "[A-Z]+", "Wert $Feld.Wert$ in $Feld$ falsch"), "abc",
         "stringFalschesMuster", "Wert abc in $P$ falsch"},
    Fall{"musterPasstAberZuLang", string(0, 2, "[A-Z]+", "x"), "ABC", "stringZuLang", ""},
    Fall{"musterPasstMitUmbruch", string(0, 0, "[A-Z\\n]+", "x"), "A\nB", "stringMitNewline", ""},
    Fall{"musterOhneText", string(0, 0, "[0-9]+"), "x", "stringFalschesMuster", ""},
    Fall{"musterUtf8", string(0, 0, "\xC3\xA4."), "\xC3\xA4\xC3\xB6", "", ""}));
// clang-format on

TEST(StringPruefung, UngueltigesMusterWirftBeiJederPruefung) {
    // The unclosed bracket is not noticed while the format is built, so the constructor stays
    // outside the try block.
    const FormatDefinitionString format(string(0, 0, "[", "x"));
    PruefUmgebung umgebung;
    // Two values show that the failure is not used up by the first check: each later one must
    // throw again and not pass unchecked.
    for (const char* wert : {"a", "b"}) {
        try {
            umgebung.pruefe(format, wert);
            // Reached only if the check did not throw.
            ADD_FAILURE() << wert;
        } catch (const std::runtime_error& fehler) {
            EXPECT_STREQ(fehler.what(), "Pattern [ nicht valide");
        }
    }
}

TEST(StringPruefung, EigenschaftenDesTextes) {
    const FormatDefinitionString ohneMinimum(string(-1, 9, "", "", true));
    // The minimum of -1 is reported as 1. It is held as a long, while a minimum that was set, like
    // the 2 below, is an int; boost::any_cast throws if the type does not match exactly.
    EXPECT_EQ(boost::any_cast<long>(*ohneMinimum.getWert("MinLaenge")), 1L);
    EXPECT_EQ(boost::any_cast<int>(*ohneMinimum.getWert("MaxLaenge")), 9);
    // Without a pattern these properties hold no value at all, which is not the same as an empty
    // text.
    EXPECT_TRUE(ohneMinimum.getWert("Muster")->empty());
    EXPECT_TRUE(ohneMinimum.getWert("Fehlertext")->empty());
    EXPECT_TRUE(ohneMinimum.getWert("EnumerationWerte")->empty());
    EXPECT_EQ(boost::any_cast<bool>(*ohneMinimum.getWert("Zeilenumbruch")), true);
    EXPECT_EQ(boost::any_cast<std::string>(*ohneMinimum.getWert("Feldtyp")), "String");
    EXPECT_EQ(ohneMinimum.getMaxLaengeFeld(), 40);
    const FormatDefinitionString mitMuster(string(2, 9, "[a-z]*", "t"));
    EXPECT_EQ(boost::any_cast<int>(*mitMuster.getWert("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<std::string>(*mitMuster.getWert("Muster")), "[a-z]*");
    // An unknown name gives an empty value and not a null pointer, so the result can be followed
    // without a test.
    EXPECT_TRUE(mitMuster.getWert("Unbekannt")->empty());
    EXPECT_EQ(mitMuster.getFormatArt(), 1);
    EXPECT_EQ(mitMuster.getLeerwert(nullptr, nullptr), "");
}

// A closed list of A and B without categories. The closing "B" is the value reported as SValue.
EnumerationParameter enumeration(const char* fehlertext, const char* const* texte = kTexteAB) {
    return EnumerationParameter{fehlertext, kWerteAB, texte, nullptr, nullptr, "B"};
}

TEST(Enumeration, NurListenwerteMitEigenemOderFormalemText) {
    PruefUmgebung umgebung;
    const FormatDefinitionString eigen(enumeration("$Feld.Wert$ passt nicht"));
    EXPECT_EQ(umgebung.pruefe(eigen, "A").ergebnis, 0);
    const test::Pruefung falsch = umgebung.pruefe(eigen, "C");
    EXPECT_EQ(falsch.key(), "stringFalschesMuster");
    EXPECT_EQ(falsch.text(), "C passt nicht");
    const FormatDefinitionString formal(enumeration(""));
    // Without an error text of its own the format falls back to a general sentence.
    EXPECT_EQ(umgebung.pruefe(formal, "C").text(), "Das Feld '$P$' enthält einen ungültigen Wert.");
}

// The setting swaps what counts as input: the shown text Alpha is good, and the internal A is now
// a bad value.
TEST(Enumeration, MitKonvertierungZaehlenDieAnzeigetexte) {
    PruefUmgebung umgebung(darstellung({{"KonvertiereEnumerationen", "j"}}));
    const FormatDefinitionString format(enumeration(""));
    EXPECT_EQ(umgebung.pruefe(format, "Alpha").ergebnis, 0);
    EXPECT_EQ(umgebung.pruefe(format, "A").ergebnis, 1);
}

TEST(Enumeration, AnzeigeUndZurueck) {
    const FormatDefinitionString format(enumeration(""));
    const KonvertierungsInformation mit(',', darstellung({{"KonvertiereEnumerationen", "j"}}),
                                        2021);
    for (const std::string wert : {"A", "B"}) {
        const std::string text = format.convert(wert, &mit, true, nullptr);
        // The text must differ from the value, or the round trip would prove nothing.
        EXPECT_NE(text, wert);
        EXPECT_EQ(format.convert(text, &mit, false, nullptr), wert);
    }
    // A value outside the list has no text and is shown as it is.
    EXPECT_EQ(format.convert("Z", &mit, true, nullptr), "Z");
    // The setting is absent here, so the internal value is shown although texts exist.
    const KonvertierungsInformation ohne(',', DarstellungsInformation(), 2021);
    EXPECT_EQ(format.convert("A", &ohne, true, nullptr), "A");
}

TEST(Enumeration, VergleichtNachListenplatz) {
    // The place in the list decides: A has the first and B the second. A value outside the list
    // comes after A, and two such values count as equal, so 0 does not prove equal texts.
    const FormatDefinitionString format(enumeration(""));
    EXPECT_EQ(format.compare("B", "A"), 1);
    EXPECT_EQ(format.compare("A", "B"), -1);
    EXPECT_EQ(format.compare("X", "A"), 1);
    EXPECT_EQ(format.compare("X", "Y"), 0);
    EXPECT_EQ(format.compare("A", "A"), 0);
}

TEST(Enumeration, KategorienUndEigenschaften) {
    const char* const kategorien[] = {"Farbe", "Form", nullptr};
    // One flat list, value by value and within each value category by category. With two
    // categories, Form of B is at 1 * 2 + 1 = 3, which is "eckig", and Farbe of A is at 0, which
    // is "rot".
    const char* const werte[] = {"rot", "rund", "blau", "eckig", nullptr};
    const FormatDefinitionString format(
        EnumerationParameter{"", kWerteAB, nullptr, kategorien, werte, "B"});
    EXPECT_EQ(format.getEnumerationKategorieWert("B", "Form"), "eckig");
    EXPECT_EQ(format.getEnumerationKategorieWert("A", "Farbe"), "rot");
    // An unknown value and an unknown category both give an empty text and do not throw.
    EXPECT_EQ(format.getEnumerationKategorieWert("C", "Farbe"), "");
    EXPECT_EQ(format.getEnumerationKategorieWert("A", "Groesse"), "");
    // The cast to a reference avoids a copy of the map, so alle is valid only as long as the
    // format exists.
    const auto& alle =
        boost::any_cast<const std::map<std::string, std::map<std::string, std::string>>&>(
            *format.getWert("EnumerationCategoryValues"));
    EXPECT_EQ(alle.at("A").at("Form"), "rund");
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("SValue")), "B");
    EXPECT_EQ(boost::any_cast<int>(*format.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(*format.getWert("EnumerationWerte")),
              (std::vector<std::string>{"A", "B"}));

    // An empty list of category names reads no category values.
    const char* const keine[] = {nullptr};
    const FormatDefinitionString ohneKategorien(
        EnumerationParameter{"", kWerteAB, nullptr, keine, nullptr, ""});
    EXPECT_EQ(ohneKategorien.getEnumerationKategorieWert("A", "Farbe"), "");
    EXPECT_TRUE(ohneKategorien.getWert("SValue")->empty());

    // Two values with two categories need four entries. The list ends after three, so Form of B is
    // missing and the constructor throws.
    const char* const zuKurz[] = {"rot", "rund", "blau", nullptr};
    EXPECT_THROW(
        FormatDefinitionString(EnumerationParameter{"", kWerteAB, nullptr, kategorien, zuKurz, ""}),
        std::out_of_range);
    // A closed list cannot be built without its values, while the texts and categories may be
    // null.
    EXPECT_THROW(
        FormatDefinitionString(EnumerationParameter{"", nullptr, nullptr, nullptr, nullptr, ""}),
        std::invalid_argument);
}

TEST(OffeneEnumeration, LaesstJedenWertZuUndVergleichtTexte) {
    // The list of an open enumeration does not limit the input: C is not in it and still passes.
    // What remains is the maximum of 3 characters.
    const FormatDefinitionString format(OffeneEnumerationParameter{3, kWerteAB});
    PruefUmgebung umgebung;
    EXPECT_EQ(umgebung.pruefe(format, "C").ergebnis, 0);
    EXPECT_EQ(umgebung.pruefe(format, "CCCC").key(), "stringZuLang");
    // Case is ignored: by character code C would come before a, but here it comes after it, and b
    // equals B.
    EXPECT_EQ(format.compare("C", "a"), 1);
    EXPECT_EQ(format.compare("b", "B"), 0);
    EXPECT_EQ(format.getMaxLaengeFeld(), 3);
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Feldtyp")),
              "NichtAbgeschlosseneEnumeration");
    EXPECT_TRUE(format.getWert("EnumerationOberflaechenwerte")->empty());
}

// A table with awkward rows and a format built from it. Members are initialised in the order of
// their declaration, so the table and the category list must stay above the format, whose
// constructor reads both.
class TabellenEnumerationTest : public ::testing::Test {
protected:
    // Key, display and category columns; "DE" comes twice and the empty key once.
    const Tabelle laender{
        {"K", {"DE", "CH", "FR", "DE", ""}},
        {"K_Display", {"Deutschland", "Schweiz", "Frankreich", "Doppelt", "Leer"}},
        {"K.Gruppe", {"EU", "EFTA", "EU", "EU", "EU"}},
        {"Gruppe", {"EU", "EFTA", "EU", "EU", "EU"}},
    };
    // Ends with a null pointer like the other lists of names.
    const char* const gruppe[2] = {"Gruppe", nullptr};
    const FormatDefinitionString format{
        TabellenEnumerationParameter{"Unbekannt: $Feld.Wert$", "Laender", "K", gruppe}, laender};
};

TEST_F(TabellenEnumerationTest, WerteAnzeigeUndKategorien) {
    // A repeated key counts once and keeps the place of its first row, so five rows give four
    // values. The empty key is a value like the others.
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(*format.getWert("EnumerationWerte")),
              (std::vector<std::string>{"DE", "CH", "FR", ""}));
    // The texts follow the values by place, so the text of the repeated row is left out here.
    EXPECT_EQ(
        boost::any_cast<std::vector<std::string>>(*format.getWert("EnumerationOberflaechenwerte")),
        (std::vector<std::string>{"Deutschland", "Schweiz", "Frankreich", "Leer"}));
    const KonvertierungsInformation info(',', darstellung({{"KonvertiereEnumerationen", "j"}}),
                                         2021);
    EXPECT_EQ(format.convert("DE", &info, true, nullptr), "Deutschland");
    EXPECT_EQ(format.convert("Deutschland", &info, false, nullptr), "DE");
    // The text of the repeated row still leads back to its key, although DE itself is shown as
    // Deutschland.
    EXPECT_EQ(format.convert("Doppelt", &info, false, nullptr), "DE");
    EXPECT_EQ(format.getEnumerationKategorieWert("CH", "Gruppe"), "EFTA");
    EXPECT_EQ(format.getEnumerationKategorieWert("XX", "Gruppe"), "");
    // Selects the keys whose row holds one of the given category values. CH belongs to EFTA and is
    // missing; the empty key belongs to EU and is included.
    EXPECT_EQ(format.getEnumerationWerteZuKategorie({"EU"}),
              (std::set<std::string>{"DE", "FR", ""}));
    EXPECT_TRUE(format.getEnumerationWerteZuKategorie({"NATO"}).empty());
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Muster")), "");
}

TEST_F(TabellenEnumerationTest, PruefungMitMindestlaenge) {
    PruefUmgebung umgebung;
    EXPECT_EQ(umgebung.pruefe(format, "FR").ergebnis, 0);
    // The text from the table parameter is used, with the checked value put in for its
    // placeholder.
    EXPECT_EQ(umgebung.pruefe(format, "IT").text(), "Unbekannt: IT");
    // The empty key is in the table, but shorter than the minimum of one character.
    EXPECT_EQ(umgebung.pruefe(format, "").key(), "stringZuKurz");
}

TEST_F(TabellenEnumerationTest, FehlerhafteTabellen) {
    // There is no column Q, and a missing key column stops the constructor.
    EXPECT_THROW(
        FormatDefinitionString(TabellenEnumerationParameter{"", "Laender", "Q", nullptr}, laender),
        std::out_of_range);
    // A category without a column is treated in the same way as a missing key column.
    const char* const fehlendeKategorie[] = {"Region", nullptr};
    EXPECT_THROW(FormatDefinitionString(
                     TabellenEnumerationParameter{"", "Laender", "K", fehlendeKategorie}, laender),
                 std::out_of_range);
    // One key but two display texts: the columns must have the same number of rows, or keys and
    // texts could not be paired.
    const Tabelle schief{{"K", {"A"}}, {"K_Display", {"a", "b"}}};
    EXPECT_THROW(
        FormatDefinitionString(TabellenEnumerationParameter{"", "Schief", "K", nullptr}, schief),
        std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
