#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

/// One compressed reference table as generated code writes it: a zlib stream (RFC 1950) of a
/// ';'-separated text whose lines end with '\n' and whose first line names the columns. Arrays
/// of them end with a descriptor whose daten is null.
struct TableDescriptor {
    const char* name;
    std::int32_t entpackteGroesse;  // bytes of the text after inflation
    std::int32_t gepackteGroesse;   // bytes at daten
    const unsigned char* daten;
};

static_assert(sizeof(TableDescriptor) == 24 && alignof(TableDescriptor) == 8);
static_assert(offsetof(TableDescriptor, name) == 0);
static_assert(offsetof(TableDescriptor, entpackteGroesse) == 8);
static_assert(offsetof(TableDescriptor, gepackteGroesse) == 12);
static_assert(offsetof(TableDescriptor, daten) == 16);

}  // namespace talvekrules_42_0
