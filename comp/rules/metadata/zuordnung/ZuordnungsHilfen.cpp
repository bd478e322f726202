#include "rules/metadata/zuordnung/ZuordnungsHilfen.h"

#include <algorithm>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

bool gleich(const IIdentifier& a, const IIdentifier& b) {
    return a.getName() == b.getName() && a.getUsb() == b.getUsb() &&
           a.getIndizes() == b.getIndizes();
}

}  // namespace

void fuegeIndexHinzu(std::map<std::int32_t, std::vector<std::int32_t>>& indexListen,
                     std::int32_t index, std::int32_t variante) {
    if (variante != -1) {
        indexListen[variante].push_back(index);
    }
}

void sammleGroessteIndizes(const std::map<RtInternalIdentifier, std::string>& werte,
                           std::set<std::int32_t>& out) {
    for (const auto& [id, wert] : werte) {
        if (StringUtil::isNullOrEmpty(wert)) {
            continue;
        }
        const std::vector<int>& indizes = id.getIndizes();
        out.insert(
            std::max(1, indizes.empty() ? 1 : *std::max_element(indizes.begin(), indizes.end())));
    }
}

bool enthaeltIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier* id) {
    return id != nullptr && std::any_of(menge.begin(), menge.end(), [id](const IIdentifier* e) {
               return e != nullptr && gleich(*e, *id);
           });
}

}  // namespace talvekrules_42_0
