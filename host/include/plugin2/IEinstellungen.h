#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// The host's settings. Belongs to the host and outlives every service it is handed to.
/// Each getter returns 0 when the key was found and its value written; any other result leaves
/// `value` as the caller's default.
class VARO_HOST_API IEinstellungen {
public:
    virtual ~IEinstellungen();

    virtual int getString(const std::string& key, std::string& value) const = 0;
    virtual int getInt(const std::string& key, int& value) const = 0;
    virtual int getBool(const std::string& key, bool& value) const = 0;
};

}  // namespace varo::plugin2::iface
