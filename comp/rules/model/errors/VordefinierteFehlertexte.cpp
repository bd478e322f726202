// The German messages of the predefined field types, by the error key a verifier reports and
// its error id (0 in this table: every id but 0).

#include "rules/model/errors/Fehlertexte.h"

namespace talvekrules_42_0::fehlertexte {
namespace {

// A row with this id matches before fehlerId is even compared, so it answers for whatever id the
// caller passes. It also ends the search for its key, which means a row with a specific id must
// stand above it, not below, to be reached.
constexpr unsigned kJedeId = 0;

// One table row. Both texts are views on string literals, so a row owns no memory, the table can
// be constexpr, and a view handed out from it stays valid for the whole run of the program.
struct VordefinierterText {
    // Compared whole and case-sensitively with the reported key. Rows with the same key must stay
    // adjacent, because the search gives up at the first different key after a match.
    std::string_view key;
    // Ids are matched only within the rows of one key, so a number needs to be distinct there but
    // not across the table.
    unsigned id;
    // Returned as it stands: the $<fieldName>$ placeholder is still in it, and nothing here
    // replaces it.
    std::string_view text;
};

// Shared by the rows for ids 905 and 1103, so a change of wording here affects both keys.
constexpr std::string_view kUStIdNrUngueltig =
    "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer "
    "ist ungültig.";

// Searched in this order: the first row with the key decides whether the id is known.
constexpr VordefinierterText kTexte[] = {
    {"ungueltigeEmail", kJedeId, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {"ungueltigeIBAN", 601,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von "
     "zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch "
     "darauf, keine Leerzeichen einzugeben."},
    {"ungueltigeIBAN", 602,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird "
     "aktuell im TALVEK-Verfahren nicht unterstützt."},
    {"ungueltigeIBAN", 603,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das "
     "angegebene Land definierten formalen Aufbau der IBAN."},
    {"ungueltigeIBAN", 604,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt "
     "zu einer abweichenden Prüfziffer."},
    {"ungueltigeBIC", 101,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {"ungueltigeBIC", 102,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird "
     "aktuell im TALVEK-Verfahren nicht unterstützt."},
    {"ungueltigesDatumMMJJ", kJedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {"ungueltigesDatumTTMMJJ", kJedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {"testIDNummer", 705,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb "
     "zugelassen."},
    {"ungueltigeIDNummer", kJedeId, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {"ungueltigeUStIDNr", 901,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden "
     "Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', "
     "jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {"ungueltigeUStIDNr", 902,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 "
     "Zeichen enthalten."},
    {"ungueltigeUStIDNr", 903,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen "
     "enthalten."},
    {"ungueltigeUStIDNr", 904,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen "
     "enthalten."},
    {"ungueltigeUStIDNr", 905, kUStIdNrUngueltig},
    {"ungueltigeDeutscheUStIDNr", 1101,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {"ungueltigeDeutscheUStIDNr", 1102,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist "
     "ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 "
     "verschieden ist."},
    {"ungueltigeDeutscheUStIDNr", 1103, kUStIdNrUngueltig},
    {"ungueltigeSteuernummer", kJedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {"ungueltigesEinheitswertAktenzeichen", kJedeId,
     "Feld '$<fieldName>$': Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."},
    {"ungueltigeBundesfinanzamtsnummer", 201,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
     "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl "
     "anzugeben."},
    {"ungueltigeBundesfinanzamtsnummer", 202,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist "
     "ungültig oder wird aktuell im TALVEK-Verfahren nicht unterstützt."},
    {"ungueltigesLaenderkuerzel", kJedeId,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird "
     "aktuell im TALVEK-Verfahren nicht unterstützt."},
    {"ungueltigeBundessteuernummer", kJedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
};

}  // namespace

// Scans the table from the top. For "ungueltigeIBAN" and 603 it skips the e-mail row, passes 601
// and 602 because their ids differ, and returns the text of 603. With id 999 it passes all four
// IBAN rows, stops at the first BIC row and returns no text.
std::optional<std::string_view> vordefinierterText(const std::string& errorKey, unsigned fehlerId) {
    // Remembers that the block of rows for the key has begun, which tells the rows before the
    // block (keep looking) from those after it (stop).
    bool keyGefunden = false;
    for (const auto& eintrag : kTexte) {
        if (eintrag.key != errorKey) {
            // A different key after the block means that no further row can match, given that
            // equal keys are adjacent. A row for this key added further down would be missed.
            if (keyGefunden) {
                break;
            }
            continue;
        }
        // Set before the id is compared, so that a known key with an unknown id also ends the
        // search at the end of its block.
        keyGefunden = true;
        if (eintrag.id == kJedeId || eintrag.id == fehlerId) {
            return eintrag.text;
        }
    }
    // Two cases end here and look the same to the caller: the key is not in the table, or it is
    // there but has no row for this id.
    return std::nullopt;
}

}  // namespace talvekrules_42_0::fehlertexte
