#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "plugin2/IPluginContext.h"
#include "plugin2/PluginExports.h"
#include "varoapi/PluginRegistry.h"
#include "varoapi/XmlPlattform.h"

namespace varo::host {

/// One loaded plug-in module. Loading initialises the XML parser library, opens the module,
/// lets it register its services and asks for its types; services are then created by their
/// registered getters. The object owns the services it created and deletes them before it
/// unloads the module, so no module code outlives it. One thread at a time.
class VARO_HOST_API PluginModul {
public:
    /// Loads the module file `pfad`; a name without a folder is a file of the working directory,
    /// never one of the system's library folders. Throws HostException when the file cannot be
    /// loaded or lacks one of the two common exports; nothing stays loaded then.
    explicit PluginModul(const std::string& pfad);
    /// Deletes the created services, newest first, then unloads the module.
    ~PluginModul();

    PluginModul(const PluginModul&) = delete;
    PluginModul& operator=(const PluginModul&) = delete;

    const PluginRegistry& getRegistry() const { return registry; }
    /// The plug-in types the module reported.
    const std::list<int>& getTypen() const { return typen; }

    /// Creates the module's service of interface `Service` with `kontext`, which passes to the
    /// service. The service lives until this object ends. Throws HostException when the module
    /// registered no such service, its getter is missing or answers null; an exception of the
    /// getter itself passes unchanged.
    template <class Service>
    Service& createService(std::unique_ptr<plugin2::iface::IPluginContext> kontext) {
        auto getter =
            reinterpret_cast<plugin2::ServiceGetter<Service>>(findGetter(Service::kServiceId));
        auto halter = std::make_unique<Halter<Service>>();
        halter->dienst.reset(getter(kontext.release()));
        Service* dienst = halter->dienst.get();
        pruefeDienst(dienst != nullptr, Service::kServiceId);
        dienste.push_back(std::move(halter));
        return *dienst;
    }

private:
    struct Bibliothek;
    struct DienstHalter {
        virtual ~DienstHalter() = default;
    };
    template <class Service>
    struct Halter final : DienstHalter {
        std::unique_ptr<Service> dienst;
    };

    using RohGetter = void (*)();

    void* findExport(const std::string& name) const;
    RohGetter findGetter(int id) const;
    static void pruefeDienst(bool vorhanden, int id);

    std::unique_ptr<XmlPlattform> plattform;
    std::unique_ptr<Bibliothek> bibliothek;
    PluginRegistry registry;
    std::list<int> typen;
    std::vector<std::unique_ptr<DienstHalter>> dienste;
};

}  // namespace varo::host
