#pragma once

#include <string>
#include <utility>
#include <vector>

#include "varoapi/HostLogger.h"

namespace testhilfe {

/// Collects the lines of the host log while it lives, in place of the sink before it.
class LogMitschnitt {
public:
    using Zeile = std::pair<int, std::string>;

    LogMitschnitt()
        : vorher(varo::host::HostLogger::getInstance().setSenke(
              [this](int stufe, const std::string& text) { zeilen.emplace_back(stufe, text); })) {}
    ~LogMitschnitt() { varo::host::HostLogger::getInstance().setSenke(std::move(vorher)); }
    LogMitschnitt(const LogMitschnitt&) = delete;
    LogMitschnitt& operator=(const LogMitschnitt&) = delete;

    const std::vector<Zeile>& getZeilen() const { return zeilen; }

private:
    std::vector<Zeile> zeilen;
    varo::host::HostLogger::Senke vorher;
};

}  // namespace testhilfe
