#include "print/Zeichensatz.h"

#include <array>
#include <cstdint>
#include <utility>

namespace varo::host::druck {

namespace {

constexpr char kErsatz = '?';

/// The code points that code page 1252 places at 0x80-0x9F; the rest of it is Latin-1.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kSonderzeichen{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

char zeichenFuer(char32_t codepunkt) {
    if (codepunkt >= 0x20 && codepunkt < 0x7F) {
        return static_cast<char>(codepunkt);
    }
    if (codepunkt >= 0xA0 && codepunkt <= 0xFF) {
        return static_cast<char>(static_cast<unsigned char>(codepunkt));
    }
    for (const auto& [unicode, byte] : kSonderzeichen) {
        if (unicode == codepunkt) {
            return static_cast<char>(byte);
        }
    }
    return kErsatz;
}

/// The length of the sequence a lead byte opens, 0 for a byte that opens none.
std::size_t sequenzLaenge(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

/// Decodes the sequence at `pos` of `laenge` bytes; false when it is not well-formed (a missing
/// or wrong continuation byte, an overlong form, a surrogate or a value beyond U+10FFFF).
bool dekodiere(const std::string& text, std::size_t pos, std::size_t laenge, char32_t& codepunkt) {
    if (pos + laenge > text.size()) {
        return false;
    }
    static constexpr std::array<unsigned char, 5> kLeadMaske{0, 0x7F, 0x1F, 0x0F, 0x07};
    codepunkt = static_cast<unsigned char>(text[pos]) & kLeadMaske[laenge];
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto folge = static_cast<unsigned char>(text[pos + i]);
        if ((folge & 0xC0) != 0x80) {
            return false;
        }
        codepunkt = (codepunkt << 6) | (folge & 0x3F);
    }
    static constexpr std::array<char32_t, 5> kKleinster{0, 0, 0x80, 0x800, 0x10000};
    return codepunkt >= kKleinster[laenge] && codepunkt <= 0x10FFFF &&
           (codepunkt < 0xD800 || codepunkt > 0xDFFF);
}

}  // namespace

std::string nachCp1252(const std::string& utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t laenge = sequenzLaenge(static_cast<unsigned char>(utf8[pos]));
        char32_t codepunkt = 0;
        if (laenge == 0 || !dekodiere(utf8, pos, laenge, codepunkt)) {
            ergebnis += kErsatz;
            ++pos;
            continue;
        }
        ergebnis += zeichenFuer(codepunkt);
        pos += laenge;
    }
    return ergebnis;
}

}  // namespace varo::host::druck
