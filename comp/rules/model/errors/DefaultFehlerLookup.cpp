/*
 * Turns the optional results of the template tables into strings, and a missing entry into an
 * exception.
 */
#include "rules/model/errors/DefaultFehlerLookup.h"

#include <stdexcept>

#include "rules/model/errors/Fehlertexte.h"

namespace talvekrules_42_0 {

std::string DefaultFehlerLookup::getFehlertextVordefiniert(const std::string& errorKey,
                                                           unsigned fehlerId) const {
    // Answered before the table is asked, so id 0 gives the empty text for any errorKey, even an
    // unknown one.
    if (fehlerId == 0) {
        return {};
    }
    if (const auto text = fehlertexte::vordefinierterText(errorKey, fehlerId)) {
        return std::string(*text);
    }
    // The message ends in a line feed, which a comparison with what() must include.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey +
                             "' und fehlerId '" + std::to_string(fehlerId) + "'\n");
}

std::string DefaultFehlerLookup::getFehlertextFormal(unsigned fehlerId) const {
    // Tests whether an entry exists, not whether it has text: id 0 yields an empty view and so
    // returns "" instead of throwing.
    if (const auto text = fehlertexte::formalerStandardtext(fehlerId)) {
        return std::string(*text);
    }
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
}

const DefaultFehlerLookup& DefaultFehlerLookup::getInstance() {
    // The language guarantees a single initialization even when several threads arrive here first.
    static const DefaultFehlerLookup instanz;
    return instanz;
}

}  // namespace talvekrules_42_0
