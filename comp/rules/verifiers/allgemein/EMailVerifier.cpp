/*
 * Checks an address in two stages, first its form by pattern and then its last domain label
 * against the set from topLevelDomains. Either failure gives the same code, 501.
 */
#include "rules/verifiers/allgemein/EMailVerifier.h"

#include "rules/model/text/Regex.h"
#include "rules/model/text/StringUtil.h"
#include "rules/verifiers/allgemein/TopLevelDomains.h"

namespace talvekrules_42_0 {

const EMailVerifier* EMailVerifier::getInstance() {
    static const EMailVerifier instanz;
    return &instanz;
}

int EMailVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Group 1 is the first label of the domain, group 2 the last one after a point.
    static const Regex adresse(
        "[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
        "(?:\\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*",
        0);
    RegexMatcher matcher(adresse, wert);
    if (!matcher.matchesWhole()) {
        return 501;
    }
    std::string domain = matcher.group(2);
    if (domain.empty()) {
        domain = matcher.group(1);
    }
    return topLevelDomains().count(StringUtil::toLower(domain)) == 1 ? 0 : 501;
}

}  // namespace talvekrules_42_0
