#pragma once

#include <stdexcept>
#include <string>

#include "plugin2/HostApi.h"

namespace varo::host {

/// A failure of the host library itself: a module that cannot be loaded or lacks an export, a
/// service that is not registered. The message is German and names what failed.
class VARO_HOST_API HostException : public std::runtime_error {
public:
    explicit HostException(const std::string& message);
    ~HostException() override;
};

}  // namespace varo::host
