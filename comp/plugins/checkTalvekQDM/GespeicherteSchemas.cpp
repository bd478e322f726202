/*
 * Hands the embedded, compressed schemas to the resolver service. One list pairs each file name
 * with its bytes and sizes, and a constexpr function turns that list into the parallel tables the
 * service expects. The tables are computed at compile time, so registering only passes pointers. A
 * new schema needs its include and one entry in the list; the table sizes follow from it.
 */
#include "plugins/checkTalvekQDM/GespeicherteSchemas.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "embedded/headerbasis000003.h"
#include "embedded/headerbasis_datenarten.h"
#include "embedded/headerbasis_datentypen.h"
#include "embedded/headerbasis_verfahren.h"
#include "embedded/headerelemente.h"
#include "embedded/ndh000011.h"
#include "embedded/talvek11_bisNH_extern.h"
#include "embedded/th000011_extern.h"
#include "varozab2/service/BaseResolverService.h"

namespace varo::talvekqdm {

namespace {

/// One schema as the build embedded it: a zlib stream and the size it inflates to.
struct Schema {
    const char* name;
    const unsigned char* daten;
    // Length of the zlib stream in bytes, whereas groesse is the length after inflating.
    std::size_t komprimiert;
    std::size_t groesse;
};

// Taking the array by reference lets the compiler deduce N, so the compressed length always
// matches the array; a plain pointer would lose it.
template <std::size_t N>
constexpr Schema schema(const char* name, const unsigned char (&daten)[N], std::size_t groesse) {
    return {name, daten, N, groesse};
}

// The element count is deduced from the entries, and their order becomes the order in all four
// tables.
constexpr std::array kSchemas{
    schema("headerbasis_datentypen.xsd", embedded::headerbasis_datentypen::bytes,
           embedded::headerbasis_datentypen::uncompressedSize),
    schema("headerbasis_datenarten.xsd", embedded::headerbasis_datenarten::bytes,
           embedded::headerbasis_datenarten::uncompressedSize),
    schema("headerbasis000003.xsd", embedded::headerbasis000003::bytes,
           embedded::headerbasis000003::uncompressedSize),
    schema("ndh000011.xsd", embedded::ndh000011::bytes, embedded::ndh000011::uncompressedSize),
    schema("th000011_extern.xsd", embedded::th000011_extern::bytes,
           embedded::th000011_extern::uncompressedSize),
    schema("headerelemente.xsd", embedded::headerelemente::bytes,
           embedded::headerelemente::uncompressedSize),
    schema("talvek11_bisNH_extern.xsd", embedded::talvek11_bisNH_extern::bytes,
           embedded::talvek11_bisNH_extern::uncompressedSize),
    schema("headerbasis_verfahren.xsd", embedded::headerbasis_verfahren::bytes,
           embedded::headerbasis_verfahren::uncompressedSize),
};

/// The four parallel tables that the resolver takes; the data table ends with a null pointer.
struct Tabellen {
    // One slot more than there are schemas: with eight entries, index 8 holds the closing null
    // pointer.
    std::array<const void*, kSchemas.size() + 1> daten{};
    std::array<const char*, kSchemas.size()> namen{};
    std::array<std::uint32_t, kSchemas.size()> komprimiert{};
    std::array<std::uint32_t, kSchemas.size()> groessen{};
};

constexpr Tabellen tabellen() {
    Tabellen t;
    for (std::size_t i = 0; i < kSchemas.size(); ++i) {
        t.daten[i] = kSchemas[i].daten;
        t.namen[i] = kSchemas[i].name;
        // The tables hold 32-bit sizes, so each schema has to stay below 4 GiB in both forms.
        t.komprimiert[i] = static_cast<std::uint32_t>(kSchemas[i].komprimiert);
        t.groessen[i] = static_cast<std::uint32_t>(kSchemas[i].groesse);
    }
    t.daten[kSchemas.size()] = nullptr;
    return t;
}

// Static storage keeps the tables at a fixed address for as long as the module is loaded, so the
// pointers passed on outlive the registering call.
constexpr Tabellen kTabellen = tabellen();

}  // namespace

void registerGespeicherteSchemas(zab2::BaseResolverService& service) {
    // No count is passed along; the null pointer in the data table marks the end for all four.
    service.registerSchemas(kTabellen.daten.data(), kTabellen.namen.data(),
                            kTabellen.komprimiert.data(), kTabellen.groessen.data());
}

}  // namespace varo::talvekqdm
