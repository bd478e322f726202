#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace talvekrules_42_0 {

/// The rules runtime's own text helpers. Texts are byte strings; results are new texts unless a
/// function says otherwise. Stateless: any thread may call any function.
///
/// The UTF-8 functions know 16-bit code points only (sequences of one to three bytes); 0xFFFF
/// stands for a sequence that does not decode.
class StringUtil {
public:
    using CodePoint = std::uint16_t;
    using Iterator = std::vector<std::string>::const_iterator;

    /// The error value of the UTF-8 decoder. The valid sequence EF BF BF decodes to it as well;
    /// tryDecodeUtf8 tells the two apart.
    static constexpr CodePoint UTF8_FEHLER = 0xFFFF;

    StringUtil() = delete;

    // Searching and conversion.

    /// The first element of [first, last) equal to value, or last.
    static Iterator findString(Iterator first, Iterator last, const std::string& value);
    /// The index of the first element equal to value; -1 when there is none.
    static int indexOfString(const std::vector<std::string>& list, const std::string& value);
    /// Decimal text in the classic locale (no grouping, '-' for negatives).
    static std::string intToString(int value);
    static std::string longToString(long value);
    /// Reads like strtol with base 10: leading white space, an optional sign, then as many digits
    /// as there are; the rest is ignored. No digits give 0, values beyond the 32-bit range are
    /// clamped to its limits. Never reports an error.
    static int toInt(const std::string& text);
    static int countChar(const std::string& text, char c);

    // Tests.

    static bool startsWith(const std::string& text, const std::string& prefix);
    static bool endsWith(const std::string& text, const std::string& suffix);
    /// False when text is shorter than other or position lies beyond text; otherwise whether the
    /// part of text from position with at most count characters equals other.
    static bool substringEquals(const std::string& text, const std::string& other,
                                std::size_t position, std::size_t count);
    /// The first (last) character is a blank or a tab; false for the empty text.
    static bool startsWithBlank(const std::string& text);
    static bool endsWithBlank(const std::string& text);
    /// The text is empty or exactly "null" (the display settings' word for "not given").
    static bool isNullOrEmpty(const std::string& text);
    /// Trims blanks, then tabs, then line feeds, then carriage returns, one character kind after
    /// the other, and tests for the empty text. Because each pass is a single-character trim, a
    /// tab between blanks keeps the text from being blank ("\t \t" is not blank); callers rely on
    /// that.
    static bool isBlank(const std::string& text);

    // Transformations.

    /// Without leading and trailing " \t\n\v\f\r".
    static std::string trim(const std::string& text);
    /// ltrim of rtrim.
    static std::string trim(const std::string& text, const std::string& set);
    /// Without the leading characters that belong to set.
    static std::string ltrim(const std::string& text, const std::string& set);
    /// Up to and including the last character that does not belong to set. A text made only of
    /// set characters comes back unchanged, not empty; callers rely on that.
    static std::string rtrim(const std::string& text, const std::string& set);
    /// Without its first and last character; the empty text for texts shorter than two.
    static std::string stripOuter(const std::string& text);
    static std::string replaceChar(const std::string& text, char from, char to);
    /// Every character that is in chars replaced by replacement (which may be of any length).
    static std::string replaceChars(const std::string& text, const std::vector<char>& chars,
                                    const std::string& replacement);
    /// Every non-overlapping occurrence of search, left to right; an empty search changes nothing.
    static std::string replaceAll(std::string text, const std::string& search,
                                  const std::string& replacement);
    /// Only 'A' to 'Z' change, as in the classic locale.
    static std::string toLower(const std::string& text);
    /// Appends the parts to out (which is not cleared): n separators give n + 1 parts, the empty
    /// text one empty part.
    static void split(const std::string& text, char separator, std::vector<std::string>& out);
    static std::string join(const std::vector<std::string>& parts, char separator);
    static std::string join(const std::vector<std::string>& parts, const std::string& separator);

    // UTF-8.

    /// The code point of the sequence at pos, and pos moved past it. A sequence that does not
    /// decode gives UTF8_FEHLER and leaves pos where it is; pos at or beyond the end gives
    /// UTF8_FEHLER and sets pos to std::string::npos. Overlong forms and surrogates pass.
    static CodePoint decodeUtf8(std::size_t& pos, const std::string& text);
    /// decodeUtf8 for callers that must not take the code point U+FFFF for an error: empty, and
    /// pos unchanged, when pos is at or beyond the end or its sequence does not decode.
    static std::optional<CodePoint> tryDecodeUtf8(std::size_t& pos, const std::string& text);
    /// Writes the code point as one, two or three bytes.
    static void encodeUtf8(std::ostream& out, CodePoint codePoint);
    /// The number of code points, U+FFFF among them; a text with any sequence that does not
    /// decode counts its bytes instead.
    static int utf8Length(const std::string& text);
    /// The code points [start, start + count) re-encoded; the end saturates at the largest size.
    /// From a byte that does not decode on, every further step up to the end is written as
    /// UTF8_FEHLER (EF BF BF). When the end saturated, there is no such bound and the text ends
    /// with the first of these instead. A result too long to hold throws std::length_error.
    static std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count);
};

}  // namespace talvekrules_42_0
