#include "musterverfahren/Feldaufbau.h"
#include "musterverfahren/Zuwendungsformate.h"
#include "rules/api/formats/DatumParameter.h"
#include "rules/api/formats/StringParameter.h"
#include "rules/api/formats/ZahlParameter.h"

// The group /Spenden: the donations, in up to three sub-areas, per donor and per donation.

namespace musterverfahren {
namespace {

// The sub-area's number, 1 to 3: the USB index field, whose value is the USB number of
// everything in its instance of /Spenden.
constexpr ZahlParameter kNummer{.Vorkommastellen = 1,
                                .Nachkommastellen = 0,
                                .MaxNachkommastellen = -1,
                                .MinLaenge = -1,
                                .MinLaengeFeld = 1,
                                .MaxLaenge = -1,
                                .MaxLaengeFeld = 1,
                                .MinWert = "1",
                                .MaxWert = "3"};

// The donor's name identifies the donor's instance (the group's index field).
constexpr StringParameter kSpenderName{
    .minLaenge = 1,
    .maxLaenge = 40,
    .minLaengeFeld = 1,
    .maxLaengeFeld = 40,
    .muster = "[A-Za-zäöüÄÖÜß][A-Za-zäöüÄÖÜß ,.-]*",
    .fehlertext = "Feld $Feld$: '$Feld.Wert$' ist kein Name.",
};

// Up to three lines of address, each without line breaks.
constexpr StringParameter kAnschrift{.minLaenge = 0,
                                     .maxLaenge = 50,
                                     .minLaengeFeld = 0,
                                     .maxLaengeFeld = 50,
                                     .muster = "",
                                     .fehlertext = ""};

// The period a recurring donation covers, within the reporting year; a period that ends before
// it starts runs into the following year (01.11-31.01).
constexpr DatumBereichParameter kLaufzeit{
    .Muster = "dd.MM", .JahrPruefung = 0, .Trenner = "-", .Jahresbezug = 1};

// The periods that the sub-area's collective receipts cover, one period per row.
constexpr DatumBereichParameter kZeitraum{
    .Muster = "dd.MM.yyyy", .JahrPruefung = 1, .Trenner = "-", .Jahresbezug = 0};

constexpr const char* kArten[] = {"GELD", "SACHE", nullptr};
constexpr EnumerationParameter kArt{.fehlertext = "", .werte = kArten, .sValue = ""};

// The form has one line per donation of the first donor's first two donations; every donor's
// donations share them, so the donor's index is read as 1 (position 1 of SbKzRepetition1).
constexpr GeneratedSbKzRecord kBetragZeilen[] = {
    {{1, 1, 0, 0, 0}, "10", "Erste Zuwendung"},
    {{1, 2, 0, 0, 0}, "11", "Zweite Zuwendung"},
};
constexpr std::int32_t kJederSpender[] = {1};

constexpr GeneratedFeldRecord betrag() {
    GeneratedFeldRecord r =
        feld(24, "Betrag", "/Spenden/Spender/Zuwendung/Betrag", 1, FormatcodeZahl, &kBetrag);
    r.anzahlSbKz = std::size(kBetragZeilen);
    r.sbKz = kBetragZeilen;
    r.anzahlSbKzRepetition1 = std::size(kJederSpender);
    r.sbKzRepetition1 = kJederSpender;
    return r;
}

constexpr std::uint32_t kErsteZeile[] = {1};
constexpr std::uint32_t kJedeKopie[] = {0};

constexpr GeneratedFeldRecord kFelder[] = {
    vordruckPflicht(feld(20, "Nummer", "/Spenden/Nummer", 1, FormatcodeZahl, &kNummer), kJedeKopie),
    pflicht(indexFeld(feld(21, "SpenderName", "/Spenden/Spender/Name", 1, FormatcodeString,
                           &kSpenderName)),
            kErsteZeile),
    feld(22, "Anschrift", "/Spenden/Spender/Anschrift", 3, FormatcodeString, &kAnschrift),
    feld(23, "Datum", "/Spenden/Spender/Zuwendung/Datum", 1, FormatcodeDatum, &kDatum),
    betrag(),
    feld(25, "Art", "/Spenden/Spender/Zuwendung/Art", 1, FormatcodeEnumeration, &kArt),
    feld(30, "Laufzeit", "/Spenden/Spender/Zuwendung/Laufzeit", 1, FormatcodeDatumBereich,
         &kLaufzeit),
    // The total the sub-area states for its donations; a rule checks it against their sum.
    feld(26, "Summe", "/Spenden/Summe", 1, FormatcodeZahl, &kBetrag),
    feld(27, "Zeitraum", "/Spenden/Zeitraum", 4, FormatcodeDatumBereich, &kZeitraum),
    kEndeDerFelder,
};

}  // namespace

const GeneratedFeldRecord* spendenFelder() {
    return kFelder;
}

}  // namespace musterverfahren
