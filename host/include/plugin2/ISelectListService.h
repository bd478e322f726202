#pragma once

#include <map>
#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

class IPluginContext;

/// Service 1 of a procedure: the select lists of its input fields. Made by the module's getter,
/// owned and deleted by the host. Not for concurrent calls.
class VARO_HOST_API ISelectListService {
public:
    static constexpr int kServiceId = 1;

    virtual ~ISelectListService();

    /// Fills `eintraege` (key to display text) with the list `name`; returns 0 or a result code.
    virtual int getSelectList(const std::string& name,
                              std::map<std::string, std::string>& eintraege) = 0;
    /// The context the service was created with; owned by the service.
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContext() const = 0;
};

}  // namespace varo::plugin2::iface
