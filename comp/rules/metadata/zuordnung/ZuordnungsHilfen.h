#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

// Helpers that generated code uses when it chooses the indices of an assignment rule. Nothing
// in the runtime calls them. Any thread may call them on arguments it does not share.
namespace talvekrules_42_0 {

/// Appends index to the list of variante, creating that list first; variante -1 is ignored.
void fuegeIndexHinzu(std::map<std::int32_t, std::vector<std::int32_t>>& indexListen,
                     std::int32_t index, std::int32_t variante);

/// For each value that is neither empty nor "null", inserts the largest of 1 and its
/// identifier's indices into out.
void sammleGroessteIndizes(const std::map<RtInternalIdentifier, std::string>& werte,
                           std::set<std::int32_t>& out);

/// True when some element equals id in name, index count, USB number and every index. Null
/// elements and a null id match nothing.
bool enthaeltIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier* id);

}  // namespace talvekrules_42_0
