#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "plugin2/ISchemaResolverService.h"
#include "varozab2/service/BasePluginService.h"

namespace varo::zab2 {

/// A schema that a function produces on request: its bytes, with both sizes set.
struct SchemaGeneratorEntry {
    std::string name;
    const void* (*erzeuge)(std::size_t* size, std::size_t* compressedSize);
};

/// Serves a procedure's XML schemas by file name, as zlib streams stored in the module, with the
/// root schema's name and the interface version. The texts and bytes it is given are borrowed
/// and must live as long as the module. After construction and registration it only reads, so
/// threads may share it.
class BaseResolverService final : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    /// Each text may be null: the service then names no such thing.
    BaseResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                        const char* schemaLocation, const char* rootSchemaName,
                        const char* interfaceVersion);
    /// Schemas from `anzahl` generators, consulted before the stored schemas; no location, root
    /// schema or interface version.
    BaseResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                        const SchemaGeneratorEntry* generatoren, std::size_t anzahl);
    ~BaseResolverService() override;

    /// Enters the stored schemas of four parallel tables; `daten` ends with a null pointer and
    /// the other tables have an entry for each schema before it. A name already entered keeps
    /// its first schema.
    void registerSchemas(const void* const* daten, const char* const* namen,
                         const std::uint32_t* compressedSizes, const std::uint32_t* sizes);

    bool getSchemaLocation(std::string& location) const override;
    bool getRootSchemaName(std::string& name) const override;
    bool resolve(std::string name, const void*& data, std::size_t& size,
                 std::size_t& compressedSize) const override;
    std::string getInterfaceVersion() const override;
    /// Always empty.
    std::string getSchemaNamespace() const override;

private:
    struct GespeichertesSchema {
        const void* daten;
        std::size_t compressedSize;
        std::size_t size;
    };

    const SchemaGeneratorEntry* generatoren;
    std::size_t generatorAnzahl;
    std::map<std::string, GespeichertesSchema> schemas;
    const char* schemaLocation;
    const char* rootSchemaName;
    const char* interfaceVersion;
};

/// A new service built with the first constructor; owned by the caller.
BaseResolverService* createBaseResolverService(
    std::unique_ptr<plugin2::iface::IPluginContext> kontext, const char* schemaLocation,
    const char* rootSchemaName, const char* interfaceVersion);

}  // namespace varo::zab2
