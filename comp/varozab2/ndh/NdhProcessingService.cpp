#include "varozab2/ndh/NdhProcessingService.h"

#include <utility>

#include <boost/lexical_cast.hpp>

#include "plugin2/IHostLogger.h"
#include "plugin2/ISteuerfall.h"
#include "varozab2/Ergebniscodes.h"
#include "varozab2/ergebnis/VorgangsErgebnisXml.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/ndh/EmpfaengerData.h"
#include "varozab2/ndh/NutzdatenHeader.h"

namespace varo::zab2 {

namespace {

using plugin2::iface::IHostLogger;

constexpr const char* kBundesfinanzamtId = "F";
constexpr const char* kLandId = "L";

/// The number of the first two characters; 0 when they are no number.
int bundesfinanzamtPraefix(const std::string& empfaenger) {
    int praefix = 0;
    if (!boost::conversion::try_lexical_convert(empfaenger.substr(0, 2), praefix)) {
        return 0;
    }
    return praefix;
}

}  // namespace

NdhProcessingService::NdhProcessingService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                                           const std::string& empfaengerId,
                                           const std::string& empfaenger, bool multiBlockAllowed)
    : BasePluginService(std::move(kontext)),
      multiBlockAllowed(multiBlockAllowed),
      empfaenger(empfaenger),
      empfaengerId(empfaengerId) {}

NdhProcessingService::NdhProcessingService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                                           bool multiBlockAllowed, std::string testMarkerFilter)
    : BasePluginService(std::move(kontext)),
      multiBlockAllowed(multiBlockAllowed),
      testMarkerFilter(std::move(testMarkerFilter)) {}

NdhProcessingService::~NdhProcessingService() = default;

int NdhProcessingService::prepare(plugin2::iface::IVorgang& vorgang) {
    // A service without a fixed recipient reads it for this data set only.
    const bool mitEmpfaenger = empfaenger.empty() || empfaengerId.empty();
    NutzdatenHeaderAngaben angaben{empfaenger, empfaengerId, false};
    const int code = leseNutzdatenHeader(vorgang.getXmlDaten(), mitEmpfaenger, angaben);
    if (code != Ergebniscode::kOk) {
        return code;
    }
    vorgang.setNutzdaten(std::make_unique<EmpfaengerData>(std::move(angaben.empfaenger),
                                                          std::move(angaben.empfaengerId),
                                                          angaben.zweiterBlock)
                             .release());
    return Ergebniscode::kOk;
}

int NdhProcessingService::check(plugin2::iface::IVorgang& /*vorgang*/, std::string& /*ergebnis*/) {
    return Ergebniscode::kNichtUnterstuetzt;
}

int NdhProcessingService::checkExtended(plugin2::iface::IVorgang& /*vorgang*/,
                                        const std::string& /*optionen*/,
                                        std::string& /*ergebnis*/) {
    return Ergebniscode::kNichtUnterstuetzt;
}

int NdhProcessingService::print(plugin2::iface::IVorgang& /*vorgang*/,
                                print2::Druckparameter* /*druckparameter*/,
                                print2::IPrintEngine* /*engine*/) {
    return Ergebniscode::kNichtUnterstuetzt;
}

bool NdhProcessingService::testmerkerZulaessig(plugin2::iface::IVorgang& vorgang) const {
    if (testMarkerFilter.empty()) {
        return true;
    }
    const std::string& testmerker = vorgang.getSteuerfall()->getTestmerker();
    // Matched as a part of the filter text, so a filter "AB CD" also admits "C".
    return testmerker.empty() || testMarkerFilter.find(testmerker) != std::string::npos;
}

int NdhProcessingService::process(plugin2::iface::IVorgang& vorgang,
                                  const plugin2::iface::ILandResolver* landResolver,
                                  unsigned int /*flags*/, std::string& ergebnis) {
    const auto* daten = dynamic_cast<const EmpfaengerData*>(vorgang.getNutzdaten());
    if (daten == nullptr) {
        hostLog(IHostLogger::kFehler,
                "Es liegen keine passenden Empfaenger-Daten zum Uebertragen vor");
        return Ergebniscode::kKeineEmpfaengerDaten;
    }
    if (daten->hatZweitenBlock() && !multiBlockAllowed) {
        return Ergebniscode::kZweiterNutzdatenblock;
    }
    if (!testmerkerZulaessig(vorgang)) {
        return Ergebniscode::kTestmerkerNichtZulaessig;
    }
    const int code = setTransferHeaderRecipient(vorgang, daten->getEmpfaenger(),
                                                daten->getEmpfaengerId(), landResolver);
    if (code == Ergebniscode::kBundeslandUnbestimmbar) {
        hostLog(IHostLogger::kFehler,
                "Konnte kein Bundesland aus der Bundesfinanzamtnummer im NutzdatenHeader "
                "bestimmen. Bundesfinanzamtnummer ung\xC3\xBCltig oder unbekannt");
    }
    if (code != Ergebniscode::kOk) {
        return code;
    }
    ergebnis =
        writeVorgangsErgebnisXml(getPluginContext(), vorgang.getSteuerfall(), VorgangsErgebnis{});
    return Ergebniscode::kOk;
}

int NdhProcessingService::setTransferHeaderRecipient(
    plugin2::iface::IVorgang& vorgang, std::string empfaenger, const std::string& empfaengerId,
    const plugin2::iface::ILandResolver* landResolver) {
    if (empfaengerId == kBundesfinanzamtId) {
        if (landResolver == nullptr) {
            return Ergebniscode::kBundeslandUnbestimmbar;
        }
        empfaenger = landResolver->getLand(bundesfinanzamtPraefix(empfaenger));
        if (empfaenger.empty()) {
            return Ergebniscode::kBundeslandUnbestimmbar;
        }
    }
    // Every recipient goes out as a Land key, whatever id the data set gave it.
    vorgang.getSteuerfall()->setTransferHeaderEmpfaenger(empfaenger);
    vorgang.getSteuerfall()->setTransferHeaderEmpfaengerId(kLandId);
    return Ergebniscode::kOk;
}

}  // namespace varo::zab2
