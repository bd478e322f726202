#include "varozab2/logging/HostLog.h"

#include "plugin2/Factories.h"

namespace varo::zab2 {

plugin2::iface::IHostLogger* getHostLogger() {
    static const plugin2::HostLoggerFactory factory = plugin2::getHostLoggerFactory();
    return factory == nullptr ? nullptr : factory();
}

void hostLog(int stufe, const std::string& text) {
    if (plugin2::iface::IHostLogger* logger = getHostLogger()) {
        logger->log(stufe, text);
    }
}

}  // namespace varo::zab2
