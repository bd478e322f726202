#pragma once

#include <list>

namespace varo::plugin2 {

namespace iface {
class IPluginContext;
class IPluginRegistry;
}  // namespace iface

/// The two exports every module has, by name and type. A module's service getters are found by
/// the names it registers; each has the type `ServiceGetter<I>` of its interface I.
inline constexpr const char* kInitializeExport = "varo_plugin2_initialize";
inline constexpr const char* kGetTypesExport = "varo_plugin_get_types";

/// Announces the module's versions and registers its services; the registry is borrowed.
using InitializeFunc = bool (*)(iface::IPluginRegistry* registry);
/// Appends the module's plug-in types to the host's list.
using GetTypesFunc = void (*)(std::list<int>& typen);

/// Creates a service that takes the context over, also when the getter throws. Never null.
template <class Service>
using ServiceGetter = Service* (*)(iface::IPluginContext* kontext);

}  // namespace varo::plugin2
