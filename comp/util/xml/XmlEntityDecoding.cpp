/*
 * Resolves character references and the five predefined entities in raw XML text. decodeXmlText
 * copies the stretches between ampersands unchanged and passes each reference to one of two
 * decoders, which append the character and move the shared position past the semicolon. A
 * malformed reference discards the whole result, while a character reference without digits
 * throws.
 */
#include "util/xml/XmlEntityDecoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "util/text/Utf8.h"
#include "util/xml/XmlResultSet.h"

namespace varo::util::xml {

namespace {

struct PredefinedEntity {
    // Holding the semicolon in the name makes an unterminated "&amp" fail the comparison.
    std::string_view nameAndSemicolon;
    char character;
};

constexpr std::array<PredefinedEntity, 5> kPredefinedEntities{{
    {"amp;", '&'},
    {"apos;", '\''},
    {"gt;", '>'},
    {"lt;", '<'},
    {"quot;", '"'},
}};

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Reads lowerName.size() bytes of text, so the caller must have checked that many remain. Only
// text is lowered; lowerName has to be lower case already.
bool equalsIgnoringCase(const char* text, std::string_view lowerName) {
    for (std::size_t i = 0; i < lowerName.size(); ++i) {
        if (asciiLower(text[i]) != lowerName[i]) {
            return false;
        }
    }
    return true;
}

/// The value of a digit, -1 for a byte that ends the number, -2 for a letter that a decimal
/// number must not hold.
int digitValue(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = asciiLower(c);
    if (lower >= 'a' && lower <= 'f') {
        return hexadecimal ? lower - 'a' + 10 : -2;
    }
    return -1;
}

void appendCodePoint(std::string& out, std::uint32_t c) {
    if (c <= 0xFFFF) {
        varo::util::writeUtf8Unit(out, static_cast<std::uint16_t>(c));
        return;
    }
    // Four bytes carry 3 + 6 + 6 + 6 bits: 0x1F600 becomes F0 9F 98 80.
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

/// From just after "&#"; false for a malformed reference. The value wraps in 32 bits, as it
/// always has; a value beyond Unicode counts as malformed.
bool decodeCharacterReference(const char* data, std::size_t length, std::size_t& pos,
                              std::string& out) {
    // Only a small x marks hexadecimal; "&#X41;" stops at the X and is malformed.
    const bool hexadecimal = pos < length && data[pos] == 'x';
    if (hexadecimal) {
        ++pos;
    }
    const std::uint32_t base = hexadecimal ? 16 : 10;
    std::uint32_t value = 0;
    bool anyDigit = false;
    for (; pos < length; ++pos) {
        const int digit = digitValue(data[pos], hexadecimal);
        if (digit == -2) {
            return false;
        }
        if (digit < 0) {
            break;
        }
        // For "&#x41;" this gives 4, then 4 * 16 + 1 = 65, the letter A.
        value = value * base + static_cast<std::uint32_t>(digit);
        anyDigit = true;
    }
    // Comes before the test for digits, so "&#;" and "&#x;" throw, but "&#z;" merely returns
    // false.
    if (pos >= length || data[pos] != ';') {
        return false;
    }
    if (!anyDigit) {
        throw XmlResultSet::ParseException(
            "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    if (value > kLastCodePoint) {
        return false;
    }
    appendCodePoint(out, value);
    ++pos;
    return true;
}

/// From just after '&'; false for anything but the five predefined entities.
bool decodeEntityReference(const char* data, std::size_t length, std::size_t& pos,
                           std::string& out) {
    for (const auto& entity : kPredefinedEntities) {
        const auto size = entity.nameAndSemicolon.size();
        // The subtraction cannot wrap, because decodeXmlText calls this only with pos < length.
        if (length - pos >= size && equalsIgnoringCase(data + pos, entity.nameAndSemicolon)) {
            out.push_back(entity.character);
            pos += size;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string decodeXmlText(const char* data, std::size_t length) {
    std::string out;
    out.reserve(length);
    std::size_t pos = 0;
    while (pos < length) {
        const auto* ampersand =
            static_cast<const char*>(std::memchr(data + pos, '&', length - pos));
        if (ampersand == nullptr) {
            out.append(data + pos, length - pos);
            break;
        }
        out.append(data + pos, static_cast<std::size_t>(ampersand - (data + pos)));
        pos = static_cast<std::size_t>(ampersand - data) + 1;
        // An ampersand as the last byte fails the length test and counts as malformed. After
        // success pos is behind the semicolon, so output is not decoded again: "&amp;lt;" becomes
        // "&lt;".
        const bool decoded =
            pos < length && (data[pos] == '#' ? decodeCharacterReference(data, length, ++pos, out)
                                              : decodeEntityReference(data, length, pos, out));
        if (!decoded) {
            // Text already decoded is dropped too, so the caller cannot tell malformed input from
            // empty input.
            return {};
        }
    }
    return out;
}

}  // namespace varo::util::xml
