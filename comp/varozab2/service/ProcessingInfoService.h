#pragma once

#include <map>
#include <memory>
#include <string>

#include "plugin2/IProcessingInfoService.h"
#include "varozab2/service/BasePluginService.h"

namespace varo::zab2 {

/// The procedure's fixed properties as key/value texts. Properties, once set, keep their value,
/// and "isBetaVersion" stays "false", so the host can add keys but change none. Not for
/// concurrent calls.
class ProcessingInfoService final
    : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    /// Starts with the one property "isBetaVersion" = "false".
    explicit ProcessingInfoService(std::unique_ptr<plugin2::iface::IPluginContext> kontext);
    ~ProcessingInfoService() override;

    bool getInfo(const std::string& key, std::string& value) const override;
    /// Adds the property unless `key` is present already or is "isBetaVersion".
    void setInfo(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> eigenschaften;
};

}  // namespace varo::zab2
