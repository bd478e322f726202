// The German message templates of the formal errors. Placeholders stay in the texts; the code
// that reports an error fills them. Index = formal error id; id 0 has the empty text.

#include <array>

#include "rules/model/errors/Fehlertexte.h"

namespace talvekrules_42_0::fehlertexte {
namespace {

// The position in the list is the id; the numbers in the comments are for readers and nothing
// checks them. An entry inserted or removed in the middle shifts every later id, so new texts
// belong at the end, with the array size raised. Adjacent literals join into one text, so a comma
// lost between two entries merges them, moves the following ids down by one and leaves the last
// entry empty, all without a compile error. Too few entries are likewise filled up with empty
// views; only too many fail to compile.
constexpr std::array<std::string_view, 87> kStandard = {
    "",
    /*  1 */ "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.",
    /*  2 */
    "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau "
    "<numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> "
    "sind nicht zulässig.",
    /*  3 */
    "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder "
    "'-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. "
    "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /*  4 */
    "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis "
    "<maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> "
    "sind nicht zulässig.",
    /*  5 */
    "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind "
    "nicht zulässig.",
    /*  6 */ "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.",
    /*  7 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen "
    "werden.",
    /*  8 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne "
    "Vorzeichen eingetragen werden.",
    /*  9 */ "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.",
    /* 10 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne "
    "Vorzeichen eingetragen werden.",
    /* 11 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen "
    "enthalten.",
    /* 12 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und "
    "ein negatives Vorzeichen enthalten.",
    /* 13 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.",
    /* 14 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein "
    "negatives Vorzeichen enthalten.",
    /* 15 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.",
    /* 16 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.",
    /* 17 */ "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.",
    /* 18 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 19 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 20 */
    "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.",
    /* 21 */
    "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.",
    /* 22 */
    "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder "
    "Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig.",
    /* 23 */
    "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder "
    "Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.",
    /* 24 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen "
    "werden.",
    /* 25 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen "
    "ohne Vorzeichen eingetragen werden.",
    /* 26 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen "
    "ohne Vorzeichen eingegeben werden.",
    /* 27 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.",
    /* 28 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein "
    "negatives Vorzeichen enthalten.",
    /* 29 */ "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.",
    /* 30 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 31 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 32 */
    "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.",
    /* 33 */
    "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.",
    /* 34 */
    "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 "
    "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 35 */
    "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder "
    "'-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
    "<decimalSeparatorInvalid> sind nicht zulässig.",
    /* 36 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen "
    "werden.",
    /* 37 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie "
    "positive Beträge müssen ohne Vorzeichen eingetragen werden.",
    /* 38 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie "
    "positive Beträge müssen ohne Vorzeichen eingegeben werden.",
    /* 39 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen "
    "enthalten.",
    /* 40 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und "
    "ein negatives Vorzeichen enthalten.",
    /* 41 */ "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.",
    /* 42 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 43 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 44 */
    "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.",
    /* 45 */
    "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.",
    /* 46 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 47 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 48 */ "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.",
    /* 49 */
    "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' "
    "(für Nein) eingetragen werden.",
    /* 50 */
    "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.",
    /* 51 */
    "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).",
    /* 52 */
    "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches "
    "Format: <dateFormat>).",
    /* 53 */
    "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen "
    "muss.",
    /* 54 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen "
    "muss.",
    /* 55 */
    "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen "
    "muss.",
    /* 56 */
    "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag "
    "spezifiziert werden.",
    /* 57 */ "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.",
    /* 58 */
    "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und "
    "'00' für den Monat spezifiziert werden.",
    /* 59 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe "
    "oder die Angabe '00' erfolgen muss.",
    /* 60 */
    "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder "
    "die Angabe '00' erfolgen muss.",
    /* 61 */
    "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 62 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen "
    "muss.",
    /* 63 */
    "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: "
    "<timeIntervalFormat>).",
    /* 64 */
    "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das "
    "Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: "
    "<timeIntervalFormat>).",
    /* 65 */
    "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. "
    "(Erforderliches Format: <timeIntervalFormat>).",
    /* 66 */ "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.",
    /* 67 */
    "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende "
    "Nummer.",
    /* 68 */ "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.",
    /* 69 */
    "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.",
    /* 70 */ "Das Feld '$<fieldName>$' hat einen ungültigen USB.",
    /* 71 */
    "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.",
    /* 72 */ "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.",
    /* 73 */
    "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB "
    "liegt.",
    /* 74 */ "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.",
    /* 75 */
    "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.",
    /* 76 */ "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.",
    /* 77 */ "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.",
    /* 78 */
    "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen "
    "Veranlagungsart nicht unterstützt.",
    /* 79 */ "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.",
    /* 80 */
    "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
    "<numberOfIndicesExpected> Indices erwartet.",
    /* 81 */
    "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es "
    "sind aber nur Zahlen größer 0 erlaubt.",
    /* 82 */
    "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es "
    "sind aber maximal <maxGroupIndex> erlaubt.",
    /* 83 */ "'$<fieldName>$': Das Feld muss angegeben werden.",
    /* 84 */ "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.",
    /* 85 */
    "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber "
    "außer der Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt.",
    /* 86 */ "Das Feld '$Feld$' enthält einen ungültigen Wert.",
};

// One entry of the second wording, which covers few ids and therefore stores the id beside the
// text instead of using the position. Each placeholder in these texts also occurs in the standard
// template of the same id, so the values that fill one fill the other; a new entry should keep to
// that. For id 49 both use <fieldName>, <trueValue> and <falseValue>. Different ids may share a
// wording: 22 and 23 have separate standard texts, for amounts without and with a permitted minus
// sign, but the same text here.
struct QuovText {
    // The formal error id, the same number that indexes kStandard. It should occur once in kQuov,
    // because the search stops at the first match and a second entry for the id would never be
    // returned.
    unsigned id;
    // Refers to a string literal and owns nothing. Literals last as long as the program, so a
    // copied view stays valid; a text built at run time could not be stored here without an owner
    // elsewhere. Its size() counts UTF-8 bytes, not letters: "für" has a size of 4.
    std::string_view text;
};

// The second wording, for the ids it words differently.
constexpr QuovText kQuov[] = {
    {7, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."},
    {8,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein "
     "Vorzeichen enthalten."},
    {10,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein "
     "Vorzeichen enthalten."},
    {15, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein."},
    {16, "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein."},
    {20, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."},
    {21, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {22,
     "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma "
     "enthalten."},
    {23,
     "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma "
     "enthalten."},
    {24,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen "
     "enthalten."},
    {25,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen "
     "kein Vorzeichen enthalten."},
    {26,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen "
     "kein Vorzeichen enthalten."},
    {32, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."},
    {33, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {36,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen "
     "enthalten."},
    {37,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie "
     "positive Beträge dürfen kein Vorzeichen enthalten."},
    {38,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie "
     "positive Beträge dürfen kein Vorzeichen enthalten."},
    {44, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."},
    {45, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {49,
     "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder "
     "'<falseValue>' (für Nein) sein."},
    {50, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."},
};

}  // namespace

// Looks the text up directly by index. The result separates two cases that callers must not mix
// up: id 0 gives a present but empty text, while an id past the table gives no value at all.
// DefaultFehlerLookup relies on this, returning "" for the first and throwing for the second. The
// text alone does not identify the error, as several ids share one: 1 and 9, for example, or 17,
// 29 and 41.
std::optional<std::string_view> formalerStandardtext(unsigned fehlerId) {
    // Must come before the access, because operator[] of std::array does not check its index. With
    // 87 entries, 86 is the last id accepted and 87 the first refused. fehlerId is unsigned, so a
    // negative number converted on the way in arrives as a very large one and is refused here too.
    if (fehlerId >= kStandard.size()) {
        return std::nullopt;
    }
    // Copies only the pointer and length into the optional; the characters stay in the table's
    // literals.
    return kStandard[fehlerId];
}

// No value here means only that the id has no second wording, not that the id is unknown: 9 and 87
// both end that way. QuovFehlerLookup then asks for the standard text, which exists for 9 and
// leads to the exception for 87. Id 0 has no entry either and gets its empty text by the same
// route.
std::optional<std::string_view> formalerQuovText(unsigned fehlerId) {
    // Compares the entries one after another, so the table need not be sorted, though it is kept
    // in ascending order for reading. For id 10 the entries 7 and 8 are passed over and the third
    // one matches; an id without an entry costs a pass over the whole list.
    for (const auto& eintrag : kQuov) {
        if (eintrag.id == fehlerId) {
            // eintrag is a reference into the constant table, and the view returned points to the
            // literal, so nothing returned depends on the loop.
            return eintrag.text;
        }
    }
    return std::nullopt;
}

}  // namespace talvekrules_42_0::fehlertexte
