#pragma once

#include "plugin2/IEinstellungen.h"
#include "plugin2/IPluginContext.h"

namespace varo::host {

/// The context the host hands to a service: it ties the service to the settings that the host's
/// settings factory answers for it. Owned by the service once handed over; the settings are
/// borrowed and must outlive it.
class VARO_HOST_API PluginContext : public plugin2::iface::IPluginContext {
public:
    /// `einstellungen` may be null: the service then sees no settings.
    explicit PluginContext(plugin2::iface::IEinstellungen* einstellungen);
    ~PluginContext() override;

    plugin2::iface::IEinstellungen* getEinstellungen() const { return einstellungen; }

private:
    plugin2::iface::IEinstellungen* einstellungen;
};

}  // namespace varo::host
