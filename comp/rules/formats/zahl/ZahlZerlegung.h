#pragma once

#include <cstddef>
#include <string>

namespace talvekrules_42_0 {

/// A number text of the form "[-]?[0-9]+(d[0-9]+)?" taken apart, d the decimal separator. The
/// number format checks its digit counts on this instead of matching the patterns of those
/// counts: for d '.' or ',' both accept exactly the same texts.
struct ZahlZerlegung {
    bool minus = false;
    bool mitTrenner = false;
    std::size_t vorkommastellen = 0;
    std::size_t nachkommastellen = 0;
    bool vorkommaNull = false;  ///< every digit before the separator is '0'
    bool istNull = false;       ///< every digit is '0'
};

/// True when the whole text is "[+][0-9]+(d[0-9]+)?".
bool istZahlMitPlus(const std::string& text, char trenner);

/// True when the whole text is "[-]?[0-9]+(d[0-9]+)?"; then `out` describes it.
bool zerlegeZahl(const std::string& text, char trenner, ZahlZerlegung& out);

/// The pattern that the digits after the separator must match, for n required and m at most
/// allowed decimals (the separator ',' when `komma`, else '.'); empty when they are not checked.
std::string nachkommaMuster(int n, int m, bool komma);

/// The pattern of the part before the separator for at most v digits; empty below 1.
std::string vorkommaMuster(int v);

/// Why the pattern does not compile: the wrapper's message. Empty when it compiles or is empty.
std::string musterFehler(const std::string& muster);

}  // namespace talvekrules_42_0
