#pragma once

#include <string>

#include "plugin2/IHostLogger.h"

namespace varo::zab2 {

/// The host log, asked anew from the host's logger factory on every call; null when the host
/// offers no logger. The factory itself is looked up once per loaded module. Borrowed: take it
/// at the moment of logging and keep no pointer.
plugin2::iface::IHostLogger* getHostLogger();

/// Writes one line to the host log, or drops it when the host has no logger.
void hostLog(int stufe, const std::string& text);

}  // namespace varo::zab2
