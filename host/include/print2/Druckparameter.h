#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::print2 {

/// The host's parameters of one print. A module hands the object on to the engine unread, apart
/// from the tax-office lookup. Belongs to the host and outlives the print call.
class VARO_HOST_API Druckparameter {
public:
    virtual ~Druckparameter() = default;

    /// Looks the tax office with the four-digit number up. 0 with the five texts replaced (name
    /// in two lines, street, postcode, town) when the host knows it; any other result leaves
    /// them untouched.
    virtual int lookupFinanzamt(const std::string& nummer, std::string& name1, std::string& name2,
                                std::string& strasse, std::string& plz, std::string& ort) const = 0;

protected:
    Druckparameter() = default;
};

}  // namespace varo::print2
