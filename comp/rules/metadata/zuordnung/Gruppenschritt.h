#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/metadata/zuordnung/ZuordnungsGruppen.h"
#include "rules/metadata/zuordnung/Zuordnungsaufbau.h"

namespace talvekrules_42_0 {

/// Makes the assignments of the instance's source group `gruppe` as its repetition kind says and
/// adds them to the group map. minErsterIndex is the smallest first index over all instances of
/// the rule. An unknown kind throws std::runtime_error "Unbekannte Wiederholungsart <kind>";
/// failures of the field lookups and value transformations pass.
void fuehreGruppenschrittAus(const ZuordnungsRegelInstanz& instanz, std::size_t gruppe,
                             std::int32_t minErsterIndex, const ZuordnungsWerte& quellwerte,
                             const ZuordnungsWerte& zielwerte, ZuordnungsGruppen& gruppen);

}  // namespace talvekrules_42_0
