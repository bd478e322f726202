#pragma once

#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0 {

/// One assignment of source field instances to target units, used when values are carried from
/// one data type into another; answered as keys (MetaZuordnungSchluessel). It adds no operation
/// to IMetaEntity.
///
/// Read-only once built; threads may share an assignment.
class IMetaZuordnung : public IMetaEntity {};

}  // namespace talvekrules_42_0
