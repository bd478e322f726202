#pragma once

#include "plugin2/HostApi.h"

namespace varo::plugin2 {

namespace iface {
class IEinstellungen;
class IFileSystemObject;
class IHostLogger;
class IPluginContext;
}  // namespace iface

/// A factory of the host in untyped form; cast it to the type that belongs to its id.
using FactoryFunc = void (*)();

/// Ids of the host's factories and the function type behind each.
enum class FactoryId : int {
    /// `EinstellungenFactory`: the settings for a context, borrowed from the host; may be null.
    Einstellungen = 1,
    /// `FileSystemObjectFactory`: a new file object, which the caller deletes.
    FileSystemObject = 3,
    /// `HostLoggerFactory`: the host log, borrowed; may be null.
    HostLogger = 8,
};

using EinstellungenFactory = iface::IEinstellungen* (*)(iface::IPluginContext*);
using FileSystemObjectFactory = iface::IFileSystemObject* (*)(iface::IPluginContext*);
using HostLoggerFactory = iface::IHostLogger* (*)();

/// The host's factory of that id, or null when the host offers none. The functions live as long
/// as the host library; any thread may call them.
VARO_HOST_API FactoryFunc getFactoryFuncById(int id);

/// The typed forms of `getFactoryFuncById`.
inline EinstellungenFactory getEinstellungenFactory() {
    return reinterpret_cast<EinstellungenFactory>(
        getFactoryFuncById(static_cast<int>(FactoryId::Einstellungen)));
}
inline FileSystemObjectFactory getFileSystemObjectFactory() {
    return reinterpret_cast<FileSystemObjectFactory>(
        getFactoryFuncById(static_cast<int>(FactoryId::FileSystemObject)));
}
inline HostLoggerFactory getHostLoggerFactory() {
    return reinterpret_cast<HostLoggerFactory>(
        getFactoryFuncById(static_cast<int>(FactoryId::HostLogger)));
}

}  // namespace varo::plugin2
