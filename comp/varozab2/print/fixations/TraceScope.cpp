#include "varozab2/print/fixations/TraceScope.h"

#include <string>

#include "plugin2/IHostLogger.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

TraceScope::TraceScope(int stufe, const char* name)
    : logger(getHostLogger()), stufe(stufe), name(name) {
    if (logger != nullptr) {
        logger->log(stufe, std::string("{{ Einstieg >>") + name + "<<");
    }
}

TraceScope::~TraceScope() {
    if (logger != nullptr) {
        logger->log(stufe, std::string("}} Ausstieg >>") + name + "<<");
    }
}

}  // namespace varo::zab2
