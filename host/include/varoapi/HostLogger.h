#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "plugin2/IHostLogger.h"

namespace varo::host {

/// The host log: the one process-wide logger that the host's logger factory hands to modules.
/// It passes each line to a sink that the program installs; without a sink lines are dropped.
/// Threads may share it; the sink is called under a lock, one line at a time.
class VARO_HOST_API HostLogger final : public plugin2::iface::IHostLogger {
public:
    using Senke = std::function<void(int stufe, const std::string& text)>;

    /// The process-wide instance; lives until the host library is unloaded.
    static HostLogger& getInstance();

    /// Replaces the sink; an empty one drops every line. Returns the sink that was installed.
    Senke setSenke(Senke neu);

    void log(int stufe, const std::string& text) override;

    /// The German name of a level ("Fehler", "Warnung", ...); "Stufe N" for another value.
    static std::string getStufenName(int stufe);

private:
    HostLogger() = default;
    ~HostLogger() override;

    std::mutex lock;
    Senke senke;
};

}  // namespace varo::host
