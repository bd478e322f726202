#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace varo::util {

// Character operations on UTF-8 byte strings, limited to code points up to U+FFFF (sequences of
// one to three bytes). A byte that does not start a well-formed sequence counts as one character
// with the code point 0xFFFF. Results that are new texts are written again with writeUtf8Unit,
// so such a byte comes out as EF BF BF unless an operation says it copies its input bytes.
// Positions are byte positions; "none" is std::string::npos. All functions are pure and may run
// on any thread.

inline constexpr std::uint16_t kKeinGueltigesZeichen = 0xFFFF;

/// Appends c in one to three bytes. Refuses nothing: a surrogate unit gets its three-byte form.
void writeUtf8Unit(std::string& out, std::uint16_t c);
void writeUtf8Unit(std::ostream& out, std::uint16_t c);

/// Decodes the character at pos and moves pos behind it. An undecodable byte gives 0xFFFF and
/// moves one byte; pos at or behind the end gives 0xFFFF and becomes npos. Overlong forms and
/// surrogates are accepted as they decode.
std::uint16_t decodeUtf8Char(std::size_t& pos, std::string_view text);

/// The position behind the character at pos, judged by its lead byte alone (it may lie behind
/// the end for a cut-off sequence); npos when pos is at or behind the end.
std::size_t nextCharPosition(std::size_t pos, std::string_view text);

/// The start of the character that ends at byte position end (a position beyond the end, npos
/// included, counts as the text's length); npos for end 0 or an empty text.
std::size_t previousCharPosition(std::size_t end, std::string_view text);

/// Number of characters; the byte length when some byte does not decode.
std::size_t utf8Length(std::string_view text);

/// Well-formedness. On false errorPos is the offending byte; on true the last byte (npos for the
/// empty text).
bool isValidUtf8(std::string_view text, std::size_t& errorPos);
bool isValidUtf8(std::string_view text);

/// The first n characters.
std::string utf8Left(std::string_view text, std::size_t n);
/// The text without its first n characters.
std::string utf8DropLeft(std::string_view text, std::size_t n);
/// The last n characters; the text's own bytes when it has at most n characters.
std::string utf8Right(std::string_view text, std::size_t n);
/// The text without its last n characters; empty when it has at most n.
std::string utf8DropRight(std::string_view text, std::size_t n);

/// The characters in reverse order; a combining circumflex or caron stays behind its base.
std::string utf8Reverse(std::string_view text);

// Character searches from pos on. The set's characters are its members; a set that is not
// well-formed UTF-8 finds nothing. An undecodable byte of the text belongs to no set.
std::size_t utf8FindFirstOf(std::string_view text, std::string_view set, std::size_t pos);
std::size_t utf8FindFirstNotOf(std::string_view text, std::string_view set, std::size_t pos);
std::size_t utf8FindLastOf(std::string_view text, std::string_view set, std::size_t pos);
std::size_t utf8FindLastNotOf(std::string_view text, std::string_view set, std::size_t pos);

/// The position behind the first character outside the Latin-9 text set (tab, LF and CR pass
/// when allowLineBreaks); npos when every character passes.
std::size_t findFirstNonLatin9Char(std::string_view text, bool allowLineBreaks);

/// Whether every character belongs to the repertoire: with latin9Only the Latin-9 text set,
/// otherwise the character table, where U+0302 may follow only D L M N d l m n and U+030C only
/// J. errorPos is the start of the first character that fails, npos when none does.
bool isAllowedText(std::string_view text, bool latin9Only, std::size_t& errorPos);
bool isAllowedText(std::string_view text, bool latin9Only);

/// Only A-Z, a-z and 0-9.
std::string keepLettersAndDigits(std::string_view text);
/// Only A-Z, a-z, 0-9 and the German umlauts and sharp s.
std::string keepGermanLettersAndDigits(std::string_view text);
/// Only 0-9.
std::string keepDigits(std::string_view text);

bool isDigit(std::uint16_t c);
bool isAsciiLetter(std::uint16_t c);
bool isAsciiLetterOrDigit(std::uint16_t c);

/// The sum of the digit values; other characters are skipped.
int digitSum(std::string_view text);

/// The text followed (padLeft: preceded) by fill characters up to width characters.
std::string padRight(std::string_view text, std::size_t width, std::uint16_t fill);
std::string padLeft(std::string_view text, std::size_t width, std::uint16_t fill);

}  // namespace varo::util
