#pragma once

#include <optional>
#include <set>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/data/IIdentifier.h"
#include "rules/metadata/zuordnung/Datenuebernahme.h"
#include "rules/metadata/zuordnung/IZuordnungsDaten.h"

// The assignment keys of a source root: which target fields a source data set needs, and the
// assignments that fill a target data set from a source data set. Both only read the
// assignment data and its roots.
namespace talvekrules_42_0 {

/// The key "ZuordnungBenoetigteZielFelder": parameters IDaten* (the source data), IErgebnis*
/// (the sink of the check) and optionally const ILogger*. The assignment data's check runs
/// first; when the sink then holds a formal message (art 1, earlier ones included), the answer
/// is an empty set. Otherwise the needed fields of every rule that applies to the data's paths;
/// none (std::nullopt) when no rule applies. The identifiers belong to the rules. Parameter
/// errors throw std::runtime_error.
std::optional<std::set<const IIdentifier*>> zuordnungBenoetigteZielFelder(
    const IZuordnungsDaten& daten, const std::vector<boost::any>& params);

/// The key "ZuordnungEinfuelldaten": parameters the source values and the target values, each a
/// std::map<const IIdentifier*, std::string>. Both are checked against their roots
/// (pruefeUebergebeneWerte); then each rule that applies to the source paths adds its
/// assignments as one inner list, when it makes any. The receiver owns the assignments. On any
/// exception none is left behind.
Zuordnungsgruppen zuordnungEinfuelldaten(const IZuordnungsDaten& daten,
                                         const std::vector<boost::any>& params);

}  // namespace talvekrules_42_0
