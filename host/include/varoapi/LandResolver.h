#pragma once

#include <string>

#include "plugin2/ILandResolver.h"

namespace varo::host {

/// The Lands of the federal tax-office numbers, by the number's first two digits, as their
/// two-letter codes. The prefixes are this small host's own table for trying a module out, not
/// reference data. Stateless; threads may share it.
class VARO_HOST_API LandResolver final : public plugin2::iface::ILandResolver {
public:
    LandResolver() = default;
    ~LandResolver() override;

    std::string getLand(int praefix) const override;
};

}  // namespace varo::host
