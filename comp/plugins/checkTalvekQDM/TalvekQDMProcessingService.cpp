#include "plugins/checkTalvekQDM/TalvekQDMProcessingService.h"

#include <utility>

#include "plugins/checkTalvekQDM/Druckklassen.h"

namespace varo::talvekqdm {

TalvekQDMProcessingService::TalvekQDMProcessingService(
    std::unique_ptr<plugin2::iface::IPluginContext> kontext, const std::string& empfaengerId,
    const std::string& empfaenger, const zab2::GespeicherteVorlage& druckvorlage,
    bool multiBlockAllowed)
    : NdhProcessingService(std::move(kontext), empfaengerId, empfaenger, multiBlockAllowed),
      druckvorlage(druckvorlage) {}

TalvekQDMProcessingService::~TalvekQDMProcessingService() = default;

int TalvekQDMProcessingService::print(plugin2::iface::IVorgang& vorgang,
                                      print2::Druckparameter* druckparameter,
                                      print2::IPrintEngine* engine) {
    return zab2::PrintUtils::druckeUebertragungsprotokoll(
        getPluginContext(), druckvorlage, vorgang, druckparameter, engine, registriereDruckklassen);
}

}  // namespace varo::talvekqdm
