#pragma once

#include <string>
#include <vector>

#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {

/// A date pattern of the letters d, M, y, H, m, s prepared for reading values: its regular
/// expression, its part letters in the order they appear and its literal characters. Built once
/// per pattern text and then shared: DatumMuster::fuer hands out the one instance of a pattern,
/// which lives until the library holding it is unloaded. Read-only; any thread may use it.
class DatumMuster {
public:
    explicit DatumMuster(const std::string& muster);
    DatumMuster(const DatumMuster&) = delete;
    DatumMuster& operator=(const DatumMuster&) = delete;

    /// The shared instance of a pattern, compiled on its first use by any thread. Patterns come
    /// from the metadata, so the set of them stays small.
    static const DatumMuster& fuer(const std::string& muster);

    const Regex& getRegex() const { return regex; }
    const std::vector<char>& getBuchstaben() const { return buchstaben; }
    const std::vector<char>& getLiterale() const { return literale; }

private:
    std::string text;
    Regex regex;
    std::vector<char> buchstaben;
    std::vector<char> literale;
};

/// The pattern as a regular expression: every literal character a group "(.)", every part token
/// a group of digits ("dd.MM.yyyy" gives "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})").
std::string patternRegexText(const std::string& muster);
/// patternRegexText compiled; a new Regex on every call (DatumMuster::fuer caches).
Regex buildPatternRegex(const std::string& muster);
/// The part letters by position: 'd' at "dd" (else the first 'd'), 'M' likewise, 'y' at "yyyy",
/// 'H', 'm', 's' at "HH", "mm", "ss". Exactly "yyyy" gives only 'y'.
std::vector<char> getPartLetters(const std::string& muster);
/// The characters that are no pattern letter, after "'T'" has become "T".
std::vector<char> getLiteralChars(const std::string& muster);

}  // namespace talvekrules_42_0
