#include "plugin2/Factories.h"

#include <array>
#include <utility>

#include "varoapi/FileSystemObject.h"
#include "varoapi/HostLogger.h"
#include "varoapi/PluginContext.h"

namespace varo::plugin2 {

namespace {

iface::IEinstellungen* einstellungenFuer(iface::IPluginContext* kontext) {
    const auto* hostKontext = dynamic_cast<const host::PluginContext*>(kontext);
    return hostKontext == nullptr ? nullptr : hostKontext->getEinstellungen();
}

iface::IFileSystemObject* neuesDateiObjekt(iface::IPluginContext* /*kontext*/) {
    return new host::FileSystemObject();
}

iface::IHostLogger* hostLogger() {
    return &host::HostLogger::getInstance();
}

template <class Factory>
FactoryFunc untypisiert(Factory factory) {
    return reinterpret_cast<FactoryFunc>(factory);
}

}  // namespace

FactoryFunc getFactoryFuncById(int id) {
    static const std::array<std::pair<FactoryId, FactoryFunc>, 3> factories{{
        {FactoryId::Einstellungen, untypisiert(&einstellungenFuer)},
        {FactoryId::FileSystemObject, untypisiert(&neuesDateiObjekt)},
        {FactoryId::HostLogger, untypisiert(&hostLogger)},
    }};
    for (const auto& [factoryId, factory] : factories) {
        if (static_cast<int>(factoryId) == id) {
            return factory;
        }
    }
    return nullptr;
}

}  // namespace varo::plugin2
