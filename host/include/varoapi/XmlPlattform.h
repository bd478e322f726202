#pragma once

#include "plugin2/HostApi.h"

namespace varo::host {

/// Keeps the XML parser library initialised while it lives, as a host must before a module
/// parses anything. Instances may nest; the library counts them. Create and destroy them on one
/// thread, while no other thread uses the library.
class VARO_HOST_API XmlPlattform {
public:
    /// Throws HostException when the library cannot be initialised.
    XmlPlattform();
    ~XmlPlattform();

    XmlPlattform(const XmlPlattform&) = delete;
    XmlPlattform& operator=(const XmlPlattform&) = delete;
};

}  // namespace varo::host
