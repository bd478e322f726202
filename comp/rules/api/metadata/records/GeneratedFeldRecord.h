#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

/// One "SbKz" entry of a field as generated code writes it: up to five index values, taken in
/// order for the field's repeated levels, and the entry's two texts. Read in place.
struct GeneratedSbKzRecord {
    std::int32_t indizes[5];
    const char* ersterText;
    const char* zweiterText;
};

/// One field of a data type as generated code writes it, read in place by the metadata root.
/// Arrays of them end with a record whose pfadName is null. Every text but
/// indexFieldRequired4SbKzQuery must be a terminated text ("" for none); each list pointer
/// points to as many entries as its count says.
struct GeneratedFeldRecord {
    std::int32_t validierung;  // the field's number; rule references name fields by it
    std::uint64_t anzahlVordruckPflichtfeld;
    const std::uint32_t* vordruckPflichtfeld;
    std::uint64_t anzahlPflichtfeld;
    const std::uint32_t* pflichtfeld;
    const char* uniqueName;
    const char* pfadName;  // components separated by '/'
    std::uint32_t maxZeile;
    bool pflichtKandidat;  // read by the root only
    std::int32_t formatArt;
    const void* formatParameter;  // the parameter record of formatArt
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    bool ersteSeiteFeld;
    const char* vordruckZeilennummer;
    bool globalesFeld;
    bool transientField;
    const char* druckText;
    const char* oberflaechenText;
    bool explicitlyMandatory;
    const char* indexFieldRequired4SbKzQuery;  // path of the index field; null for none
    bool indexField;
    std::int32_t hierarchyLevel4UsbMapping;
    std::uint64_t anzahlSbKzRepetition1;
    const std::int32_t* sbKzRepetition1;  // null leaves the key unset
    std::uint64_t anzahlSbKz;
    const GeneratedSbKzRecord* sbKz;
};

static_assert(sizeof(bool) == 1 && sizeof(void*) == 8,
              "records assume 1-byte bool, 8-byte pointers");

static_assert(sizeof(GeneratedSbKzRecord) == 40);
static_assert(offsetof(GeneratedSbKzRecord, indizes) == 0);
static_assert(offsetof(GeneratedSbKzRecord, ersterText) == 24);
static_assert(offsetof(GeneratedSbKzRecord, zweiterText) == 32);

static_assert(sizeof(GeneratedFeldRecord) == 200 && alignof(GeneratedFeldRecord) == 8);
static_assert(offsetof(GeneratedFeldRecord, validierung) == 0);
static_assert(offsetof(GeneratedFeldRecord, anzahlVordruckPflichtfeld) == 8);
static_assert(offsetof(GeneratedFeldRecord, vordruckPflichtfeld) == 16);
static_assert(offsetof(GeneratedFeldRecord, anzahlPflichtfeld) == 24);
static_assert(offsetof(GeneratedFeldRecord, pflichtfeld) == 32);
static_assert(offsetof(GeneratedFeldRecord, uniqueName) == 40);
static_assert(offsetof(GeneratedFeldRecord, pfadName) == 48);
static_assert(offsetof(GeneratedFeldRecord, maxZeile) == 56);
static_assert(offsetof(GeneratedFeldRecord, pflichtKandidat) == 60);
static_assert(offsetof(GeneratedFeldRecord, formatArt) == 64);
static_assert(offsetof(GeneratedFeldRecord, formatParameter) == 72);
static_assert(offsetof(GeneratedFeldRecord, formatKennzeichen) == 80);
static_assert(offsetof(GeneratedFeldRecord, sonderdruck) == 88);
static_assert(offsetof(GeneratedFeldRecord, eingefuegtKennzeichen) == 96);
static_assert(offsetof(GeneratedFeldRecord, ersteSeiteFeld) == 104);
static_assert(offsetof(GeneratedFeldRecord, vordruckZeilennummer) == 112);
static_assert(offsetof(GeneratedFeldRecord, globalesFeld) == 120);
static_assert(offsetof(GeneratedFeldRecord, transientField) == 121);
static_assert(offsetof(GeneratedFeldRecord, druckText) == 128);
static_assert(offsetof(GeneratedFeldRecord, oberflaechenText) == 136);
static_assert(offsetof(GeneratedFeldRecord, explicitlyMandatory) == 144);
static_assert(offsetof(GeneratedFeldRecord, indexFieldRequired4SbKzQuery) == 152);
static_assert(offsetof(GeneratedFeldRecord, indexField) == 160);
static_assert(offsetof(GeneratedFeldRecord, hierarchyLevel4UsbMapping) == 164);
static_assert(offsetof(GeneratedFeldRecord, anzahlSbKzRepetition1) == 168);
static_assert(offsetof(GeneratedFeldRecord, sbKzRepetition1) == 176);
static_assert(offsetof(GeneratedFeldRecord, anzahlSbKz) == 184);
static_assert(offsetof(GeneratedFeldRecord, sbKz) == 192);

}  // namespace talvekrules_42_0
