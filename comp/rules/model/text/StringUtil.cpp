/*
 * Implements byte-wise text helpers and a small UTF-8 codec. The trim functions build on ltrim and
 * rtrim, whose different treatment of texts made only of set characters shapes trim and isBlank.
 * Reading UTF-8 always ends in decodeUtf8, which signals an error by not advancing; tryDecodeUtf8
 * turns that into an empty optional, and the counting and substring functions walk the text with
 * it. Writing goes through appendUtf8. No state is kept between calls.
 */
#include "rules/model/text/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <boost/algorithm/string/replace.hpp>

namespace talvekrules_42_0 {

namespace {

constexpr const char* kWeissraum = " \t\n\v\f\r";

template <typename Zahl>
std::string zahlAlsText(Zahl value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // always fits. to_chars writes no terminator; result.ptr marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool istFolgebyte(unsigned char c) {
    // Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
    return (c & 0xC0) == 0x80;
}

void appendUtf8(std::string& out, StringUtil::CodePoint cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Three bytes are enough for 16 bits, split 4 + 6 + 6: 0x20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Separator is a char or a string; both can be appended with +=, so the two join overloads share
// this loop.
template <typename Separator>
std::string joinWith(const std::vector<std::string>& parts, const Separator& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

}  // namespace

StringUtil::Iterator StringUtil::findString(Iterator first, Iterator last,
                                            const std::string& value) {
    return std::find(first, last, value);
}

int StringUtil::indexOfString(const std::vector<std::string>& list, const std::string& value) {
    const auto it = findString(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string StringUtil::intToString(int value) {
    return zahlAlsText(value);
}

std::string StringUtil::longToString(long value) {
    return zahlAlsText(value);
}

int StringUtil::toInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol saturates at the limits of long. Where long has 64 bits, the clamp is what turns
    // 3000000000 into 2147483647 instead of a truncated value.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

int StringUtil::countChar(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

bool StringUtil::startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StringUtil::endsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first, since the subtraction below would wrap around for a suffix
    // longer than the text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StringUtil::substringEquals(const std::string& text, const std::string& other,
                                 std::size_t position, std::size_t count) {
    // compare throws when position lies beyond the text, so that case is answered here. A count
    // reaching past the end is cut: "abc" from 1 with count 9 equals "bc".
    if (text.size() < other.size() || position > text.size()) {
        return false;
    }
    return text.compare(position, count, other) == 0;
}

bool StringUtil::startsWithBlank(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.front() == '\t');
}

bool StringUtil::endsWithBlank(const std::string& text) {
    return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

bool StringUtil::isNullOrEmpty(const std::string& text) {
    return text.empty() || text == "null";
}

bool StringUtil::isBlank(const std::string& text) {
    std::string rest = text;
    // The order matters: " \t " loses its blanks and then its tab and is blank, while in "\t \t"
    // the blank only comes to light after its own pass is over. Vertical tabs and form feeds are
    // not removed, so they keep a text from being blank.
    for (const char* zeichen : {" ", "\t", "\n", "\r"}) {
        rest = trim(rest, zeichen);
    }
    return rest.empty();
}

std::string StringUtil::trim(const std::string& text) {
    return trim(text, kWeissraum);
}

std::string StringUtil::trim(const std::string& text, const std::string& set) {
    // For a text made only of set characters, rtrim returns it unchanged and ltrim then empties
    // it, so the result is still empty.
    return ltrim(rtrim(text, set), set);
}

std::string StringUtil::ltrim(const std::string& text, const std::string& set) {
    const auto first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string StringUtil::rtrim(const std::string& text, const std::string& set) {
    const auto last = text.find_last_not_of(set);
    return last == std::string::npos ? text : text.substr(0, last + 1);
}

std::string StringUtil::stripOuter(const std::string& text) {
    // Shorter texts are caught first because size() - 2 would wrap around.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string StringUtil::replaceChar(const std::string& text, char from, char to) {
    std::string out = text;
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

std::string StringUtil::replaceChars(const std::string& text, const std::vector<char>& chars,
                                     const std::string& replacement) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The replacement goes straight to out and is not examined again, so it may itself contain
        // characters from chars.
        if (std::find(chars.begin(), chars.end(), c) != chars.end()) {
            out += replacement;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string StringUtil::replaceAll(std::string text, const std::string& search,
                                   const std::string& replacement) {
    if (!search.empty()) {
        // Replaced text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
        boost::algorithm::replace_all(text, search, replacement);
    }
    return text;
}

std::string StringUtil::toLower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 sequences lie outside this range and stay intact.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

void StringUtil::split(const std::string& text, char separator, std::vector<std::string>& out) {
    std::size_t begin = 0;
    for (;;) {
        const auto end = text.find(separator, begin);
        if (end == std::string::npos) {
            // The rest after the last separator is a part even when empty: "a;b;" split at ';'
            // gives "a", "b" and "". begin can then equal the text's size, which the string
            // constructor still accepts.
            out.emplace_back(text, begin);
            return;
        }
        out.emplace_back(text, begin, end - begin);
        begin = end + 1;
    }
}

std::string StringUtil::join(const std::vector<std::string>& parts, char separator) {
    return joinWith(parts, separator);
}

std::string StringUtil::join(const std::vector<std::string>& parts, const std::string& separator) {
    return joinWith(parts, separator);
}

StringUtil::CodePoint StringUtil::decodeUtf8(std::size_t& pos, const std::string& text) {
    if (pos >= text.size()) {
        pos = std::string::npos;
        return UTF8_FEHLER;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t laenge = 0;
    unsigned value = 0;
    if ((lead & 0xE0) == 0xC0) {
        laenge = 2;
        value = lead & 0x3F;  // the decoder's own mask; overlong forms are not rejected
    } else if ((lead & 0xF0) == 0xE0) {
        laenge = 3;
        value = lead & 0x0F;
    } else {
        // Stray continuation bytes and the lead bytes of four-byte sequences end here, with pos
        // unchanged.
        return UTF8_FEHLER;
    }
    // The left side is the index of the sequence's last byte. E2 82 at the end of a text is cut
    // short: 0 + 3 - 1 is not below 2.
    if (pos + laenge - 1 >= text.size()) {
        return UTF8_FEHLER;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if (!istFolgebyte(c)) {
            return UTF8_FEHLER;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 130 to 8364, which is
        // 0x20AC. Three bytes carry at most 16 bits, so the mask drops nothing.
        value = (value * 64 + (c & 0x3F)) & 0xFFFF;
    }
    // pos moves only after the whole sequence has been checked; tryDecodeUtf8 recognises errors by
    // this.
    pos += laenge;
    return static_cast<CodePoint>(value);
}

std::optional<StringUtil::CodePoint> StringUtil::tryDecodeUtf8(std::size_t& pos,
                                                               const std::string& text) {
    // This test cannot be left to decodeUtf8: it would set pos to npos, and the changed position
    // would look like a success.
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const std::size_t vorher = pos;
    const CodePoint codePoint = decodeUtf8(pos, text);
    // A decoded sequence advances pos by at least one byte, so an unchanged pos means an error
    // even though U+FFFF is a valid result.
    if (pos == vorher) {
        return std::nullopt;
    }
    return codePoint;
}

void StringUtil::encodeUtf8(std::ostream& out, CodePoint codePoint) {
    std::string bytes;
    appendUtf8(bytes, codePoint);
    out << bytes;
}

int StringUtil::utf8Length(const std::string& text) {
    int count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!tryDecodeUtf8(pos, text)) {
            // The code points counted so far are dropped: C3 A4 alone counts 1, but C3 A4 FF
            // counts 3.
            return static_cast<int>(text.size());
        }
        ++count;
    }
    return count;
}

std::string StringUtil::utf8Substring(const std::string& text, std::size_t start,
                                      std::size_t count) {
    constexpr auto kUnbegrenzt = std::numeric_limits<std::size_t>::max();
    // The comparison avoids the overflow of start + count; a count of npos with start 2 gives
    // kUnbegrenzt.
    const std::size_t limit = count > kUnbegrenzt - start ? kUnbegrenzt : start + count;
    std::string out;
    std::size_t pos = 0;
    // Steps count code points from the beginning of the text, because the byte position of start
    // is known only after decoding everything before it.
    for (std::size_t schritt = 0; schritt < limit && pos < text.size(); ++schritt) {
        const std::optional<CodePoint> cp = tryDecodeUtf8(pos, text);
        if (!cp) {
            // The walk is stuck at this byte: every remaining step repeats the error value.
            const std::size_t schritte =
                limit == kUnbegrenzt ? 1 : limit - std::max(schritt, start);
            // Example: the bytes 61 FF 62 with start 0 and count 4 stick at step 1, leaving 4 - 1
            // = 3 error values after the "a". Steps before start write nothing, hence the maximum
            // above. Each value takes three bytes, and dividing the free space by 3 keeps the
            // product below from overflowing.
            if (schritte > (out.max_size() - out.size()) / 3) {
                throw std::length_error("utf8Substring: result too long");
            }
            out.reserve(out.size() + 3 * schritte);
            for (std::size_t i = 0; i < schritte; ++i) {
                appendUtf8(out, UTF8_FEHLER);
            }
            break;
        }
        if (schritt >= start) {
            appendUtf8(out, *cp);
        }
    }
    return out;
}

}  // namespace talvekrules_42_0
