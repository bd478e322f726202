#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// Knows which Land a federal tax-office number belongs to. Borrowed for one call; may be shared
/// by threads.
class VARO_HOST_API ILandResolver {
public:
    virtual ~ILandResolver();

    /// The Land code for the first two digits of a federal tax-office number, or an empty text
    /// when no Land has that prefix.
    virtual std::string getLand(int praefix) const = 0;
};

}  // namespace varo::plugin2::iface
