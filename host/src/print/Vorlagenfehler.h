#pragma once

#include <stdexcept>
#include <string>

#include "varoapi/DruckEngine.h"

namespace varo::host::druck {

namespace Druckfehler = varo::host::Druckfehler;

/// Why a page description cannot be printed: a result code of `Druckfehler` and the German line
/// that the engine logs.
class Vorlagenfehler : public std::runtime_error {
public:
    Vorlagenfehler(int code, const std::string& text) : std::runtime_error(text), code(code) {}

    int getCode() const noexcept { return code; }

private:
    int code;
};

}  // namespace varo::host::druck
