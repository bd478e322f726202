#include "rules/metadata/feld/GueltigOhnePruefung.h"

#include <stdexcept>

namespace talvekrules_42_0 {

// The rule value types are not part of this runtime yet; until they are, the shortcut refuses
// to answer rather than answer a value of the wrong type.
boost::any gueltigOhnePruefung() {
    throw std::logic_error(
        "Die Einzelwertpruefung eines Steuernummernfeldes ohne Definitionsdaten braucht die "
        "Regelwerttypen, die diese Laufzeit noch nicht enthaelt.");
}

}  // namespace talvekrules_42_0
