#pragma once

namespace talvekrules_42_0 {

/// What a number check found wrong; each kind has its error key, and its message id depends on
/// the kind of number (`FormatDefinitionZahl::erzeugeFehlertext`).
enum class ZahlFehlerArt : int {
    keiner = 0,
    ungueltigeZeichen = 1,
    zuLang = 2,
    mitVorzeichen = 3,
    mitPlus = 4,
    istNull = 5,
    fuehrendeNullen = 6,
    hatDezimalTrenner = 7,
    ohneDezimalTrenner = 8,
    zuvieleVorkommastellen = 9,
    falscheAnzahlNachkommastellen = 10,
    nullEnthaeltVorzeichen = 11,
    zuKurz = 12,
    zuKlein = 13,
    zuGross = 14,
};

/// The error key of a kind; the empty text for `keiner`.
const char* getFehlerKey(ZahlFehlerArt art);

}  // namespace talvekrules_42_0
