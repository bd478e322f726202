/*
 * Takes paths apart by searching for '/' and cutting at the position found, relying on the leading
 * '/' at position 0.
 */
#include "rules/model/identifiers/Pfade.h"

#include <algorithm>

namespace talvekrules_42_0 {

int zaehleSchraegstriche(const std::string& pfad) {
    return static_cast<int>(std::count(pfad.begin(), pfad.end(), '/'));
}

int getPfadTiefe(const std::string& pfad) {
    return zaehleSchraegstriche(pfad) - 1;
}

std::string getPfadPraefix(const std::string& pfad, int n) {
    std::size_t pos = 0;
    for (int gefunden = 0; gefunden <= n; ++gefunden) {
        // Starting behind pos skips the leading '/'. For "/A/B/C" and n = 1 the hits are 2 and 4,
        // which leaves "/A/B".
        pos = pfad.find('/', pos + 1);
        if (pos == std::string::npos) {
            return pfad;
        }
    }
    return pfad.substr(0, pos);
}

std::string getElternPfad(const std::string& pfad) {
    const auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(0, pos);
}

std::string getErsterPfadteil(const std::string& pfad) {
    return std::string(getErsterPfadteilView(pfad));
}

std::string_view getErsterPfadteilView(std::string_view pfad) {
    if (pfad.empty()) {
        return pfad;
    }
    const auto ende = pfad.find('/', 1);
    // The text starts at 1, hence ende - 1: "/AB/C" has ende 3 and length 2.
    return pfad.substr(1, ende == std::string_view::npos ? std::string_view::npos : ende - 1);
}

}  // namespace talvekrules_42_0
