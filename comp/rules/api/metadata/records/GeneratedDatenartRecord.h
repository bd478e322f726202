#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/api/metadata/SortOrder.h"

namespace talvekrules_42_0 {

/// One sort key of a group; arrays of them end with a key whose feldName is null.
struct GeneratedSortSchluessel {
    const char* feldName;  // relative to the group
    SortOrder richtung;
};

/// The sort keys of one group; arrays of them end with an entry whose gruppenName is null.
struct GeneratedSortGruppe {
    const char* gruppenName;
    const GeneratedSortSchluessel* schluessel;
};

/// One target data type as generated code writes it, read in place by the metadata root's
/// constructor. Texts are terminated (appVersion may be null); flags are bytes, 0 false and
/// anything else true.
struct GeneratedDatenartRecord {
    /// maxAnzahlUsb when the data type gives none.
    static constexpr std::uint32_t MAX_ANZAHL_USB_KEINE = 0xFFFFFFFFu;

    const char* jwVersion;
    char dezimaltrenner;  // the internal decimal separator
    std::uint8_t zuordnungsSchluesselSichtbar;
    std::uint8_t istQuellDatenart;
    const char* const* applikationsBedingungen;  // ends with a null pointer
    const GeneratedSortGruppe* sortInfo;
    const char* datenart;
    const char* langName;
    std::uint32_t vz;                    // assessment period; 0 for none
    std::uint16_t jahrDatumsErgaenzung;  // 1400..9999
    const char* appVersion;
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    std::uint8_t vzBasiert;
    std::uint32_t maxAnzahlUsb;
    const char* jwServletname;
    const char* jwHostname;
    std::uint8_t feldnamenEindeutig;
    std::uint8_t teilgenerierung;
    std::uint8_t mitOberflaeche;
    std::uint8_t jahressteuer;
    std::uint8_t isWithFkCheck;
    std::uint8_t eXMLRootGroupLevelAsRoot;
    const char* eXMLRootElementName;
    const char* eXMLSchemaSpecificationVersion;
    const char* dvlNamespace;
    const char* anhaengeVersion;
    const char* anhaengeNamespace;
    std::uint8_t basisDV;
};

static_assert(sizeof(GeneratedSortSchluessel) == 16 &&
              offsetof(GeneratedSortSchluessel, richtung) == 8);
static_assert(sizeof(GeneratedSortGruppe) == 16 && offsetof(GeneratedSortGruppe, schluessel) == 8);

static_assert(sizeof(GeneratedDatenartRecord) == 168 && alignof(GeneratedDatenartRecord) == 8);
static_assert(offsetof(GeneratedDatenartRecord, jwVersion) == 0);
static_assert(offsetof(GeneratedDatenartRecord, dezimaltrenner) == 8);
static_assert(offsetof(GeneratedDatenartRecord, zuordnungsSchluesselSichtbar) == 9);
static_assert(offsetof(GeneratedDatenartRecord, istQuellDatenart) == 10);
static_assert(offsetof(GeneratedDatenartRecord, applikationsBedingungen) == 16);
static_assert(offsetof(GeneratedDatenartRecord, sortInfo) == 24);
static_assert(offsetof(GeneratedDatenartRecord, datenart) == 32);
static_assert(offsetof(GeneratedDatenartRecord, langName) == 40);
static_assert(offsetof(GeneratedDatenartRecord, vz) == 48);
static_assert(offsetof(GeneratedDatenartRecord, jahrDatumsErgaenzung) == 52);
static_assert(offsetof(GeneratedDatenartRecord, appVersion) == 56);
static_assert(offsetof(GeneratedDatenartRecord, anwendung) == 64);
static_assert(offsetof(GeneratedDatenartRecord, version) == 72);
static_assert(offsetof(GeneratedDatenartRecord, branchUrsprung) == 80);
static_assert(offsetof(GeneratedDatenartRecord, vzBasiert) == 88);
static_assert(offsetof(GeneratedDatenartRecord, maxAnzahlUsb) == 92);
static_assert(offsetof(GeneratedDatenartRecord, jwServletname) == 96);
static_assert(offsetof(GeneratedDatenartRecord, jwHostname) == 104);
static_assert(offsetof(GeneratedDatenartRecord, feldnamenEindeutig) == 112);
static_assert(offsetof(GeneratedDatenartRecord, teilgenerierung) == 113);
static_assert(offsetof(GeneratedDatenartRecord, mitOberflaeche) == 114);
static_assert(offsetof(GeneratedDatenartRecord, jahressteuer) == 115);
static_assert(offsetof(GeneratedDatenartRecord, isWithFkCheck) == 116);
static_assert(offsetof(GeneratedDatenartRecord, eXMLRootGroupLevelAsRoot) == 117);
static_assert(offsetof(GeneratedDatenartRecord, eXMLRootElementName) == 120);
static_assert(offsetof(GeneratedDatenartRecord, eXMLSchemaSpecificationVersion) == 128);
static_assert(offsetof(GeneratedDatenartRecord, dvlNamespace) == 136);
static_assert(offsetof(GeneratedDatenartRecord, anhaengeVersion) == 144);
static_assert(offsetof(GeneratedDatenartRecord, anhaengeNamespace) == 152);
static_assert(offsetof(GeneratedDatenartRecord, basisDV) == 160);

}  // namespace talvekrules_42_0
