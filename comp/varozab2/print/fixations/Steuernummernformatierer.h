#pragma once

#include <string>

namespace varo::print2::businesslogic {

/// Turns a tax number into the form of its Land, for the print preparation of a procedure that
/// prints one. Supplied by that procedure; the preparation borrows it for one call.
class Steuernummernformatierer {
public:
    virtual ~Steuernummernformatierer() = default;

    /// 0 with `ergebnis` set to the formatted number; any other code when the number cannot be
    /// formatted.
    virtual int formatiere(const std::string& steuernummer, std::string& ergebnis) = 0;
};

}  // namespace varo::print2::businesslogic
