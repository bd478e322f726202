#pragma once

#include <map>
#include <memory>
#include <string>

#include "plugin2/ISelectListService.h"
#include "varozab2/service/BasePluginService.h"

namespace varo::zab2 {

/// The select-list service of a procedure that has no select lists. Stateless besides its
/// context.
class SelectEmptyListService final : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    explicit SelectEmptyListService(std::unique_ptr<plugin2::iface::IPluginContext> kontext);
    ~SelectEmptyListService() override;

    /// Always 610001008; `eintraege` stays as it is.
    int getSelectList(const std::string& name,
                      std::map<std::string, std::string>& eintraege) override;
};

}  // namespace varo::zab2
