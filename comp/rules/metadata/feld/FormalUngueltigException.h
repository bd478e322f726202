#pragma once

#include <stdexcept>
#include <string>

namespace talvekrules_42_0 {

/// A value that a field's conversion refused, because it fails the field's formal check under the
/// given display settings. Copyable.
class FormalUngueltigException : public std::runtime_error {
public:
    explicit FormalUngueltigException(const std::string& meldung) : std::runtime_error(meldung) {}
};

}  // namespace talvekrules_42_0
