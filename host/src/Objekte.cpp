#include <utility>

#include "varoapi/HostException.h"
#include "varoapi/PluginContext.h"
#include "varoapi/PluginRegistry.h"
#include "varoapi/Steuerfall.h"
#include "varoapi/Vorgang.h"

namespace varo::host {

HostException::HostException(const std::string& message) : std::runtime_error(message) {}
HostException::~HostException() = default;

PluginContext::PluginContext(plugin2::iface::IEinstellungen* einstellungen)
    : einstellungen(einstellungen) {}
PluginContext::~PluginContext() = default;

Steuerfall::Steuerfall(SteuerfallWerte werte) : werte(std::move(werte)) {}
Steuerfall::~Steuerfall() = default;

Vorgang::Vorgang(std::string xmlDaten, SteuerfallWerte werte)
    : xmlDaten(std::move(xmlDaten)), steuerfall(std::move(werte)) {}
Vorgang::~Vorgang() = default;

void Vorgang::setNutzdaten(plugin2::iface::INutzdaten* neu) {
    // Attaching the object that is already attached keeps it alive.
    if (neu != nutzdaten.get()) {
        nutzdaten.reset(neu);
    }
}

PluginRegistry::~PluginRegistry() = default;

bool PluginRegistry::announceVersions(const std::string& produktVersion,
                                      const std::string& dateiVersion,
                                      const std::string& benoetigteHostVersion) {
    versionen = {produktVersion, dateiVersion, benoetigteHostVersion};
    return true;
}

bool PluginRegistry::registerService(int id, const std::string& getterName,
                                     const std::string& verfahren,
                                     const std::map<std::string, std::string>& optionen) {
    if (find(id) != nullptr) {
        return false;
    }
    registrierungen.push_back({id, getterName, verfahren, optionen});
    return true;
}

const Registrierung* PluginRegistry::find(int id) const {
    for (const Registrierung& registrierung : registrierungen) {
        if (registrierung.id == id) {
            return &registrierung;
        }
    }
    return nullptr;
}

}  // namespace varo::host
