#include "rules/metadata/entity/SchluesselNichtDefiniertException.h"

namespace talvekrules_42_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& key,
                                                                     const MetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + key +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(key),
      entity_(entity) {}

}  // namespace talvekrules_42_0
