#include "varozab2/service/SelectEmptyListService.h"

#include <utility>

#include "varozab2/Ergebniscodes.h"

namespace varo::zab2 {

SelectEmptyListService::SelectEmptyListService(
    std::unique_ptr<plugin2::iface::IPluginContext> kontext)
    : BasePluginService(std::move(kontext)) {}

SelectEmptyListService::~SelectEmptyListService() = default;

int SelectEmptyListService::getSelectList(const std::string& /*name*/,
                                          std::map<std::string, std::string>& /*eintraege*/) {
    return Ergebniscode::kKeineAuswahllisten;
}

}  // namespace varo::zab2
