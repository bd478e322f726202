/*
 * Takes the message from the base class lookup and cuts off a leading field part.
 */
#include "rules/verifiers/UtilFehlerLookup.h"

#include <cctype>

namespace talvekrules_42_0 {

std::string UtilFehlerLookup::getFehlertextVordefiniert(const std::string& errorKey,
                                                        unsigned fehlerId) const {
    std::string text = DefaultFehlerLookup::getFehlertextVordefiniert(errorKey, fehlerId);
    const auto doppelpunkt = text.find(':');
    // Both conditions are needed: "Feld 3: Wert fehlt" becomes "Wert fehlt", while a text without
    // a colon or with another beginning stays whole.
    if (text.compare(0, 4, "Feld") != 0 || doppelpunkt == std::string::npos) {
        return text;
    }
    std::size_t anfang = doppelpunkt + 1;
    while (anfang < text.size() && std::isspace(static_cast<unsigned char>(text[anfang]))) {
        ++anfang;
    }
    return text.substr(anfang);
}

}  // namespace talvekrules_42_0
