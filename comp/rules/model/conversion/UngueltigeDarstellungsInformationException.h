#pragma once

#include <stdexcept>
#include <string>

namespace talvekrules_42_0 {

/// Thrown while conversion settings are built from display settings that are not valid, so that
/// no object with invalid settings exists.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    explicit UngueltigeDarstellungsInformationException(const std::string& message)
        : std::runtime_error(message) {}
};

}  // namespace talvekrules_42_0
