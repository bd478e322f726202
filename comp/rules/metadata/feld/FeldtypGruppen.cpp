#include "rules/metadata/feld/FeldtypGruppen.h"

#include "rules/api/verifiers/FeldtypNamen.h"

namespace talvekrules_42_0 {

bool istSteuernummernTyp(const std::string& feldtyp) {
    return feldtyp == FELDTYP_STEUERNUMMER || feldtyp == FELDTYP_LAENDERKUERZEL ||
           feldtyp == FELDTYP_BUNDESFINANZAMTSNUMMER || feldtyp == FELDTYP_BUNDESSTEUERNUMMER;
}

}  // namespace talvekrules_42_0
