#pragma once

#include <memory>
#include <string>

#include "varozab2/ndh/NdhProcessingService.h"
#include "varozab2/print/PrintUtils.h"

namespace varo::talvekqdm {

/// The data-processing service of the procedure: a data-header service with a fixed recipient
/// that prints the transmission protocol from the procedure's stored print template, unless the
/// host's settings name a template of their own. Not for concurrent calls.
class TalvekQDMProcessingService final : public zab2::NdhProcessingService {
public:
    /// The template's bytes are borrowed for as long as the module is loaded.
    TalvekQDMProcessingService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                               const std::string& empfaengerId, const std::string& empfaenger,
                               const zab2::GespeicherteVorlage& druckvorlage,
                               bool multiBlockAllowed);
    ~TalvekQDMProcessingService() override;

    /// Prints the protocol of the transaction through `engine` as one PDF to the case object's
    /// output file, with the procedure's preparation class and condition. Replaces the data
    /// attached to the transaction with the one printed block. 0, the engine's code, or
    /// 610001001 when there is no page description or the engine throws.
    int print(plugin2::iface::IVorgang& vorgang, print2::Druckparameter* druckparameter,
              print2::IPrintEngine* engine) override;

    /// Valid as long as the module is loaded.
    const zab2::GespeicherteVorlage& getDruckvorlage() const { return druckvorlage; }

private:
    zab2::GespeicherteVorlage druckvorlage;
};

}  // namespace varo::talvekqdm
