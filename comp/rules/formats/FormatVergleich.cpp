/*
 * Compares two texts without regard to case by asking in both directions which is less; "ab" and
 * "AB" give 0.
 */
#include "rules/formats/FormatVergleich.h"

#include <locale>

#include <boost/algorithm/string/predicate.hpp>

namespace talvekrules_42_0 {

int vergleicheOhneGrossKlein(const std::string& a, const std::string& b) {
    const std::locale global;
    if (boost::algorithm::ilexicographical_compare(a, b, global)) {
        return -1;
    }
    return boost::algorithm::ilexicographical_compare(b, a, global) ? 1 : 0;
}

}  // namespace talvekrules_42_0
