// The six functions the host finds by name: the module's only entry points.

#include <array>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "embedded/druckvorlage.h"
#include "plugin2/IPluginContext.h"
#include "plugin2/IPluginRegistry.h"
#include "plugin2/IProcessingInfoService.h"
#include "plugin2/ISchemaResolverService.h"
#include "plugin2/ISelectListService.h"
#include "plugin2/ITalvekDataProcessingService.h"
#include "plugins/checkTalvekQDM/GespeicherteSchemas.h"
#include "plugins/checkTalvekQDM/TalvekQDMProcessingService.h"
#include "plugins/checkTalvekQDM/Verfahren.h"
#include "util/text/StringConversion.h"
#include "util/version/Version.h"
#include "varozab2/service/BaseResolverService.h"
#include "varozab2/service/ProcessingInfoService.h"
#include "varozab2/service/SelectEmptyListService.h"

// C linkage keeps the names unmangled, so they can be looked up as written; the visibility
// attribute exports them even when the module is built with hidden symbols.
#define TALVEK_EXPORT extern "C" [[gnu::visibility("default")]]

namespace {

using varo::plugin2::iface::IPluginContext;

/// The getters take the context over at once: a service that is built owns it, and when
/// building fails before that, it goes with the holder.
using Kontext = std::unique_ptr<IPluginContext>;

/// The properties that the processing-information getter sets, in this order.
struct Eigenschaft {
    const char* key;
    bool wert;
};

// The outer braces belong to std::array and the inner ones to the array it wraps.
constexpr std::array<Eigenschaft, 5> kEigenschaften{{
    {"allowNonAuthenticatedTransmission", false},
    {"allowAuthenticatedTransmission", true},
    {"allowPartialAuthenticatedTransmission", true},
    {"allowVaroCheckXml", false},
    {"requireOrganisationCertificate", true},
}};

}  // namespace

// Announces the versions first and then registers each service under its id with the name of its
// getter. A getter's exported name and its entry in kDienste must therefore change together.
TALVEK_EXPORT bool varo_plugin2_initialize(varo::plugin2::iface::IPluginRegistry* registry) {
    if (registry == nullptr) {
        throw std::invalid_argument("Die Plugin-Registrierung fehlt");
    }
    registry->announceVersions(varo::talvekqdm::kProduktVersion, varo::talvekqdm::kDateiVersion,
                               varo::util::getRequiredHostVersion());
    // Stays empty; all services are registered without options.
    const std::map<std::string, std::string> optionen;
    for (const auto& dienst : varo::talvekqdm::kDienste) {
        registry->registerService(dienst.id, dienst.getterName, varo::talvekqdm::kVerfahren,
                                  optionen);
    }
    return true;
}

// Appends to the caller's list and leaves entries already there in place.
TALVEK_EXPORT void varo_plugin_get_types(std::list<int>& typen) {
    typen.push_back(varo::talvekqdm::kPluginTyp);
}

TALVEK_EXPORT varo::plugin2::iface::ITalvekDataProcessingService*
varo_plugin_get_talvekdataprocessing_service(IPluginContext* kontext) {
    Kontext gehalten(kontext);
    // Describes the compressed template by pointer, compressed size and inflated size. The
    // descriptor is a local, but the bytes it points to are static and outlive this call.
    const varo::zab2::GespeicherteVorlage druckvorlage{embedded::druckvorlage::bytes,
                                                       sizeof embedded::druckvorlage::bytes,
                                                       embedded::druckvorlage::uncompressedSize};
    // The caller receives a raw pointer, and with it the new service that now holds the context.
    return new varo::talvekqdm::TalvekQDMProcessingService(
        std::move(gehalten), varo::talvekqdm::kEmpfaengerId, varo::talvekqdm::kEmpfaenger,
        druckvorlage, true);
}

TALVEK_EXPORT varo::plugin2::iface::IProcessingInfoService*
varo_plugin_get_processing_info_service_qdm(IPluginContext* kontext) {
    Kontext gehalten(kontext);
    // Held by a unique_ptr while the properties are set, so an exception from setInfo destroys the
    // service and the context with it. Only release() at the end hands it to the caller.
    auto service = std::make_unique<varo::zab2::ProcessingInfoService>(std::move(gehalten));
    service->setInfo("verfahren", varo::talvekqdm::kVerfahren);
    for (const Eigenschaft& eigenschaft : kEigenschaften) {
        // Properties are stored as text, so each flag is converted first.
        service->setInfo(eigenschaft.key, varo::util::toString(eigenschaft.wert));
    }
    return service.release();
}

TALVEK_EXPORT varo::plugin2::iface::ISchemaResolverService*
varo_plugin_get_schema_resolver_service_qdm(IPluginContext* kontext) {
    Kontext gehalten(kontext);
    std::unique_ptr<varo::zab2::BaseResolverService> service(varo::zab2::createBaseResolverService(
        std::move(gehalten), nullptr, varo::talvekqdm::kRootSchema,
        varo::talvekqdm::kInterfaceVersion));
    // The schemas go in before the service is handed out, so the caller never sees it without
    // them; if registering throws, the holder destroys the service.
    varo::talvekqdm::registerGespeicherteSchemas(*service);
    return service.release();
}

TALVEK_EXPORT varo::plugin2::iface::ISelectListService* varo_plugin_get_select_listservice_qdm(
    IPluginContext* kontext) {
    Kontext gehalten(kontext);
    return new varo::zab2::SelectEmptyListService(std::move(gehalten));
}
