#include "rules/formats/zahl/ZahlZerlegung.h"

namespace talvekrules_42_0 {
namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

/// Reads "[0-9]+" from pos on; returns the number of digits, 0 when there is none.
std::size_t leseZiffern(const std::string& text, std::size_t& pos, bool& nurNullen) {
    const std::size_t anfang = pos;
    while (pos < text.size() && istZiffer(text[pos])) {
        nurNullen = nurNullen && text[pos] == '0';
        ++pos;
    }
    return pos - anfang;
}

/// Reads "[0-9]+(d[0-9]+)?" from pos to the end of the text.
bool leseBetrag(const std::string& text, std::size_t pos, char trenner, ZahlZerlegung& out) {
    out.vorkommaNull = true;
    out.vorkommastellen = leseZiffern(text, pos, out.vorkommaNull);
    if (out.vorkommastellen == 0) {
        return false;
    }
    out.istNull = out.vorkommaNull;
    if (pos < text.size() && text[pos] == trenner) {
        ++pos;
        out.mitTrenner = true;
        out.nachkommastellen = leseZiffern(text, pos, out.istNull);
        if (out.nachkommastellen == 0) {
            return false;
        }
    }
    return pos == text.size();
}

}  // namespace

bool istZahlMitPlus(const std::string& text, char trenner) {
    ZahlZerlegung unbenutzt;
    return !text.empty() && text[0] == '+' && leseBetrag(text, 1, trenner, unbenutzt);
}

bool zerlegeZahl(const std::string& text, char trenner, ZahlZerlegung& out) {
    out = ZahlZerlegung{};
    out.minus = !text.empty() && text[0] == '-';
    return leseBetrag(text, out.minus ? 1 : 0, trenner, out);
}

}  // namespace talvekrules_42_0
