#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// User data that a module attaches to a transaction and takes back in a later call. Made by the
/// module with new; the transaction owns it once attached and deletes it through this interface.
class VARO_HOST_API INutzdaten {
public:
    virtual ~INutzdaten();

    /// Writes a description of the data to the host log.
    virtual void dump() const = 0;
};

/// One data block of a data set, as the module presents it to the host's print engine.
class VARO_HOST_API INutzdatenblock {
public:
    virtual ~INutzdatenblock();

    /// The block's ticket; valid while the block lives unchanged.
    virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace varo::plugin2::iface
