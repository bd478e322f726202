#include "util/text/Utf8.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace varo::util {

namespace {

constexpr bool istFolgebyte(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
constexpr bool istZweibyteStart(unsigned char b) {
    return (b & 0xE0) == 0xC0;
}
constexpr bool istDreibyteStart(unsigned char b) {
    return (b & 0xF0) == 0xE0;
}

constexpr std::uint16_t kZirkumflex = 0x0302;
constexpr std::uint16_t kHatschek = 0x030C;

/// Decodes and re-encodes the characters of text[from, to).
std::string schreibeNeu(std::string_view text, std::size_t from, std::size_t to) {
    std::string out;
    out.reserve(to - from);
    std::size_t pos = from;
    while (pos < to) {
        writeUtf8Unit(out, decodeUtf8Char(pos, text));
    }
    return out;
}

/// The byte position behind the first n characters, or the text's length.
std::size_t positionNachZeichen(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) {
        decodeUtf8Char(pos, text);
    }
    return pos < text.size() ? pos : text.size();
}

/// The number of characters as decodeUtf8Char steps through them, an undecodable byte being one.
/// Unlike utf8Length, a broken byte does not make it the byte length.
std::size_t schritte(std::string_view text) {
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < text.size(); ++anzahl) {
        decodeUtf8Char(pos, text);
    }
    return anzahl;
}

}  // namespace

void writeUtf8Unit(std::string& out, std::uint16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void writeUtf8Unit(std::ostream& out, std::uint16_t c) {
    std::string bytes;
    writeUtf8Unit(bytes, c);
    out << bytes;
}

std::uint16_t decodeUtf8Char(std::size_t& pos, std::string_view text) {
    if (pos >= text.size()) {
        pos = std::string::npos;
        return kKeinGueltigesZeichen;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t folgebytes = 0;
    std::uint32_t wert = 0;
    if (istZweibyteStart(lead)) {
        folgebytes = 1;
        wert = lead & 0x1F;
    } else if (istDreibyteStart(lead)) {
        folgebytes = 2;
        wert = lead & 0x0F;
    } else {
        ++pos;
        return kKeinGueltigesZeichen;
    }
    if (pos + folgebytes >= text.size()) {
        ++pos;
        return kKeinGueltigesZeichen;
    }
    for (std::size_t i = 1; i <= folgebytes; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!istFolgebyte(b)) {
            ++pos;
            return kKeinGueltigesZeichen;
        }
        wert = (wert << 6) | (b & 0x3F);
    }
    pos += folgebytes + 1;
    return static_cast<std::uint16_t>(wert);
}

std::size_t nextCharPosition(std::size_t pos, std::string_view text) {
    if (pos >= text.size()) {
        return std::string::npos;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (istZweibyteStart(lead)) {
        return pos + 2;
    }
    if (istDreibyteStart(lead)) {
        return pos + 3;
    }
    return pos + 1;
}

std::size_t previousCharPosition(std::size_t end, std::string_view text) {
    end = std::min(end, text.size());
    if (end == 0) {
        return std::string::npos;
    }
    const auto davor = static_cast<unsigned char>(text[end - 1]);
    if (davor < 0x80) {
        return end - 1;
    }
    if (end >= 2 && istZweibyteStart(static_cast<unsigned char>(text[end - 2]))) {
        return end - 2;
    }
    if (end >= 3 && istDreibyteStart(static_cast<unsigned char>(text[end - 3]))) {
        return end - 3;
    }
    return end - 1;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t zeichen = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (decodeUtf8Char(pos, text) == kKeinGueltigesZeichen && pos == start + 1) {
            return text.size();
        }
        ++zeichen;
    }
    return zeichen;
}

bool isValidUtf8(std::string_view text, std::size_t& errorPos) {
    errorPos = std::string::npos;
    int faellig = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        bool gut = true;
        if (faellig > 0) {
            gut = istFolgebyte(b);
            --faellig;
        } else if (istZweibyteStart(b)) {
            faellig = 1;
        } else if (istDreibyteStart(b)) {
            faellig = 2;
        } else {
            gut = b < 0x80;
        }
        errorPos = i;
        if (!gut) {
            return false;
        }
    }
    return faellig == 0;
}

bool isValidUtf8(std::string_view text) {
    std::size_t errorPos = 0;
    return isValidUtf8(text, errorPos);
}

std::string utf8Left(std::string_view text, std::size_t n) {
    return schreibeNeu(text, 0, positionNachZeichen(text, n));
}

std::string utf8DropLeft(std::string_view text, std::size_t n) {
    return schreibeNeu(text, positionNachZeichen(text, n), text.size());
}

std::string utf8Right(std::string_view text, std::size_t n) {
    const std::size_t laenge = schritte(text);
    if (laenge <= n) {
        return std::string(text);
    }
    return utf8DropLeft(text, laenge - n);
}

std::string utf8DropRight(std::string_view text, std::size_t n) {
    const std::size_t laenge = schritte(text);
    if (laenge <= n) {
        return {};
    }
    return utf8Left(text, laenge - n);
}

std::string utf8Reverse(std::string_view text) {
    std::vector<std::uint16_t> zeichen;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8Char(pos, text);
        if ((c == kZirkumflex || c == kHatschek) && !zeichen.empty()) {
            zeichen.insert(zeichen.end() - 1, c);
        } else {
            zeichen.push_back(c);
        }
    }
    std::reverse(zeichen.begin(), zeichen.end());
    std::string out;
    out.reserve(text.size());
    for (const std::uint16_t c : zeichen) {
        writeUtf8Unit(out, c);
    }
    return out;
}

}  // namespace varo::util
