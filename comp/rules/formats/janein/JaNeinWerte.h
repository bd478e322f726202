#pragma once

#include <string>

namespace talvekrules_42_0 {

// The display settings' word "null" means that a true or false value is not given.

inline bool istGegeben(const std::string& darstellungsWert) {
    return darstellungsWert != "null";
}

/// The value a check expects: the display value when given, else the internal one.
inline const std::string& erwarteterWert(const std::string& darstellungsWert,
                                         const std::string& internerWert) {
    return istGegeben(darstellungsWert) ? darstellungsWert : internerWert;
}

}  // namespace talvekrules_42_0
