#pragma once

#include "musterverfahren/Musterverfahren.h"
#include "rules/api/metadata/records/Formatcode.h"

// What the field records of the sample share: a generator writes every text, most of them
// empty, so a small helper keeps the records readable.

namespace musterverfahren {

/// A field record with the given number, names, rows and format; every text empty, no lists. No
/// index level gives a sub-area number (-1): the values of the sample's sub-areas carry theirs.
constexpr GeneratedFeldRecord feld(std::int32_t nummer, const char* uniqueName, const char* pfad,
                                   std::uint32_t maxZeile, Formatcode code, const void* parameter) {
    GeneratedFeldRecord r{};
    r.validierung = nummer;
    r.uniqueName = uniqueName;
    r.pfadName = pfad;
    r.maxZeile = maxZeile;
    r.formatArt = code;
    r.formatParameter = parameter;
    r.formatKennzeichen = "";
    r.sonderdruck = "";
    r.eingefuegtKennzeichen = "";
    r.vordruckZeilennummer = "";
    r.druckText = "";
    r.oberflaechenText = "";
    r.hierarchyLevel4UsbMapping = -1;
    return r;
}

/// The same record marked as a mandatory field of the form lines in zeilen.
template <std::size_t N>
constexpr GeneratedFeldRecord pflicht(GeneratedFeldRecord r, const std::uint32_t (&zeilen)[N]) {
    r.anzahlPflichtfeld = N;
    r.pflichtfeld = zeilen;
    r.pflichtKandidat = true;
    return r;
}

/// The same record marked as mandatory in the form copies whose first index is in kopien (0 for
/// every copy).
template <std::size_t N>
constexpr GeneratedFeldRecord vordruckPflicht(GeneratedFeldRecord r,
                                              const std::uint32_t (&kopien)[N]) {
    r.anzahlVordruckPflichtfeld = N;
    r.vordruckPflichtfeld = kopien;
    return r;
}

/// The same record marked as the field that identifies its group's instances.
constexpr GeneratedFeldRecord indexFeld(GeneratedFeldRecord r) {
    r.indexField = true;
    return r;
}

/// The record that ends an array of field records.
constexpr GeneratedFeldRecord kEndeDerFelder{};

}  // namespace musterverfahren
