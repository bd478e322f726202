#include "varozab2/logging/ZabLoggerAdapter.h"

#include "plugin2/Factories.h"
#include "plugin2/IHostLogger.h"
#include "varozab2/Einstellungsschluessel.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

namespace {

using Stufe = plugin2::iface::IHostLogger::Stufe;

plugin2::EinstellungenFactory einstellungenFactory() {
    static const plugin2::EinstellungenFactory factory = plugin2::getEinstellungenFactory();
    return factory;
}

void logMitPraefix(int stufe, const std::string& text) {
    hostLog(stufe, "ZAB  " + text);
}

}  // namespace

ZabLoggerAdapter::ZabLoggerAdapter(plugin2::iface::IPluginContext* kontext)
    : einstellungen(einstellungenFactory() == nullptr ? nullptr : einstellungenFactory()(kontext)) {
}

ZabLoggerAdapter::~ZabLoggerAdapter() = default;

void ZabLoggerAdapter::debug(const std::string& text) {
    logMitPraefix(Stufe::kDetail, text);
}
void ZabLoggerAdapter::info(const std::string& text) {
    logMitPraefix(Stufe::kDetail, text);
}
void ZabLoggerAdapter::trace(const std::string& text) {
    logMitPraefix(Stufe::kTrace, text);
}
void ZabLoggerAdapter::warn(const std::string& text) {
    logMitPraefix(Stufe::kWarnung, text);
}
void ZabLoggerAdapter::error(const std::string& text) {
    logMitPraefix(Stufe::kFehler, text);
}
void ZabLoggerAdapter::fatal(const std::string& text) {
    logMitPraefix(Stufe::kFehler, text);
}

bool ZabLoggerAdapter::isDebugEnabled() const {
    if (einstellungen == nullptr) {
        return false;
    }
    bool an = false;
    return einstellungen->getBool(Einstellungsschluessel::kLogDebug, an) == 0 && an;
}

bool ZabLoggerAdapter::isTraceEnabled() const {
    return isDebugEnabled();
}

}  // namespace varo::zab2
