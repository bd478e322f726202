#pragma once

#include <set>
#include <string>
#include <vector>

#include "plugin2/IPluginContext.h"
#include "rules/api/metadata/IMetaContainer.h"
#include "rules/api/metadata/IMetaFeld.h"

namespace varo::zab2 {

// Library operations for the data-processing services of procedures that need a random
// identifier, the fields of a metadata container or the version of the Talvek XML schemas.

/// The namespace of the version-11 Talvek XML schemas.
inline constexpr const char* kSchemaNamespace11 = "http://talvek.example/schema/11";

/// Three random characters of `RandomGenerator::RANDOM_ALPHABET` that contain none of the
/// excluded texts, from a new generator seeded by the clock. The excluded texts must leave some
/// such text possible.
std::string createRandomIdentifier(const std::set<std::string>& excluded);

/// Appends the container's fields, then those of its sub-containers depth first, in metadata
/// order. Unset or mistyped lists throw boost::bad_any_cast, a null container
/// std::invalid_argument. The pointers belong to the metadata.
void collectFields(const talvekrules_42_0::IMetaContainer* container,
                   std::vector<const talvekrules_42_0::IMetaFeld*>& fields);

/// The schema version of the host settings; 8 when the host has no settings or no such setting.
int getSchemaVersion(plugin2::iface::IPluginContext* kontext);

/// The namespace of the schema version of the host settings, or "Nicht unterstuetzt".
std::string getSchemaNamespaceForVersion(plugin2::iface::IPluginContext* kontext);

}  // namespace varo::zab2
