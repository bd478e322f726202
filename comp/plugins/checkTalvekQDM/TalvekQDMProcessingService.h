#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "varozab2/ndh/NdhProcessingService.h"

namespace varo::talvekqdm {

/// The data-processing service of the procedure: a data-header service with a fixed recipient,
/// which also carries the procedure's stored print template. Not for concurrent calls.
class TalvekQDMProcessingService final : public zab2::NdhProcessingService {
public:
    /// `druckvorlage` is a zlib stream of `komprimierteGroesse` bytes that inflates to `groesse`
    /// bytes, borrowed for as long as the module is loaded; it may be null.
    TalvekQDMProcessingService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                               const std::string& empfaengerId, const std::string& empfaenger,
                               const unsigned char* druckvorlage, std::size_t komprimierteGroesse,
                               std::size_t groesse, bool multiBlockAllowed);
    ~TalvekQDMProcessingService() override;

    const unsigned char* getDruckvorlage() const { return druckvorlage; }
    std::size_t getDruckvorlageKomprimiert() const { return druckvorlageKomprimiert; }
    std::size_t getDruckvorlageGroesse() const { return druckvorlageGroesse; }

private:
    const unsigned char* druckvorlage;
    std::size_t druckvorlageKomprimiert;
    std::size_t druckvorlageGroesse;
};

}  // namespace varo::talvekqdm
