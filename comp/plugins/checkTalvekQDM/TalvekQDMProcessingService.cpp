#include "plugins/checkTalvekQDM/TalvekQDMProcessingService.h"

#include <utility>

namespace varo::talvekqdm {

TalvekQDMProcessingService::TalvekQDMProcessingService(
    std::unique_ptr<plugin2::iface::IPluginContext> kontext, const std::string& empfaengerId,
    const std::string& empfaenger, const unsigned char* druckvorlage,
    std::size_t komprimierteGroesse, std::size_t groesse, bool multiBlockAllowed)
    : NdhProcessingService(std::move(kontext), empfaengerId, empfaenger, multiBlockAllowed),
      druckvorlage(druckvorlage),
      druckvorlageKomprimiert(komprimierteGroesse),
      druckvorlageGroesse(groesse) {}

TalvekQDMProcessingService::~TalvekQDMProcessingService() = default;

}  // namespace varo::talvekqdm
