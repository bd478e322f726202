#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {

/// The host's log. Belongs to the host; a module asks the host's logger factory for it whenever
/// it logs and keeps no pointer beyond that line.
class VARO_HOST_API IHostLogger {
public:
    /// The levels of `log`.
    enum Stufe : int { kTrace = 0, kDetail = 1, kFortschritt = 2, kWarnung = 3, kFehler = 4 };

    virtual ~IHostLogger();

    /// Writes one line with a level of `Stufe`. May be called from any thread.
    virtual void log(int stufe, const std::string& text) = 0;
};

}  // namespace varo::plugin2::iface
