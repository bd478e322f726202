/*
 * Checks a BIC in two steps: a regular expression settles the form and captures the country
 * letters, then a binary search looks these up in the sorted country table.
 */
#include "rules/verifiers/bank/BICVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {

namespace {

// Sorted; compared byte by byte, so a lower-case country code is not found.
constexpr std::array<std::string_view, 45> BIC_LAENDER = {
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

}  // namespace

const BICVerifier* BICVerifier::getInstance() {
    static const BICVerifier instanz;
    return &instanz;
}

int BICVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Eight characters, or eleven with the optional last group; group 1 holds the fifth and sixth.
    static const Regex bic("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?", 0);
    RegexMatcher matcher(bic, wert);
    if (!matcher.matchesWhole()) {
        return 101;
    }
    // Letter case matters only here: "ABCDdeXX" has the right form but gets 102, since the table
    // holds "DE".
    const bool bekannt =
        std::binary_search(BIC_LAENDER.begin(), BIC_LAENDER.end(), matcher.group(1));
    return bekannt ? 0 : 102;
}

}  // namespace talvekrules_42_0
