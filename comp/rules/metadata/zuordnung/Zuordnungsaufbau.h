#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/api/metadata/IMetaZuordnung.h"
#include "rules/metadata/zuordnung/IZuordnungsDaten.h"
#include "rules/metadata/zuordnung/RegelPruefEintrag.h"
#include "rules/metadata/zuordnung/ZuordnungsRegel.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

// The builder that turns assignment rules, for the values of a source and a target data set,
// into field assignments grouped by group id. Each group holds what belongs into one target
// instance ("GruppenIDFuerNaechsteFreie"). Any thread may build on rules and roots nobody
// changes.
namespace talvekrules_42_0 {

/// The values of one data set by internal identifier, whose name is the field's path.
using ZuordnungsWerte = std::map<RtInternalIdentifier, std::string>;

/// One rule with one chosen target variant and the index list chosen for it. Borrows the
/// rule's roots and target variant: it must not outlive the rule.
struct ZuordnungsRegelInstanz {
    const IMetaDatenartVZApp* quellDatenart = nullptr;
    const IMetaDatenartVZApp* zielDatenart = nullptr;
    /// The rule's source groups, each identifier named by its path.
    std::vector<std::vector<RtInternalIdentifier>> quellGruppen;
    /// One target group per source group.
    const std::vector<ZielGruppe>* zielGruppen = nullptr;
    bool wertWiederholen = false;
    std::vector<std::int32_t> wiederholungsarten;
    std::vector<std::int32_t> indizes;
    std::int32_t zielIndex = 0;
    std::vector<std::uint64_t> positionen;
};

/// The instances of the rule for these values: one per target variant for which the assignment
/// data chose an index list, in ascending variant order; null when it chose no list. The caller
/// owns them. A variant the rule does not have throws std::out_of_range; errors of the
/// assignment data pass.
std::unique_ptr<std::vector<ZuordnungsRegelInstanz>> erzeugeInstanzen(
    const ZuordnungsRegel& regel, const ZuordnungsWerte& quellwerte,
    const ZuordnungsWerte& zielwerte, const IZuordnungsDaten& daten);

/// Expands the instances of one rule into assignments and appends them to out by ascending
/// group id; the receiver owns them. Each instance's index list is first cut down to the
/// indices that the source values hold. An unknown repetition kind, a summed value that its
/// target field refuses, and every failure of the field lookups and value transformations
/// throw; out is then unchanged and nothing is left behind.
void expandiere(std::vector<ZuordnungsRegelInstanz>& instanzen, const ZuordnungsWerte& quellwerte,
                const ZuordnungsWerte& zielwerte, std::vector<const IMetaZuordnung*>& out);

}  // namespace talvekrules_42_0
