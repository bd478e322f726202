#pragma once

#include <string>

namespace talvekrules_42_0 {

/// -1, 0 or 1 as a is less than, equal to or greater than b, byte by byte, each byte upper-cased
/// through the global locale; a text that is a prefix of the other is the lesser.
int vergleicheOhneGrossKlein(const std::string& a, const std::string& b);

}  // namespace talvekrules_42_0
