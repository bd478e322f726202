#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace varo::util {

/// One row of the character repertoire. The classes follow the Unicode general category; 20
/// marks a row that stands for no character.
struct CharacterInfo {
    std::uint16_t codePoint;  ///< 0xFFFF for a row that stands for no character
    std::uint32_t majorClass;
    std::uint32_t minorClass;  ///< 6 upper-case letter, 7 lower-case letter
    std::uint16_t latin9Code;  ///< the byte in ISO 8859-15, 0 when there is none
    std::uint8_t inLatin9TextSet;
    std::uint16_t otherCase;  ///< the case counterpart, 0 when there is none
};

inline constexpr std::uint32_t kKlasseKeinZeichen = 20;
inline constexpr std::uint32_t kKlasseGrossbuchstabe = 6;
inline constexpr std::uint32_t kKlasseKleinbuchstabe = 7;

/// Rows 0 to 511 stand at the index of their code point; then the characters above U+01FF in
/// ascending order; then one terminating row. Constant data, initialised before any code runs.
inline constexpr std::size_t kCharacterTableRows = 650;
extern const std::array<CharacterInfo, kCharacterTableRows> CHARACTER_TABLE;

/// The row of a code point; for a code point outside the repertoire a row whose code point is
/// 0xFFFF. The reference lives as long as the program.
const CharacterInfo& lookupCharacter(std::uint16_t codePoint);

/// A diagnostic: for every code point from U+0000 to U+20AC its row index in CHARACTER_TABLE,
/// 0xFFFF where it has no row, as "0x" and four hexadecimal digits followed by ", ", sixteen to
/// a line. The form without a stream writes to standard output.
void dumpCharacterIndex(std::ostream& out);
void dumpCharacterIndex();

}  // namespace varo::util
