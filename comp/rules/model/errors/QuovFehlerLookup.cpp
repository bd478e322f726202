/*
 * Asks for the second wording first and falls back to the base class, which also raises the errors
 * for unknown ids.
 */
#include "rules/model/errors/QuovFehlerLookup.h"

#include "rules/model/errors/Fehlertexte.h"

namespace talvekrules_42_0 {

std::string QuovFehlerLookup::getFehlertextVordefiniert(const std::string& errorKey,
                                                        unsigned fehlerId) const {
    if (errorKey == "ungueltigeBundessteuernummer") {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    }
    // The class name is required: an unqualified call would dispatch back to this override and
    // recurse without end.
    return DefaultFehlerLookup::getFehlertextVordefiniert(errorKey, fehlerId);
}

std::string QuovFehlerLookup::getFehlertextFormal(unsigned fehlerId) const {
    // Id 7 is answered here; id 9 has no second wording and goes on to the standard text.
    if (const auto text = fehlertexte::formalerQuovText(fehlerId)) {
        return std::string(*text);
    }
    return DefaultFehlerLookup::getFehlertextFormal(fehlerId);
}

// Hides the base class's function of the same name; the two return separate objects.
const QuovFehlerLookup& QuovFehlerLookup::getInstance() {
    static const QuovFehlerLookup instanz;
    return instanz;
}

}  // namespace talvekrules_42_0
