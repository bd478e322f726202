#pragma once

#include <string>

#include "plugin2/INutzdaten.h"

namespace varo::zab2 {

/// What `prepare` found in a data set for its transmission: the recipient and recipient id for
/// the transfer header, and whether the data set has a second data block. Attached to the
/// transaction, which owns it; never changed after construction.
class EmpfaengerData final : public plugin2::iface::INutzdaten {
public:
    EmpfaengerData(std::string empfaenger, std::string empfaengerId, bool zweiterBlock);
    ~EmpfaengerData() override;

    /// Logs "EmpfaengerData: Empfaenger = ..., EmpfaengerId = ..." as progress.
    void dump() const override;

    const std::string& getEmpfaenger() const { return empfaenger; }
    const std::string& getEmpfaengerId() const { return empfaengerId; }
    bool hatZweitenBlock() const { return zweiterBlock; }

private:
    std::string empfaenger;
    std::string empfaengerId;
    bool zweiterBlock;
};

}  // namespace varo::zab2
