/*
 * Takes number texts apart in a single pass by hand and builds the regular expressions for the
 * same digit counts as text. Both readers go through leseBetrag and differ only in the sign they
 * skip beforehand. Compiling a pattern serves solely to obtain its error message.
 */
#include "rules/formats/zahl/ZahlZerlegung.h"

#include <stdexcept>

#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {
namespace {

// Compares with fixed characters, so the locale has no influence and a negative char is simply no
// digit.
bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

/// Reads "[0-9]+" from pos on; returns the number of digits, 0 when there is none.
std::size_t leseZiffern(const std::string& text, std::size_t& pos, bool& nurNullen) {
    const std::size_t anfang = pos;
    while (pos < text.size() && istZiffer(text[pos])) {
        // The flag can only turn from true to false, so a value brought in by the caller carries
        // over.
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
        // istNull enters with the result for the integer part: "0.00" stays zero, "0.01" and
        // "1.00" do not.
        out.nachkommastellen = leseZiffern(text, pos, out.istNull);
        if (out.nachkommastellen == 0) {
            return false;
        }
    }
    // Refuses leftovers such as the second separator in "1.2.3". A failed read leaves out partly
    // filled.
    return pos == text.size();
}

}  // namespace

bool istZahlMitPlus(const std::string& text, char trenner) {
    ZahlZerlegung unbenutzt;
    return !text.empty() && text[0] == '+' && leseBetrag(text, 1, trenner, unbenutzt);
}

bool zerlegeZahl(const std::string& text, char trenner, ZahlZerlegung& out) {
    // The reset is needed when out is reused: leseBetrag sets mitTrenner and nachkommastellen only
    // if it meets a separator.
    out = ZahlZerlegung{};
    out.minus = !text.empty() && text[0] == '-';
    return leseBetrag(text, out.minus ? 1 : 0, trenner, out);
}

std::string nachkommaMuster(int n, int m, bool komma) {
    const std::string s = komma ? "," : "\\.";
    if (n >= 1 && m == -1) {
        return "[-]?[0-9]+" + s + "[0-9]{" + std::to_string(n) + "}";
    }
    // For n = 0, m = 2 and a comma this gives "[-]?[0-9]+(,[0-9]{0,2})?".
    if (m >= 1 && n == 0) {
        return "[-]?[0-9]+(" + s + "[0-9]{0," + std::to_string(m) + "})?";
    }
    if (m >= 1 && n >= 1) {
        return "[-]?[0-9]+" + s + "[0-9]{" + std::to_string(n) + "," + std::to_string(m) + "}";
    }
    return "";
}

std::string vorkommaMuster(int v) {
    return v >= 1 ? "[-]?[0-9]{1," + std::to_string(v) + "}" : "";
}

std::string musterFehler(const std::string& muster) {
    if (muster.empty()) {
        return "";
    }
    try {
        const Regex probe(muster, 0);
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "";
}

}  // namespace talvekrules_42_0
