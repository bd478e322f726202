#include <algorithm>

#include "util/text/CharacterTable.h"
#include "util/text/Utf8.h"

namespace varo::util {

namespace {

constexpr std::uint16_t kZirkumflex = 0x0302;
constexpr std::uint16_t kHatschek = 0x030C;
constexpr std::uint16_t kEuro = 0x20AC;

bool istZeilenwechsel(std::uint16_t c) {
    return c == '\t' || c == '\n' || c == '\r';
}

bool imLatin9Textsatz(std::uint16_t c) {
    return c <= kEuro && lookupCharacter(c).inLatin9TextSet == 1;
}

bool hatZeile(std::uint16_t c) {
    return lookupCharacter(c).codePoint != kKeinGueltigesZeichen;
}

/// Only these bases take the combining circumflex in the repertoire.
bool nimmtZirkumflex(std::uint16_t basis) {
    constexpr std::string_view kBasen = "DLMNdlmn";
    return basis != 0 && basis < 0x80 && kBasen.find(static_cast<char>(basis)) != kBasen.npos;
}

template <typename Bedingung>
std::string behalte(std::string_view text, Bedingung bedingung) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8Char(pos, text);
        if (c != kKeinGueltigesZeichen && bedingung(c)) {
            writeUtf8Unit(out, c);
        }
    }
    return out;
}

std::string fuellung(std::string_view text, std::size_t width, std::uint16_t fill) {
    std::string out;
    for (std::size_t n = utf8Length(text); n < width; ++n) {
        writeUtf8Unit(out, fill);
    }
    return out;
}

}  // namespace

std::size_t findFirstNonLatin9Char(std::string_view text, bool allowLineBreaks) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8Char(pos, text);
        if (!(allowLineBreaks && istZeilenwechsel(c)) && !imLatin9Textsatz(c)) {
            return pos;
        }
    }
    return std::string::npos;
}

bool isAllowedText(std::string_view text, bool latin9Only, std::size_t& errorPos) {
    errorPos = std::string::npos;
    std::uint16_t letztesZeichen = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const std::uint16_t c = decodeUtf8Char(pos, text);
        bool erlaubt = false;
        if (latin9Only) {
            erlaubt = imLatin9Textsatz(c);
        } else if (c == kZirkumflex) {
            erlaubt = nimmtZirkumflex(letztesZeichen);
        } else if (c == kHatschek) {
            erlaubt = letztesZeichen == 'J';
        } else {
            erlaubt = hatZeile(c);
        }
        if (!erlaubt) {
            errorPos = start;
            return false;
        }
        if (c != kZirkumflex && c != kHatschek) {
            letztesZeichen = c;
        }
    }
    return true;
}

bool isAllowedText(std::string_view text, bool latin9Only) {
    std::size_t errorPos = 0;
    return isAllowedText(text, latin9Only, errorPos);
}

bool isDigit(std::uint16_t c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(std::uint16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiLetterOrDigit(std::uint16_t c) {
    return isDigit(c) || isAsciiLetter(c);
}

std::string keepLettersAndDigits(std::string_view text) {
    return behalte(text, isAsciiLetterOrDigit);
}

std::string keepGermanLettersAndDigits(std::string_view text) {
    constexpr std::uint16_t kDeutsch[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
    return behalte(text, [&](std::uint16_t c) {
        return isAsciiLetterOrDigit(c) ||
               std::find(std::begin(kDeutsch), std::end(kDeutsch), c) != std::end(kDeutsch);
    });
}

std::string keepDigits(std::string_view text) {
    return behalte(text, isDigit);
}

int digitSum(std::string_view text) {
    int summe = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8Char(pos, text);
        if (isDigit(c)) {
            summe += c - '0';
        }
    }
    return summe;
}

std::string padRight(std::string_view text, std::size_t width, std::uint16_t fill) {
    return std::string(text) + fuellung(text, width, fill);
}

std::string padLeft(std::string_view text, std::size_t width, std::uint16_t fill) {
    return fuellung(text, width, fill) + std::string(text);
}

}  // namespace varo::util
