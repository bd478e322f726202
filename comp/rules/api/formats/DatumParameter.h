#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

// The parameter records of the date formats, as generated code lays them out. Read in place;
// texts are zero-terminated and live as long as the generated code.

/// Date (format code 2).
struct DatumParameter {
    const char* Muster;         ///< the date pattern
    std::uint8_t JahrPruefung;  ///< the year must not lie before 1900
    std::uint8_t reserviert[3];
    std::int32_t TeilBekanntArt;  ///< 0 known, 1 day, 2 month, 3 year may be zero
};

static_assert(sizeof(DatumParameter) == 16);
static_assert(offsetof(DatumParameter, Muster) == 0);
static_assert(offsetof(DatumParameter, JahrPruefung) == 8);
static_assert(offsetof(DatumParameter, TeilBekanntArt) == 12);

/// Date range (format code 3).
struct DatumBereichParameter {
    const char* Muster;         ///< the pattern of one date of the range
    std::uint8_t JahrPruefung;  ///< the start date must not lie before 1900
    std::uint8_t reserviert[7];
    const char* Trenner;       ///< the range separator
    std::int32_t Jahresbezug;  ///< year reference of yearless ranges: 0, 1 or 2
};

static_assert(sizeof(DatumBereichParameter) == 32);
static_assert(offsetof(DatumBereichParameter, Muster) == 0);
static_assert(offsetof(DatumBereichParameter, JahrPruefung) == 8);
static_assert(offsetof(DatumBereichParameter, Trenner) == 16);
static_assert(offsetof(DatumBereichParameter, Jahresbezug) == 24);

}  // namespace talvekrules_42_0
