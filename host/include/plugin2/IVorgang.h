#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

class INutzdaten;
class ISteuerfall;

/// One transaction: a data set with its case object, handed by the host to the data-processing
/// service for the length of a call. One thread at a time.
class VARO_HOST_API IVorgang {
public:
    virtual ~IVorgang();

    /// The data set's XML text; alive and unchanged for the whole call that received the
    /// transaction.
    virtual const std::string& getXmlDaten() const = 0;
    /// Never null; owned by the transaction.
    virtual ISteuerfall* getSteuerfall() = 0;
    /// The user data attached last, or null; owned by the transaction.
    virtual INutzdaten* getNutzdaten() = 0;
    /// Takes `nutzdaten` over (null allowed) and deletes what was attached before.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
};

}  // namespace varo::plugin2::iface
