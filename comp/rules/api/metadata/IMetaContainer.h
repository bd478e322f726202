#pragma once

#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0 {

/// The metadata of one group of fields, possibly repeated, with its child groups, fields and
/// rules, answered as keys (MetaContainerSchluessel). It adds no operation to IMetaEntity; the
/// separate type says what a pointer inside a key's value points to.
///
/// Read-only once built; threads may share a container.
class IMetaContainer : public IMetaEntity {};

}  // namespace talvekrules_42_0
