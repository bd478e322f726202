#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

class IPluginContext;

/// Service 4 of a procedure: its fixed properties as key/value texts. Made by the module's
/// getter, owned and deleted by the host. Not for concurrent calls.
class VARO_HOST_API IProcessingInfoService {
public:
    static constexpr int kServiceId = 4;

    virtual ~IProcessingInfoService();

    /// True with the value copied into `value` when `key` exists; false with `value` untouched.
    virtual bool getInfo(const std::string& key, std::string& value) const = 0;
    /// Adds a property of the host's; whether a property is replaced is the service's rule.
    virtual void setInfo(const std::string& key, const std::string& value) = 0;
    /// The context the service was created with; owned by the service.
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContext() const = 0;
};

}  // namespace varo::plugin2::iface
