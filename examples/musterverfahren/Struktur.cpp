/*
 * Holds the constant tables that describe the data type "Spendenmeldung" and hands them out
 * through four accessors: the type's own record, its groups, its fields and its rules. The fields
 * of both groups and the records R200 to R203 are defined elsewhere and joined here as lists of
 * lists. The tables refer to one another by path, name or field number alone, so the compiler does
 * not notice when a renamed path or a renumbered field no longer matches. The lists of groups and
 * rules, and the outer lists, end in a null entry.
 */
#include "musterverfahren/Musterverfahren.h"

// The data type's record, its groups, its rules and the order of its repeated groups.

namespace musterverfahren {

const GeneratedFeldRecord* vereinFelder();
const GeneratedFeldRecord* spendenFelder();
const GeneratedRegelRecord* regelklassenRegeln();

namespace {

constexpr std::uint32_t kKeinUsb = GeneratedContainerRecord::MAX_USB_KEINE;

// A group follows the group that contains it. The 3 of /Spenden agrees with maxAnzahlUsb below and
// with the range 1 to 3 of the field /Spenden/Nummer, so a change to the number of sub-areas
// touches all three places. "Name" is relative to its group and means /Spenden/Spender/Name, which
// the field table marks as index field.
constexpr GeneratedContainerRecord kContainer[] = {
    {"/Verein", 1, nullptr, kKeinUsb, nullptr},
    {"/Spenden", 1, nullptr, 3, "/Spenden/Nummer"},
    {"/Spenden/Spender", 99, "Name", kKeinUsb, nullptr},
    {"/Spenden/Spender/Zuwendung", 12, nullptr, kKeinUsb, nullptr},
    {nullptr, 0, nullptr, 0, nullptr},
};

// A rule reads field instances: field 7 (Gemeinnuetzig) and field 5 (Zweck) of the club.
constexpr GeneratedReferenzRecord kZweckReferenzen[] = {
    {7, "1,1", -2, nullptr, nullptr},
    {5, "1,1", -2, nullptr, nullptr},
};

// The donation whose donor is chosen by name, not by number: the semantic index "Muster" of
// field 21 (SpenderName).
constexpr GeneratedReferenzRecord kNamensReferenz{21, "1,0,1", 0, nullptr, nullptr};
// The amount (24) links to a further reference, while the date (23) carries the name itself and
// has no link.
constexpr GeneratedReferenzRecord kSpenderReferenzen[] = {
    {24, "1,0,0,1", 0, "", &kNamensReferenz},
    {23, "1,0,0,1", 0, "Muster", nullptr},
};

constexpr GeneratedRegelRecord kVereinRegeln[] = {
    {"R001", "/Verein/R001", "1001", "Ein gemeinnütziger Verein nennt seinen Zweck.", "Plausi",
     std::size(kZweckReferenzen), kZweckReferenzen, "/Verein/Zweck"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

constexpr GeneratedRegelRecord kSpendenRegeln[] = {
    {"R100", "/Spenden/Spender/R100", "1100", "Zu jeder Zuwendung gehört ihr Datum.", "Plausi",
     std::size(kSpenderReferenzen), kSpenderReferenzen, "/Spenden/Spender/Zuwendung/Datum"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

// Donors by name; each donor's donations latest first.
constexpr GeneratedSortSchluessel kNachName[] = {{"Name", SortOrder::aufsteigend},
                                                 {nullptr, SortOrder::aufsteigend}};
// With donations of 15.03.2025 and 01.04.2025, the one of 01.04.2025 comes first.
constexpr GeneratedSortSchluessel kNachDatum[] = {{"Datum", SortOrder::absteigend},
                                                  {nullptr, SortOrder::aufsteigend}};
constexpr GeneratedSortGruppe kSortierung[] = {
    {"/Spenden/Spender", kNachName},
    {"/Spenden/Spender/Zuwendung", kNachDatum},
    {nullptr, nullptr},
};

constexpr const char* kBedingungen[] = {"Online", nullptr};

// The decimal separator is the comma of entered values such as "150,00"; the limits in the format
// parameters, such as "0.01", are written with a point. Designated initializers have to keep the
// order in which the struct declares its members.
constexpr GeneratedDatenartRecord kDatenart{
    .jwVersion = "1",
    .dezimaltrenner = ',',
    .zuordnungsSchluesselSichtbar = 0,
    .istQuellDatenart = 0,
    .applikationsBedingungen = kBedingungen,
    .sortInfo = kSortierung,
    .datenart = "Spendenmeldung",
    .langName = "Meldung der Spenden eines Vereins",
    .vz = 2025,
    .jahrDatumsErgaenzung = 2025,
    .appVersion = nullptr,
    .anwendung = "Musterverfahren",
    .version = "1.0",
    .branchUrsprung = "",
    .vzBasiert = 1,
    .maxAnzahlUsb = 3,
    .jwServletname = "",
    .jwHostname = "",
    .feldnamenEindeutig = 1,
    .teilgenerierung = 0,
    .mitOberflaeche = 1,
    .jahressteuer = 0,
    .isWithFkCheck = 1,
    .eXMLRootGroupLevelAsRoot = 0,
    .eXMLRootElementName = "Spendenmeldung",
    .eXMLSchemaSpecificationVersion = "",
    .dvlNamespace = "",
    .anhaengeVersion = "",
    .anhaengeNamespace = "",
    .basisDV = 0,
};

}  // namespace

const GeneratedDatenartRecord& datenart() {
    return kDatenart;
}

const GeneratedContainerRecord* container() {
    return kContainer;
}

const GeneratedFeldRecord* const* felder() {
    // Static, so that the returned pointer stays valid; the array is filled on the first call,
    // because the field tables come from functions of other translation units.
    static const GeneratedFeldRecord* const felder[] = {vereinFelder(), spendenFelder(), nullptr};
    return felder;
}

const GeneratedRegelRecord* const* regeln() {
    // Spendenregeln::pruefe throws when an implemented rule has no record in the metadata, so R001
    // and R100 from here are needed as much as R200 to R203 from regelklassenRegeln.
    static const GeneratedRegelRecord* const regeln[] = {kVereinRegeln, kSpendenRegeln,
                                                         regelklassenRegeln(), nullptr};
    return regeln;
}

}  // namespace musterverfahren
