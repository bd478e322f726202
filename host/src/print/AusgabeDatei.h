#pragma once

#include <string>

namespace varo::host::druck {

/// Writes `inhalt` to `pfad` (backslashes taken as separators) as a whole or not at all: the
/// bytes go to a new file beside the target, which replaces the target only once it is complete
/// on disk. A failure leaves the target as it was and no temporary file behind, and throws
/// Vorlagenfehler with the system's reason.
void schreibeAtomar(const std::string& pfad, const std::string& inhalt);

}  // namespace varo::host::druck
