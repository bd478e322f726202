// The finished message of each kind of error in both wordings: the default one and the second,
// which words some errors differently and takes the default for the others.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/formats/janein/FormatDefinitionJa.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "support/formats/FormatFall.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

// One error and what both wordings make of it. The format is held as a factory and not as a
// finished object, because a unique_ptr cannot be copied while GoogleTest copies its parameters;
// each test therefore builds its own format. The remaining members are plain pointers, here to
// string literals, which live for the whole run.
struct Fall {
    // Keep the names distinct, since PrintTo writes this text and nothing else to tell the cases
    // apart.
    const char* name;
    std::function<std::unique_ptr<IFormatDefinition>()> format;
    const char* wert;
    // Expected under both wordings: the wording may change the sentence, but not the key.
    const char* key;
    // Compared as a whole with the finished message, in which '$P$' still stands for the field and
    // the limits already carry the decimal comma.
    const char* standard;
    const char* zweite;  ///< null: the same text as the default wording
};

// CTest names each instance after this text; the instances stay unnamed, as a named one would
// carry its name twice.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.name;
}

// Fills in what the number cases share, so that a case names only what matters to it. The argument
// n is -1 for the plain numbers, 0 for amounts without decimals and 2 for amounts with cents, as
// in -1,00. The limits are written with a point whatever the display uses: centZuGross passes
// 99.5, and its message says 99,5.
ZahlParameter zahl(bool vorzeichen, bool nullErlaubt, int n, bool geld, const char* min = "",
                   const char* max = "") {
    // The values are matched to the fields by place alone, so their order must follow the
    // declaration of ZahlParameter. The case zahlFuehrendeNull needs a 0 in the third place, where
    // this has a fixed 1, and therefore spells out the whole parameter itself.
    return ZahlParameter{vorzeichen, nullErlaubt, 1,  0,    -1, n,   -1, -1,
                         -1,         -1,          -1, geld, {}, min, max};
}

// Packs a parameter into a factory for a Fall. Format appears in no argument and has to be named
// at the call, while Parameter is deduced: baue<FormatDefinitionJa>(JaParameter{"X"}) yields a
// function that builds a new FormatDefinitionJa on each call.
template <class Format, class Parameter>
std::function<std::unique_ptr<IFormatDefinition>()> baue(Parameter p) {
    // The copy of p is needed because the lambda runs after baue has returned, when a reference
    // would dangle. The pointer to Format becomes one to IFormatDefinition as std::function
    // converts the result.
    return [p] { return std::make_unique<Format>(p); };
}

// Holds no state; it ties Fall to TEST_P, which reads the current case through GetParam.
class TextfamilienTest : public ::testing::TestWithParam<Fall> {};

// Checks the same bad value twice with one format, first in the default wording and then in the
// second. For zahlZuGross the limit is 1.5 and the value 2: both checks must return 1 with the key
// zahlZuGross, and the two texts differ just in "eingegebene" and "enthaltene".
TEST_P(TextfamilienTest, BeideWortlaute) {
    const Fall& fall = GetParam();
    const std::unique_ptr<IFormatDefinition> format = fall.format();
    // The comma matters for reading and for writing: the cent cases check values such as 100,00,
    // and the limits are expected in the messages as 1,5 and 99,5.
    test::PruefUmgebung umgebung(test::darstellung({{"DezimalTrenner", ","}}));
    const test::Pruefung standard = umgebung.pruefe(*format, fall.wert);
    // The last argument selects the second wording; the false before it has to be given to reach
    // that place.
    const test::Pruefung zweite = umgebung.pruefe(*format, fall.wert, false, true);
    // Every case in the list holds a bad value, so a result of 0 is never right here.
    EXPECT_EQ(standard.ergebnis, 1);
    EXPECT_EQ(zweite.ergebnis, 1);
    EXPECT_EQ(standard.key(), fall.key);
    EXPECT_EQ(zweite.key(), fall.key);
    EXPECT_EQ(standard.text(), fall.standard);
    // An error without a second wording of its own, such as zahlFuehrendeNull, must give the
    // default text again. The null has to be sorted out before the comparison, as a std::string
    // must not be compared with a null char pointer.
    EXPECT_EQ(zweite.text(), fall.zweite != nullptr ? fall.zweite : fall.standard);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, TextfamilienTest, ::testing::Values(
    Fall{"zahlVorzeichen", baue<FormatDefinitionZahl>(zahl(false, true, -1, false)), "-1",
         "zahlMitVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.",
         "Feld '$P$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."},
    Fall{"zahlMinusNull", baue<FormatDefinitionZahl>(zahl(true, true, -1, false)), "-0",
         "zahlNullEnthaeltVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne "
         "Vorzeichen eingetragen werden.",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein "
         "Vorzeichen enthalten."},
    Fall{"zahlNullMitVorzeichen", baue<FormatDefinitionZahl>(zahl(true, false, -1, false)), "0",
         "zahlIstNull", "Der im Feld '$P$' eingegebene Wert muss ungleich 0 sein.",
         "Der im Feld '$P$' enthaltene Wert muss ungleich 0 sein."},
    Fall{"zahlZuGross", baue<FormatDefinitionZahl>(zahl(true, true, -1, false, "", "1.5")), "2",
         "zahlZuGross", "Der im Feld '$P$' eingegebene Wert muss kleiner oder gleich 1,5 sein.",
         "Der im Feld '$P$' enthaltene Wert muss kleiner oder gleich 1,5 sein."},
    Fall{"zahlFuehrendeNull", baue<FormatDefinitionZahl>(ZahlParameter{
             1, 1, 0, 0, -1, -1, -1, -1, -1, -1, -1, 0, {}, "", ""}), "01",
         "zahlHatFuehrendeNullen", "Im Feld '$P$' sind führende Nullen nicht zulässig.", nullptr},
    Fall{"euroKeineZahl", baue<FormatDefinitionZahl>(zahl(true, true, 0, true)), "1x",
         "zahlHatUngueltigeZeichen",
         "Feld '$P$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder "
         "Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen "
         "voranzustellen.",
         "Feld '$P$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."},
    Fall{"euroPlus", baue<FormatDefinitionZahl>(zahl(true, true, 0, true)), "+1", "zahlMitPlus",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne "
         "Vorzeichen eingetragen werden.",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein "
         "Vorzeichen enthalten."},
    Fall{"euroZuKlein", baue<FormatDefinitionZahl>(zahl(true, true, 0, true, "10", "")), "9",
         "zahlZuKlein", "Der im Feld '$P$' eingegebene Wert muss größer oder gleich 10 sein.",
         "Der im Feld '$P$' enthaltene Wert muss größer oder gleich 10 sein."},
    Fall{"centVorzeichen", baue<FormatDefinitionZahl>(zahl(false, true, 2, true)), "-1,00",
         "zahlMitVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen "
         "werden.",
         "Feld '$P$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."},
    Fall{"centMinusNull", baue<FormatDefinitionZahl>(zahl(true, true, 2, true)), "-0,00",
         "zahlNullEnthaeltVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
         "ohne Vorzeichen eingegeben werden.",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge dürfen "
         "kein Vorzeichen enthalten."},
    Fall{"centNull", baue<FormatDefinitionZahl>(zahl(false, false, 2, true)), "0,00",
         "zahlIstNull", "Der im Feld '$P$' eingegebene Wert muss größer als 0 sein.",
         "Der im Feld '$P$' enthaltene Wert muss größer als 0 sein."},
    Fall{"centZuGross", baue<FormatDefinitionZahl>(zahl(true, true, 2, true, "", "99.5")),
         "100,00", "zahlZuGross",
         "Der im Feld '$P$' eingegebene Wert muss kleiner oder gleich 99,5 sein.",
         "Der im Feld '$P$' enthaltene Wert muss kleiner oder gleich 99,5 sein."},
    Fall{"stringZuLang", baue<FormatDefinitionString>(StringParameter{1, 2, 1, 2, "", "", 0, 0}),
         "abc", "stringZuLang", "Das Feld '$P$' darf maximal 2 Zeichen enthalten.", nullptr},
    Fall{"stringUmbruch", baue<FormatDefinitionString>(StringParameter{1, 9, 1, 9, "", "", 0, 0}),
         "a\nb", "stringMitNewline", "Das Feld '$P$' darf keine Zeilenumbrüche enthalten.",
         nullptr},
    Fall{"ja", baue<FormatDefinitionJa>(JaParameter{"X"}), "Y", "feldJaFalsch",
         "'$P$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.",
         "Der im Feld '$P$' enthaltene Wert darf nur 'X' (für Ja) sein."},
    Fall{"jaNein", baue<FormatDefinitionJaNein>(JaNeinParameter{"1", "2"}), "3",
         "feldJaNeinFalsch",
         "'$P$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) oder '2' (für Nein) eingetragen "
         "werden.",
         "Der im Feld '$P$' enthaltene Wert darf nur '1' (für Ja) oder '2' (für Nein) sein."},
    Fall{"datum", baue<FormatDefinitionDatum>(DatumParameter{"dd.MM.yyyy", 0, {}, 0}),
         "31.04.2021", "datumFormatFalsch",
         "Das Datum im Feld '$P$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ).", nullptr},
    Fall{"datumTeilbekannt", baue<FormatDefinitionDatum>(DatumParameter{"dd.MM.yyyy", 0, {}, 1}),
         "00.00.2021", "datumFalsch",
         "'$P$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen "
         "muss.",
         nullptr},
    Fall{"bereich", baue<FormatDefinitionDatumBereich>(
             DatumBereichParameter{"dd.MM.yyyy", 1, {}, "-", 0}),
         "01.01.1899-01.01.1900", "datumBereichDatumFalsch",
         "Datumsangaben für das Feld '$P$' dürfen nicht vor dem Jahr 1900 liegen. "
         "(Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ).",
         nullptr},
    Fall{"iban", baue<FormatDefinitionVordefiniert>(VordefiniertParameter{-1, -1, "IBAN"}),
         "DE00", "ungueltigeIBAN",
         "Feld '$P$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von "
         "zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten "
         "Sie auch darauf, keine Leerzeichen einzugeben.",
         nullptr},
    Fall{"email", baue<FormatDefinitionVordefiniert>(VordefiniertParameter{9, -1, "EMail"}),
         "a@b.de", "stringZuKurz", "Das Feld '$P$' muss mindestens 9 Zeichen enthalten.",
         nullptr}));
// clang-format on

}  // namespace
}  // namespace talvekrules_42_0
