#pragma once

#include <cstddef>
#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

class IPluginContext;

/// Service 7 of a procedure: the XML schema documents its data sets follow, stored compressed in
/// the module. Made by the module's getter, owned and deleted by the host. After construction
/// it only reads, so threads may share it.
class VARO_HOST_API ISchemaResolverService {
public:
    static constexpr int kServiceId = 7;

    virtual ~ISchemaResolverService();

    /// False when the service names no location; else true with the location copied.
    virtual bool getSchemaLocation(std::string& location) const = 0;
    /// False when the service names no root schema; else true with its file name copied.
    virtual bool getRootSchemaName(std::string& name) const = 0;
    /// True when `name` is one of the schemas: `data` then points to its zlib stream of
    /// `compressedSize` bytes, which inflates to `size` bytes. The bytes belong to the module
    /// and live until it is unloaded; the host inflates them itself. False otherwise, with
    /// `size` 0 and the other outputs untouched.
    virtual bool resolve(std::string name, const void*& data, std::size_t& size,
                         std::size_t& compressedSize) const = 0;
    /// The version of the XML interface, or "NN" when the service names none.
    virtual std::string getInterfaceVersion() const = 0;
    virtual std::string getSchemaNamespace() const = 0;
    /// The context the service was created with; owned by the service.
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContext() const = 0;
};

}  // namespace varo::plugin2::iface
