#pragma once

#include <cstddef>
#include <string>

namespace talvekrules_42_0 {

/// A number text of the form "[-]?[0-9]+(d[0-9]+)?" taken apart, d the decimal separator. The
/// number format checks its digit counts on this instead of matching patterns of those counts,
/// which accept exactly the same texts.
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

}  // namespace talvekrules_42_0
