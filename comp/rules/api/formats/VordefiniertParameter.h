#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

/// The parameter record of a predefined-type format (format code 6), as generated code lays it
/// out. Read in place; the text is zero-terminated and lives as long as the generated code.
struct VordefiniertParameter {
    std::int32_t MinLaenge;  ///< minimum length in characters, checked for "EMail" only
    std::int32_t MaxLaenge;  ///< maximum length in characters, checked for "EMail" only
    const char* Feldtyp;     ///< the predefined type name
};

static_assert(sizeof(VordefiniertParameter) == 16);
static_assert(offsetof(VordefiniertParameter, MinLaenge) == 0);
static_assert(offsetof(VordefiniertParameter, MaxLaenge) == 4);
static_assert(offsetof(VordefiniertParameter, Feldtyp) == 8);

}  // namespace talvekrules_42_0
