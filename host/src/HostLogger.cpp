#include "varoapi/HostLogger.h"

#include <array>
#include <utility>

namespace varo::host {

HostLogger& HostLogger::getInstance() {
    // Never destroyed: a module may still log while the process ends.
    static HostLogger* const instanz = new HostLogger();
    return *instanz;
}

HostLogger::~HostLogger() = default;

HostLogger::Senke HostLogger::setSenke(Senke neu) {
    const std::lock_guard<std::mutex> guard(lock);
    std::swap(senke, neu);
    return neu;
}

void HostLogger::log(int stufe, const std::string& text) {
    const std::lock_guard<std::mutex> guard(lock);
    if (senke) {
        senke(stufe, text);
    }
}

std::string HostLogger::getStufenName(int stufe) {
    static constexpr std::array<const char*, 5> kNamen{"Trace", "Detail", "Fortschritt", "Warnung",
                                                       "Fehler"};
    if (stufe < 0 || stufe >= static_cast<int>(kNamen.size())) {
        return "Stufe " + std::to_string(stufe);
    }
    return kNamen[static_cast<std::size_t>(stufe)];
}

}  // namespace varo::host
