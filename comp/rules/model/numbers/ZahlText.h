#pragma once

#include <string>
#include <vector>

#include "rules/api/metadata/IMetaEntity.h"

// Number texts of amounts. Stateless; any thread may call these functions.
namespace talvekrules_42_0 {

/// The number text without trailing zeros beyond minNachkommastellen decimals, and without a
/// separator left at the end: "12,5000" with 2 gives "12,50", "12,0000" with 0 gives "12". The
/// separator is the first '.', else the first ','; a text without one comes back unchanged.
std::string entferneNachfolgendeNullen(const std::string& zahl, int minNachkommastellen);

/// The exact sum of the values that are neither empty nor "null", written with four decimals
/// (half away from zero), trailing zeros cut down to the field's "Nachkommastellen" (int), in
/// the field's "DezimalTrenner" (char). An invalid sum gives "Ungueltiger Wert". A field without
/// those two keys, or with other types under them, makes the metadata or boost::any_cast throw.
std::string summiereWerte(const IMetaEntity& feld, const std::vector<std::string>& werte);

}  // namespace talvekrules_42_0
