#include "util/text/CharacterTable.h"
#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace varo::util {

namespace {

constexpr std::uint16_t kKleinesJMitHatschek = 0x01F0;
constexpr std::uint16_t kHatschek = 0x030C;
constexpr std::uint16_t kEuro = 0x20AC;

std::uint16_t gegenstueck(std::uint16_t c, std::uint32_t vonKlasse) {
    if (c > kEuro) {
        return c;
    }
    const CharacterInfo& zeile = lookupCharacter(c);
    if (zeile.codePoint == kKeinGueltigesZeichen || zeile.minorClass != vonKlasse ||
        zeile.otherCase == 0) {
        return c;
    }
    return zeile.otherCase;
}

/// Walks the characters; undecodable bytes are copied as they stand, every other character goes
/// through schreibe(out, c, lastWasJ).
template <typename Schreiben>
std::string wandle(std::string_view text, Schreiben schreibe) {
    std::string out;
    out.reserve(text.size());
    bool letztesWarJ = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const std::uint16_t c = decodeUtf8Char(pos, text);
        if (c == kKeinGueltigesZeichen) {
            out.append(text.substr(start, pos - start));
            letztesWarJ = false;
        } else {
            letztesWarJ = schreibe(out, c, letztesWarJ);
        }
    }
    return out;
}

}  // namespace

std::string toLower(std::string_view text) {
    return wandle(text, [](std::string& out, std::uint16_t c, bool letztesWarJ) {
        if (c == kHatschek && letztesWarJ) {
            out.pop_back();
            writeUtf8Unit(out, kKleinesJMitHatschek);
            return false;
        }
        const std::uint16_t klein = gegenstueck(c, kKlasseGrossbuchstabe);
        writeUtf8Unit(out, klein);
        return klein == 'j';
    });
}

std::string toUpper(std::string_view text) {
    return wandle(text, [](std::string& out, std::uint16_t c, bool) {
        if (c == kKleinesJMitHatschek) {
            out += 'J';
            writeUtf8Unit(out, kHatschek);
        } else {
            writeUtf8Unit(out, gegenstueck(c, kKlasseKleinbuchstabe));
        }
        return false;
    });
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return toLower(a).compare(toLower(b));
}

}  // namespace varo::util
