/*
 * Joins texts into new values and derives their flags, leaving the operands unchanged.
 */
#include "rules/evaluation/values/ZABString.h"

#include <utility>

namespace talvekrules_42_0 {

ZABString::ZABString(std::string&& text, bool uncertain, bool undetermined)
    : text(std::move(text)), unsicher(uncertain), unbestimmt(undetermined) {}

ZABString ZABString::operator+(const ZABString& b) const {
    return ZABString(text + b.text, unsicher && b.unsicher, unbestimmt || b.unbestimmt);
}

ZABString ZABString::operator+(const std::string& t) const {
    // The plain text counts as determined: appending "x" clears unsicher, appending "" keeps it.
    return ZABString(text + t, unsicher && t.empty(), unbestimmt);
}

}  // namespace talvekrules_42_0
