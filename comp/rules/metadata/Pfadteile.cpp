/*
 * Cuts a path behind its last '/', so "/A/" gives the empty text.
 */
#include "rules/metadata/Pfadteile.h"

namespace talvekrules_42_0 {

std::string getLetzterPfadteil(const std::string& pfad) {
    const auto schraegstrich = pfad.rfind('/');
    return schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
}

}  // namespace talvekrules_42_0
