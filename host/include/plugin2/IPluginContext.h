#pragma once

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// The host's token for one service object. The host hands a new one to a service getter; from
/// then on the service owns it and deletes it in its destructor. A module passes it back to the
/// host's settings and file factories and calls no operation of it.
class VARO_HOST_API IPluginContext {
public:
    virtual ~IPluginContext();
};

}  // namespace varo::plugin2::iface
