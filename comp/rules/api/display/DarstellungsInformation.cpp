#include "rules/api/display/DarstellungsInformation.h"

#include <stdexcept>

namespace talvekrules_42_0 {
namespace {

const std::string& leererQualifikator() {
    static const std::string leer;
    return leer;
}

const std::string& nullText() {
    static const std::string text = "null";
    return text;
}

}  // namespace

void DarstellungsInformation::setWert(const std::string& key, const std::string& qualifikator,
                                      const std::string& value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + key +
            "', Wert = '" + value + "')");
    }
    eintraege_.insert_or_assign(Schluessel(key, qualifikator), value);
}

void DarstellungsInformation::setWert(const std::string& key, const std::string& value) {
    setWert(key, leererQualifikator(), value);
}

const std::string& DarstellungsInformation::getWert(const std::string& key,
                                                    const std::string& qualifikator) const {
    const auto it = eintraege_.find(Schluessel(key, qualifikator));
    return it == eintraege_.end() ? nullText() : it->second;
}

const std::string& DarstellungsInformation::getWert(const std::string& key) const {
    return getWert(key, leererQualifikator());
}

}  // namespace talvekrules_42_0
