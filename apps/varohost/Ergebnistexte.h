#pragma once

#include <string>

namespace varohost {

/// What a result code of the data-processing service means, in one German sentence; a general
/// sentence for a code the runner does not know.
std::string getErgebnistext(int code);

}  // namespace varohost
