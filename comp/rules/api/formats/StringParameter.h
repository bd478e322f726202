#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

// The parameter records of the string formats, as generated code lays them out. Read in place;
// texts are zero-terminated, a list is an array of text pointers ended by a null pointer, and
// all of it lives as long as the generated code.

/// Plain string (format code 1).
struct StringParameter {
    std::int32_t minLaenge;      ///< checked minimum length in characters; 0 or less: none
    std::int32_t maxLaenge;      ///< checked maximum length in characters; 0 or less: none
    std::int32_t minLaengeFeld;  ///< announced minimum length
    std::int32_t maxLaengeFeld;  ///< announced maximum length
    const char* muster;          ///< not null; the empty text for none
    const char* fehlertext;      ///< not null
    std::uint8_t zeilenumbruch;  ///< line breaks allowed (0/1)
    std::uint8_t noValueValidation;
};

static_assert(sizeof(StringParameter) == 40);
static_assert(offsetof(StringParameter, minLaenge) == 0);
static_assert(offsetof(StringParameter, maxLaenge) == 4);
static_assert(offsetof(StringParameter, minLaengeFeld) == 8);
static_assert(offsetof(StringParameter, maxLaengeFeld) == 12);
static_assert(offsetof(StringParameter, muster) == 16);
static_assert(offsetof(StringParameter, fehlertext) == 24);
static_assert(offsetof(StringParameter, zeilenumbruch) == 32);
static_assert(offsetof(StringParameter, noValueValidation) == 33);

/// Closed enumeration (format code 7).
struct EnumerationParameter {
    const char* fehlertext;
    const char* const* werte;              ///< not null
    const char* const* oberflaechenwerte;  ///< parallel to the values; null for none
    const char* const* kategorien;         ///< category names; null for none
    /// Row by row: value i, category j at i * (number of categories) + j. Read only when
    /// category names are given, and then not null.
    const char* const* kategorieWerte;
    const char* sValue;
};

static_assert(sizeof(EnumerationParameter) == 48);
static_assert(offsetof(EnumerationParameter, fehlertext) == 0);
static_assert(offsetof(EnumerationParameter, werte) == 8);
static_assert(offsetof(EnumerationParameter, oberflaechenwerte) == 16);
static_assert(offsetof(EnumerationParameter, kategorien) == 24);
static_assert(offsetof(EnumerationParameter, kategorieWerte) == 32);
static_assert(offsetof(EnumerationParameter, sValue) == 40);

/// Open enumeration (format code 8).
struct OffeneEnumerationParameter {
    std::int32_t maxLaenge;    ///< also the announced maximum length
    const char* const* werte;  ///< null for none
};

static_assert(sizeof(OffeneEnumerationParameter) == 16);
static_assert(offsetof(OffeneEnumerationParameter, maxLaenge) == 0);
static_assert(offsetof(OffeneEnumerationParameter, werte) == 8);

/// Enumeration backed by a table of the table cache (format code 9).
struct TabellenEnumerationParameter {
    const char* fehlertext;
    const char* tabelle;  ///< the table's name in the table cache
    const char* schluesselSpalte;
    const char* const* kategorieSpalten;  ///< null for none
};

static_assert(sizeof(TabellenEnumerationParameter) == 32);
static_assert(offsetof(TabellenEnumerationParameter, fehlertext) == 0);
static_assert(offsetof(TabellenEnumerationParameter, tabelle) == 8);
static_assert(offsetof(TabellenEnumerationParameter, schluesselSpalte) == 16);
static_assert(offsetof(TabellenEnumerationParameter, kategorieSpalten) == 24);

}  // namespace talvekrules_42_0
