#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin2/IPluginRegistry.h"

namespace varo::host {

/// One service as a module registered it.
struct Registrierung {
    int id = 0;
    std::string getterName;
    std::string verfahren;
    std::map<std::string, std::string> optionen;
};

/// Records what a module announces and registers. Accepts one registration per service id and
/// refuses later ones. One thread at a time.
class VARO_HOST_API PluginRegistry final : public plugin2::iface::IPluginRegistry {
public:
    PluginRegistry() = default;
    ~PluginRegistry() override;

    bool announceVersions(const std::string& produktVersion, const std::string& dateiVersion,
                          const std::string& benoetigteHostVersion) override;
    bool registerService(int id, const std::string& getterName, const std::string& verfahren,
                         const std::map<std::string, std::string>& optionen) override;

    /// The announced versions in the order product, file, required host; empty before the
    /// announcement.
    const std::vector<std::string>& getVersionen() const { return versionen; }
    /// The accepted registrations in the order they arrived.
    const std::vector<Registrierung>& getRegistrierungen() const { return registrierungen; }
    /// The registration of `id`, or null. Valid until the next registration.
    const Registrierung* find(int id) const;

private:
    std::vector<std::string> versionen;
    std::vector<Registrierung> registrierungen;
};

}  // namespace varo::host
