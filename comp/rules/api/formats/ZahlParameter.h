#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

/// The parameter record of a number format (format code 0), as generated code lays it out.
/// Read in place; the texts are zero-terminated and live as long as the generated code.
struct ZahlParameter {
    std::uint8_t Vorzeichen;       ///< a minus sign is allowed
    std::uint8_t NullErlaubt;      ///< the value zero is allowed
    std::uint8_t FuehrendeNullen;  ///< leading zeros are allowed
    std::uint8_t reserviert0;
    std::int32_t Vorkommastellen;      ///< maximum digits before the separator; -1: no check
    std::int32_t Nachkommastellen;     ///< required digits after it; 0: none; -1: no check
    std::int32_t MaxNachkommastellen;  ///< maximum digits after it; -1: as Nachkommastellen
    std::int32_t MinLaenge;            ///< checked minimum length in bytes; -1: none
    std::int32_t MinLaengeFeld;        ///< minimum length reported as property
    std::int32_t MaxLaenge;            ///< checked maximum length in bytes; -1: none
    std::int32_t MaxLaengeFeld;        ///< maximum length reported as property
    std::uint8_t Geldbetrag;           ///< the field is a money amount
    std::uint8_t reserviert1[7];
    const char* MinWert;  ///< decimal text with '.' as separator; empty: no lower bound
    const char* MaxWert;  ///< decimal text with '.' as separator; empty: no upper bound
};

static_assert(sizeof(ZahlParameter) == 56);
static_assert(offsetof(ZahlParameter, Vorzeichen) == 0);
static_assert(offsetof(ZahlParameter, NullErlaubt) == 1);
static_assert(offsetof(ZahlParameter, FuehrendeNullen) == 2);
static_assert(offsetof(ZahlParameter, Vorkommastellen) == 4);
static_assert(offsetof(ZahlParameter, Nachkommastellen) == 8);
static_assert(offsetof(ZahlParameter, MaxNachkommastellen) == 12);
static_assert(offsetof(ZahlParameter, MinLaenge) == 16);
static_assert(offsetof(ZahlParameter, MinLaengeFeld) == 20);
static_assert(offsetof(ZahlParameter, MaxLaenge) == 24);
static_assert(offsetof(ZahlParameter, MaxLaengeFeld) == 28);
static_assert(offsetof(ZahlParameter, Geldbetrag) == 32);
static_assert(offsetof(ZahlParameter, MinWert) == 40);
static_assert(offsetof(ZahlParameter, MaxWert) == 48);

}  // namespace talvekrules_42_0
