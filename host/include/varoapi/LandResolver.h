#pragma once

#include <string>

#include "plugin2/ILandResolver.h"

namespace varo::host {

/// The Lands of the federal tax-office numbers, by the number's first two digits, as their
/// two-letter codes. Stateless; threads may share it.
class VARO_HOST_API LandResolver final : public plugin2::iface::ILandResolver {
public:
    LandResolver() = default;
    ~LandResolver() override;

    std::string getLand(int praefix) const override;
};

}  // namespace varo::host
