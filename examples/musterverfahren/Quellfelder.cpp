#include "musterverfahren/Feldaufbau.h"
#include "musterverfahren/Quelldatenart.h"
#include "musterverfahren/Zuwendungsformate.h"
#include "rules/api/formats/StringParameter.h"
#include "rules/api/formats/ZahlParameter.h"

// The fields of the cash book. The unique names carry their group, since a source data type
// does not promise that its field names are unique.

namespace musterverfahren {
namespace {

constexpr StringParameter kName{.minLaenge = 1,
                                .maxLaenge = 40,
                                .minLaengeFeld = 1,
                                .maxLaengeFeld = 40,
                                .muster = "[A-Za-z0-9äöüÄÖÜß][A-Za-z0-9äöüÄÖÜß ,.-]*",
                                .fehlertext = ""};

// The kind of a department. The board (VORSTAND) is none of its own: its members are counted in
// their departments.
constexpr const char* kSparten[] = {"SPORT", "KULTUR", "VORSTAND", nullptr};
constexpr EnumerationParameter kSparte{.fehlertext = "", .werte = kSparten, .sValue = ""};

// Members of a department: a whole number, none allowed.
constexpr ZahlParameter kMitglieder{.NullErlaubt = 1,
                                    .Vorkommastellen = 6,
                                    .Nachkommastellen = 0,
                                    .MaxNachkommastellen = -1,
                                    .MinLaenge = -1,
                                    .MinLaengeFeld = 1,
                                    .MaxLaenge = -1,
                                    .MaxLaengeFeld = 6,
                                    .MinWert = "0",
                                    .MaxWert = ""};

constexpr GeneratedFeldRecord kFelder[] = {
    feld(101, "KasseVerein", "/Kasse/Verein", 1, FormatcodeString, &kName),
    feld(102, "KasseZusatz", "/Kasse/Zusatz", 1, FormatcodeString, &kName),
    feld(103, "AbteilungName", "/Kasse/Abteilung/Name", 1, FormatcodeString, &kName),
    feld(104, "AbteilungSparte", "/Kasse/Abteilung/Sparte", 1, FormatcodeEnumeration, &kSparte),
    feld(105, "AbteilungMitglieder", "/Kasse/Abteilung/Mitglieder", 1, FormatcodeZahl,
         &kMitglieder),
    feld(106, "BuchungSpender", "/Kasse/Buchung/Spender", 1, FormatcodeString, &kName),
    feld(107, "BuchungDatum", "/Kasse/Buchung/Datum", 1, FormatcodeDatum, &kDatum),
    feld(108, "BuchungBetrag", "/Kasse/Buchung/Betrag", 1, FormatcodeZahl, &kBetrag),
    kEndeDerFelder,
};

}  // namespace

const GeneratedFeldRecord* kassenbuchFelder() {
    return kFelder;
}

}  // namespace musterverfahren
