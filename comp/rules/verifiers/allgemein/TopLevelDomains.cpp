/*
 * Parses the embedded list text into one sorted, lower-case set on the first request and hands out
 * that same set from then on.
 */
#include "rules/verifiers/allgemein/TopLevelDomains.h"

#include "embedded/top_level_domains.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

std::set<std::string, std::less<>> leseTopLevelDomains(std::string_view text) {
    std::set<std::string, std::less<>> domains;
    std::size_t anfang = text.find('\n');
    while (anfang != std::string_view::npos && anfang < text.size()) {
        ++anfang;
        // On a last line without a newline, ende is npos; substr cuts the oversized count to the
        // rest, and the loop then stops.
        const std::size_t ende = text.find('\n', anfang);
        const std::string_view zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty()) {
            domains.insert(StringUtil::toLower(std::string(zeile)));
        }
        anfang = ende;
    }
    return domains;
}

const std::set<std::string, std::less<>>& topLevelDomains() {
    static const std::set<std::string, std::less<>> domains =
        leseTopLevelDomains(embedded::top_level_domains::text);
    return domains;
}

}  // namespace talvekrules_42_0
