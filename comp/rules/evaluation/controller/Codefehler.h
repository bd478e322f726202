#pragma once

#include <stdexcept>
#include <string>

namespace talvekrules_42_0 {

/// Ends a call that generated rule code should never have made (a missing template, a level
/// outside the state, a field of the wrong format): std::runtime_error with the text that marks
/// errors of generated code, "Fehlerhafte Codeerzeugung: " followed by `was`.
[[noreturn]] inline void fehlerhafteCodeerzeugung(const std::string& was) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: " + was);
}

}  // namespace talvekrules_42_0
