#pragma once

#include <map>
#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// What a module tells the host when it is initialised: its versions and the services it offers.
/// Borrowed by the module for the one call of its initialisation export.
class VARO_HOST_API IPluginRegistry {
public:
    virtual ~IPluginRegistry();

    /// Records the module's product version, file version and the host version it requires.
    /// Returns whether the host accepts them; a module may ignore the answer.
    virtual bool announceVersions(const std::string& produktVersion,
                                  const std::string& dateiVersion,
                                  const std::string& benoetigteHostVersion) = 0;

    /// Registers the service `id` of the procedure `verfahren`: the host creates it later by
    /// calling the module's export named `getterName`. Returns whether the registration was
    /// accepted; a module may ignore the answer.
    virtual bool registerService(int id, const std::string& getterName,
                                 const std::string& verfahren,
                                 const std::map<std::string, std::string>& optionen) = 0;
};

}  // namespace varo::plugin2::iface
