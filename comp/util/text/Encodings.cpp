#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "util/text/StringUtils.h"

namespace varo::util {

namespace {

constexpr char kHexZiffern[] = "0123456789ABCDEF";

int hexWert(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Reads a hexadecimal number as std::stoi with base 16 does (leading white space and a sign
/// accepted, the first non-digit ends it).
int leseHexWieStoi(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])) != 0) {
        ++pos;
    }
    int vorzeichen = 1;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        vorzeichen = text[pos] == '-' ? -1 : 1;
        ++pos;
    }
    if (pos >= text.size() || hexWert(text[pos]) < 0) {
        throw std::invalid_argument("invalid stoi argument");
    }
    int wert = 0;
    for (; pos < text.size() && hexWert(text[pos]) >= 0; ++pos) {
        wert = wert * 16 + hexWert(text[pos]);
    }
    return vorzeichen * wert;
}

/// The marks tested by hasByteOrderMark, in order.
constexpr const char* BYTE_ORDER_MARKS[] = {"\xEF\xBB\xBF",     "\xFE\xFF",
                                            "\xFF\xFE",         "\xF7\x64\x4C",
                                            "\x2B\x2F\x76\x38", "\x2B\x2F\x76\x39",
                                            "\x2B\x2F\x76\x2B", "\x2B\x2F\x76\x2F",
                                            "\xDD\x73\x66\x73", nullptr};

/// Mixes a byte with its position, so that equal bytes do not scramble alike.
unsigned char schluessel(std::size_t index) {
    return static_cast<unsigned char>(0x5A + 31 * index + (index >> 3));
}

}  // namespace

std::string formatString(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    std::vector<char> puffer(maxLength + 1);
    va_list argumente;
    va_start(argumente, format);
    const int geschrieben = std::vsnprintf(puffer.data(), puffer.size(), format, argumente);
    va_end(argumente);
    if (geschrieben <= 0) {
        return {};
    }
    return std::string(puffer.data(), std::min(static_cast<std::size_t>(geschrieben), maxLength));
}

std::string urlEncode(std::string_view text) {
    static constexpr std::string_view URL_RESERVED_CHARS = "$&+,/:;=?@ #%";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b <= 0x7F && URL_RESERVED_CHARS.find(c) == std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kHexZiffern[b >> 4];
            out += kHexZiffern[b & 0x0F];
        }
    }
    return out;
}

std::string urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '%') {
            out += static_cast<char>(leseHexWieStoi(text.substr(pos + 1, 2)) & 0xFF);
            pos += 3;
        } else {
            out += text[pos++];
        }
    }
    return out;
}

bool hasByteOrderMark(const char* text) {
    if (text == nullptr) {
        return false;
    }
    for (const char* const* mark = BYTE_ORDER_MARKS; *mark != nullptr; ++mark) {
        if (std::strncmp(text, *mark, std::strlen(*mark)) == 0) {
            return true;
        }
    }
    return false;
}

std::string scrambleText(std::string_view text) {
    std::string out;
    out.reserve(2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto m =
            static_cast<unsigned char>(static_cast<unsigned char>(text[i]) ^ schluessel(i));
        out += static_cast<char>('A' + (m >> 4));
        out += static_cast<char>('a' + (m & 0x0F));
    }
    return out;
}

std::string unscrambleText(std::string_view text) {
    if (text.size() % 2 != 0) {
        return {};
    }
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int hoch = (text[2 * i] - 'A') & 0x0F;
        const int tief = (text[2 * i + 1] - 'a') & 0x0F;
        out += static_cast<char>(((hoch << 4) | tief) ^ schluessel(i));
    }
    return out;
}

}  // namespace varo::util
