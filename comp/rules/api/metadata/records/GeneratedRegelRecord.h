#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

/// One field instance that a rule reads, as generated code writes it. The semantic index is the
/// key text when one is given, else the instance of the nested reference, else none.
struct GeneratedReferenzRecord {
    std::int32_t feldNummer;  // the field's "Validierung"
    const char* indizes;      // decimal numbers separated by ','
    std::int32_t usb;
    const char* semantischerSchluessel;                  // null or "" for none
    const GeneratedReferenzRecord* semantischeReferenz;  // read without a key text; null for none
};

/// One rule as generated code writes it, read in place by the metadata root. Arrays of them end
/// with a record whose pfadName is null.
struct GeneratedRegelRecord {
    const char* name;
    const char* pfadName;
    const char* fehlercode;
    const char* fehlertext;
    const char* regelart;
    std::uint64_t anzahlReferenzen;
    const GeneratedReferenzRecord* referenzen;
    const char* fehlerfeld;  // path of the field that carries the rule's error
};

static_assert(sizeof(GeneratedReferenzRecord) == 40 && alignof(GeneratedReferenzRecord) == 8);
static_assert(offsetof(GeneratedReferenzRecord, feldNummer) == 0);
static_assert(offsetof(GeneratedReferenzRecord, indizes) == 8);
static_assert(offsetof(GeneratedReferenzRecord, usb) == 16);
static_assert(offsetof(GeneratedReferenzRecord, semantischerSchluessel) == 24);
static_assert(offsetof(GeneratedReferenzRecord, semantischeReferenz) == 32);

static_assert(sizeof(GeneratedRegelRecord) == 64 && alignof(GeneratedRegelRecord) == 8);
static_assert(offsetof(GeneratedRegelRecord, name) == 0);
static_assert(offsetof(GeneratedRegelRecord, pfadName) == 8);
static_assert(offsetof(GeneratedRegelRecord, fehlercode) == 16);
static_assert(offsetof(GeneratedRegelRecord, fehlertext) == 24);
static_assert(offsetof(GeneratedRegelRecord, regelart) == 32);
static_assert(offsetof(GeneratedRegelRecord, anzahlReferenzen) == 40);
static_assert(offsetof(GeneratedRegelRecord, referenzen) == 48);
static_assert(offsetof(GeneratedRegelRecord, fehlerfeld) == 56);

}  // namespace talvekrules_42_0
