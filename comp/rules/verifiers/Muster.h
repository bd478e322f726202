#pragma once

#include <string>

#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {

/// Whether the pattern matches the whole value; a value that is not UTF-8 never matches.
inline bool passt(const Regex& muster, const std::string& wert) {
    return RegexMatcher(muster, wert).matchesWhole();
}

}  // namespace talvekrules_42_0
