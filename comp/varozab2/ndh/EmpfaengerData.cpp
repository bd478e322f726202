#include "varozab2/ndh/EmpfaengerData.h"

#include <utility>

#include "plugin2/IHostLogger.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

EmpfaengerData::EmpfaengerData(std::string empfaenger, std::string empfaengerId, bool zweiterBlock)
    : empfaenger(std::move(empfaenger)),
      empfaengerId(std::move(empfaengerId)),
      zweiterBlock(zweiterBlock) {}

EmpfaengerData::~EmpfaengerData() = default;

void EmpfaengerData::dump() const {
    hostLog(plugin2::iface::IHostLogger::kFortschritt,
            "EmpfaengerData: Empfaenger = " + empfaenger + ", EmpfaengerId = " + empfaengerId);
}

}  // namespace varo::zab2
