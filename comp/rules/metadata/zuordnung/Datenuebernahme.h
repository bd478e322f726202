#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaZuordnung.h"

// The take-over of a data set's values one to one, from the previous year or within the same
// period: every valid value becomes an assignment of its own, every other one is reported back.
// Only reads the root; threads may call these on a root that nobody changes.
namespace talvekrules_42_0 {

class MetaDatenartVZApp;

/// The receiver owns the assignments; each inner vector holds one.
using Zuordnungsgruppen = std::vector<std::vector<const IMetaZuordnung*>>;

/// The key "EinfuelldatenAusVorjahr": parameters IDaten*, std::map<const IIdentifier*,
/// std::string>* (type-tested only), const IDefdatenSteuernummer*, and the map that receives the
/// values not taken over. A parameter error throws std::runtime_error.
Zuordnungsgruppen einfuelldatenAusVorjahr(const MetaDatenartVZApp& root,
                                          const std::vector<boost::any>& params);

/// The key "DatenuebernahmeInnerhalbVonVZ": parameters IDaten*, const IDefdatenSteuernummer*,
/// and the map that receives the values not taken over.
Zuordnungsgruppen datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& root,
                                                const std::vector<boost::any>& params);

/// True when the key is a part of the joined assignment keys. A part of a key, and the empty
/// text, also count: generated code relies on that.
bool istZuordnungsSchluessel(const std::string& key);

}  // namespace talvekrules_42_0
