#include "musterverfahren/Feldaufbau.h"
#include "rules/api/formats/DatumParameter.h"
#include "rules/api/formats/JaNeinParameter.h"
#include "rules/api/formats/StringParameter.h"
#include "rules/api/formats/VordefiniertParameter.h"
#include "rules/api/formats/ZahlParameter.h"

// The group /Verein: the club itself, one field of every format code.

namespace musterverfahren {
namespace {

// 1: a name of letters, digits, blanks, dots and hyphens.
constexpr StringParameter kName{
    .minLaenge = 1,
    .maxLaenge = 60,
    .minLaengeFeld = 1,
    .maxLaengeFeld = 60,
    .muster = "[A-Za-z0-9äöüÄÖÜß .-]+",
    .fehlertext = "Feld $Feld$: Der Name '$Feld.Wert$' enthält unzulässige Zeichen.",
};

// 2: the day the club was founded.
constexpr DatumParameter kGruendung{.Muster = "dd.MM.yyyy", .JahrPruefung = 1};

// 3: the club's business year, as a range of two dates.
constexpr DatumBereichParameter kWirtschaftsjahr{
    .Muster = "dd.MM.yyyy", .JahrPruefung = 1, .Trenner = "-", .Jahresbezug = 0};

// 7: a closed list of legal forms, shown to users under longer texts.
constexpr const char* kRechtsformen[] = {"EV", "STIFTUNG", "GGMBH", nullptr};
constexpr const char* kRechtsformTexte[] = {"eingetragener Verein", "Stiftung",
                                            "gemeinnützige GmbH", nullptr};
constexpr EnumerationParameter kRechtsform{
    .fehlertext = "", .werte = kRechtsformen, .oberflaechenwerte = kRechtsformTexte, .sValue = ""};

// 8: the purpose, with suggestions; any text of up to 40 characters is accepted.
constexpr const char* kZwecke[] = {"Sport", "Kultur", "Bildung", nullptr};
constexpr OffeneEnumerationParameter kZweck{.maxLaenge = 40, .werte = kZwecke};

// 9: the Land, from the table "Bundeslaender" of the table cache; the column "Land.Region"
// groups the Laender by region.
constexpr const char* kLandKategorien[] = {"Land.Region", nullptr};
constexpr TabellenEnumerationParameter kLand{.fehlertext = "",
                                             .tabelle = "Bundeslaender",
                                             .schluesselSpalte = "Land",
                                             .kategorieSpalten = kLandKategorien};

// 5: yes or no.
constexpr JaNeinParameter kGemeinnuetzig{.WertWahr = "J", .WertFalsch = "N"};

// 4: a box that is ticked or left empty.
constexpr JaParameter kBestaetigt{.WertWahr = "X"};

// 6: a predefined type; the length limits are read for "EMail" only.
constexpr VordefiniertParameter kKonto{.MinLaenge = 0, .MaxLaenge = 0, .Feldtyp = "IBAN"};

// 0: a whole number of members, at least 7.
constexpr ZahlParameter kMitglieder{.Vorkommastellen = 6,
                                    .Nachkommastellen = 0,
                                    .MaxNachkommastellen = -1,
                                    .MinLaenge = -1,
                                    .MinLaengeFeld = 1,
                                    .MaxLaenge = -1,
                                    .MaxLaengeFeld = 6,
                                    .MinWert = "7",
                                    .MaxWert = ""};

constexpr std::uint32_t kErsteZeile[] = {1};

constexpr GeneratedFeldRecord kFelder[] = {
    pflicht(feld(1, "VereinName", "/Verein/Name", 1, FormatcodeString, &kName), kErsteZeile),
    feld(2, "Gruendung", "/Verein/Gruendung", 1, FormatcodeDatum, &kGruendung),
    feld(3, "Wirtschaftsjahr", "/Verein/Wirtschaftsjahr", 1, FormatcodeDatumBereich,
         &kWirtschaftsjahr),
    feld(4, "Rechtsform", "/Verein/Rechtsform", 1, FormatcodeEnumeration, &kRechtsform),
    feld(5, "Zweck", "/Verein/Zweck", 1, FormatcodeOffeneEnumeration, &kZweck),
    feld(6, "Land", "/Verein/Land", 1, FormatcodeTabellenEnumeration, &kLand),
    feld(7, "Gemeinnuetzig", "/Verein/Gemeinnuetzig", 1, FormatcodeJaNein, &kGemeinnuetzig),
    feld(8, "Bestaetigt", "/Verein/Bestaetigt", 1, FormatcodeJa, &kBestaetigt),
    feld(9, "Konto", "/Verein/Konto", 1, FormatcodeVordefiniert, &kKonto),
    feld(10, "Mitglieder", "/Verein/Mitglieder", 1, FormatcodeZahl, &kMitglieder),
    kEndeDerFelder,
};

}  // namespace

const GeneratedFeldRecord* vereinFelder() {
    return kFelder;
}

}  // namespace musterverfahren
