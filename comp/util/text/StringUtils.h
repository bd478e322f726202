#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace varo::util {

// General text operations on byte strings that normally hold UTF-8. Right trimming, case
// conversion, the splits at a set of characters and the field operations work on characters
// (see Utf8.h); everything else works on bytes. A "set" is a text whose characters are its
// members. Functions ending in InPlace change their argument and return it; all others return a
// new text. All are pure and may run on any thread.

inline constexpr std::string_view WHITESPACE = " \t\r\n";
inline constexpr std::string_view LINE_END = "\r\n";
inline constexpr std::string_view NEWLINE = "\n";
inline constexpr std::string_view TIME_SEPARATOR = ":";
inline constexpr std::string_view DATE_SEPARATOR = ".";

// Trimming. The left end is trimmed byte by byte, the right end by characters, so an
// undecodable byte at the right end stays with everything before it.
std::string trim(std::string_view text, std::string_view set);
std::string trimLeft(std::string_view text, std::string_view set);
std::string trimRight(std::string_view text, std::string_view set);
std::string& trimInPlace(std::string& text, std::string_view set);
std::string& trimLeftInPlace(std::string& text, std::string_view set);
std::string& trimRightInPlace(std::string& text, std::string_view set);

// Case, by the counterparts of the character table; code points above U+20AC and undecodable
// bytes stay as they are. U+01F0 has no upper-case letter of its own and becomes 'J' and U+030C.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// Negative, 0 or positive as toLower(a) compares with toLower(b), byte by byte.
int compareIgnoreCase(std::string_view a, std::string_view b);

/// Every occurrence replaced; replacements are not searched again. An empty search changes
/// nothing.
std::string replaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);
/// Every occurrence removed, also those that removals join together ("ab" from "aabb" leaves
/// nothing). An empty search changes nothing.
std::string eraseAll(std::string_view text, std::string_view search);
/// eraseAll of the UTF-8 form of the code unit.
std::string eraseAllChar(std::string_view text, std::uint16_t codeUnit);
/// Every character of the set removed.
std::string eraseChars(std::string_view text, std::string_view set);

/// Appends to out the pieces between characters of separators; empty pieces count, so the empty
/// text gives one empty piece.
void split(std::string_view text, std::string_view separators, std::vector<std::string>& out);
/// before: the text before the first occurrence of separator (all of it when there is none),
/// after: the text behind it.
void splitOnce(std::string_view separator, std::string_view text, std::string& before,
               std::string& after);
/// "a", "a oder b", "a, b oder c"; "{ leer! }" for no items.
std::string joinAlternatives(const std::vector<std::string>& items);
/// Each element followed by the separator, in the set's order.
std::string joinWithTrailingSeparator(const std::set<std::string>& items,
                                      std::string_view separator);
/// Returns the text before the first occurrence of separator; text keeps what follows, less one
/// character. Only the separator's first character is consumed, which is all of it for the
/// one-character separators callers pass.
std::string popFirstField(std::string& text, std::string_view separator);
/// Returns the text behind the last character of separators; text keeps what precedes it. With
/// no separator the whole text is returned and text becomes empty.
std::string popLastField(std::string& text, std::string_view separators);
/// Return the first (last) n characters; text keeps the rest.
std::string takeLeft(std::string& text, std::size_t n);
std::string takeRight(std::string& text, std::size_t n);

// Searches and affixes, on bytes. An empty affix is always found.
bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
/// endsWith, for a suffix shorter than the text. The end is tested directly, not found by a
/// search for non-overlapping occurrences, so "aaa" ends with "aa".
bool endsWithLonger(std::string_view text, std::string_view suffix);
bool contains(std::string_view text, std::string_view search);
std::size_t countChar(std::string_view text, char byte);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
/// The text before the first occurrence; the whole text when there is none.
std::string beforeFirst(std::string_view text, std::string_view search);
/// The text from the first occurrence on; the whole text when there is none.
std::string fromFirst(std::string_view text, std::string_view search);
/// The text before the last occurrence; the whole text when there is none.
std::string beforeLast(std::string_view text, std::string_view search);
/// The text behind the last occurrence; the whole text when there is none or either is empty.
std::string afterLast(std::string_view text, std::string_view search);
/// The byte position of the last occurrence, or npos.
std::size_t findLast(std::string_view text, std::string_view search);
/// The byte position of the first occurrence that lies within the first n characters; 0 for an
/// empty search, npos for an empty text or n = 0.
std::size_t findInLeft(std::string_view text, std::string_view search, std::size_t n);

/// The printf-formatted text, cut after maxLength bytes; empty for a null format or when the
/// formatter writes nothing.
std::string formatString(std::size_t maxLength, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
/// Percent-encodes control bytes, bytes from 0x80 up and the characters "$&+,/:;=?@ #%".
std::string urlEncode(std::string_view text);
/// Turns each '%' and the two characters after it into one byte. Throws std::invalid_argument
/// ("invalid stoi argument") for a '%' not followed by a hexadecimal digit.
std::string urlDecode(std::string_view text);
/// Whether the text begins with a byte-order mark of UTF-8, -16, -1, -7 or UTF-EBCDIC; false
/// for null.
bool hasByteOrderMark(const char* text);
/// A reversible scrambling of short texts, not a cipher: two bytes for each byte.
std::string scrambleText(std::string_view text);
/// The inverse of scrambleText; empty for a text of odd length.
std::string unscrambleText(std::string_view text);

}  // namespace varo::util
