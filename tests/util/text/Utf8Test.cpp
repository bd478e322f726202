#include <iomanip>
#include <sstream>

#include <gtest/gtest.h>

#include "util/text/CharacterTable.h"
#include "util/text/Utf8.h"

namespace varo::util {
namespace {

const std::string kAe = "\xC3\xA4";          // ä
const std::string kZirkumflex = "\xCC\x82";  // U+0302
const std::string kHatschek = "\xCC\x8C";    // U+030C
const std::string kErsatz = "\xEF\xBF\xBF";  // how an undecodable byte is written again

TEST(Utf8Test, DecodesCharactersAndStepsOverBrokenBytesOneAtATime) {
    struct Fall {
        std::string text;
        std::uint16_t zeichen;
        std::size_t danach;
    };
    const Fall faelle[] = {
        {"a", 'a', 1},
        {kAe, 0x00E4, 2},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xC3", 0xFFFF, 1},              // cut off by the end
        {"\xF0\x9F\x98\x80", 0xFFFF, 1},  // four-byte sequences are outside the repertoire
        {"\xC3\x41", 0xFFFF, 1},          // no continuation byte
        {"\x80", 0xFFFF, 1},
    };
    for (const Fall& fall : faelle) {
        std::size_t pos = 0;
        EXPECT_EQ(decodeUtf8Char(pos, fall.text), fall.zeichen) << fall.text;
        EXPECT_EQ(pos, fall.danach) << fall.text;
    }
    std::size_t pos = 0;
    EXPECT_EQ(decodeUtf8Char(pos, ""), 0xFFFF);
    EXPECT_EQ(pos, std::string::npos);
}

TEST(Utf8Test, WritesOneToThreeBytes) {
    std::string out;
    writeUtf8Unit(out, 'A');
    writeUtf8Unit(out, 0x00E4);
    writeUtf8Unit(out, 0x20AC);
    writeUtf8Unit(out, 0xD800);
    EXPECT_EQ(out, "A" + kAe + "\xE2\x82\xAC" + "\xED\xA0\x80");
}

TEST(Utf8Test, StepsBackAndForthByLeadBytes) {
    const std::string text = "a" + kAe + "\xE2\x82\xAC";
    EXPECT_EQ(nextCharPosition(0, text), 1u);
    EXPECT_EQ(nextCharPosition(1, text), 3u);
    EXPECT_EQ(nextCharPosition(3, text), 6u);
    EXPECT_EQ(nextCharPosition(6, text), std::string::npos);
    EXPECT_EQ(previousCharPosition(std::string::npos, text), 3u);
    EXPECT_EQ(previousCharPosition(3, text), 1u);
    EXPECT_EQ(previousCharPosition(1, text), 0u);
    EXPECT_EQ(previousCharPosition(0, text), std::string::npos);
    EXPECT_EQ(previousCharPosition(99, text), 3u);
    EXPECT_EQ(previousCharPosition(std::string::npos, ""), std::string::npos);
}

TEST(Utf8Test, CountsCharactersOrBytesWhenBroken) {
    EXPECT_EQ(utf8Length(kAe + "a"), 2u);
    EXPECT_EQ(utf8Length(kAe + "\xFF"), 3u);
    EXPECT_EQ(utf8Length(""), 0u);
}

TEST(Utf8Test, ChecksWellFormednessAndReportsWhere) {
    std::size_t pos = 0;
    EXPECT_FALSE(isValidUtf8("\xE2\x82", pos));
    EXPECT_EQ(pos, 1u);
    EXPECT_FALSE(isValidUtf8("a\x80", pos));
    EXPECT_EQ(pos, 1u);
    EXPECT_FALSE(isValidUtf8("\xF0\x9F\x98\x80", pos));
    EXPECT_EQ(pos, 0u);
    EXPECT_TRUE(isValidUtf8("a" + kAe, pos));
    EXPECT_EQ(pos, 2u);
    EXPECT_TRUE(isValidUtf8("", pos));
    EXPECT_EQ(pos, std::string::npos);
}

TEST(Utf8Test, CutsByCharacters) {
    const std::string text = kAe + "bc";
    EXPECT_EQ(utf8Left(text, 1), kAe);
    EXPECT_EQ(utf8DropLeft(text, 1), "bc");
    EXPECT_EQ(utf8Right(text, 2), "bc");
    EXPECT_EQ(utf8DropRight(text, 2), kAe);
    EXPECT_EQ(utf8Right("abc", 5), "abc");
    EXPECT_EQ(utf8DropRight("abc", 5), "");
    EXPECT_EQ(utf8Right("a\xFF", 5), "a\xFF");  // the whole text keeps its bytes
    EXPECT_EQ(utf8Left("a\xFF", 2), "a" + kErsatz);
    // A broken byte is one character here, not a reason to count bytes.
    EXPECT_EQ(utf8Right(kAe + "\xFF", 1), kErsatz);
    EXPECT_EQ(utf8DropRight(kAe + "\xFF", 1), kAe);
    EXPECT_EQ(utf8Right(kAe + "\xFF", 2), kAe + "\xFF");
}

TEST(Utf8Test, ReversesKeepingCombiningMarksBehindTheirBase) {
    EXPECT_EQ(utf8Reverse("ab" + kZirkumflex + "c"), "cb" + kZirkumflex + "a");
    EXPECT_EQ(utf8Reverse(kHatschek + "ab"), "ba" + kHatschek);
    EXPECT_EQ(utf8Reverse(""), "");
}

TEST(Utf8Test, SearchesCharactersOfASet) {
    EXPECT_EQ(utf8FindLastNotOf("   ", " ", 0), std::string::npos);
    EXPECT_EQ(utf8FindLastNotOf("a  ", " ", 0), 0u);
    EXPECT_EQ(utf8FindLastOf(":45", ":", 0), 0u);
    EXPECT_EQ(utf8FindFirstOf("x" + kAe + "y", kAe, 0), 1u);
    EXPECT_EQ(utf8FindFirstNotOf(kAe + kAe + "y", kAe, 0), 4u);
    EXPECT_EQ(utf8FindFirstOf("a:b:c", ":", 2), 3u);
    // An undecodable byte belongs to no set, and the byte after it is still looked at.
    EXPECT_EQ(utf8FindFirstOf("\xC3:", ":", 0), 1u);
    EXPECT_EQ(utf8FindFirstNotOf("::\xFF", ":", 0), 2u);
    // A set that is not well-formed finds nothing.
    EXPECT_EQ(utf8FindFirstNotOf("abc", "\xC3", 0), std::string::npos);
}

TEST(Utf8Test, SearchesWithAnEmptySet) {
    EXPECT_EQ(utf8FindFirstOf("abc", "", 0), std::string::npos);
    EXPECT_EQ(utf8FindLastOf("abc", "", 0), std::string::npos);
    EXPECT_EQ(utf8FindFirstNotOf("abc", "", 1), 1u);
    EXPECT_EQ(utf8FindFirstNotOf("abc", "", 3), std::string::npos);
    EXPECT_EQ(utf8FindLastNotOf("ab" + kAe, "", 0), 2u);
    EXPECT_EQ(utf8FindLastNotOf("", "", 0), std::string::npos);
}

TEST(Utf8Test, ChecksTheRepertoire) {
    std::size_t pos = 0;
    EXPECT_TRUE(isAllowedText("L" + kZirkumflex, false, pos));
    EXPECT_FALSE(isAllowedText("A" + kZirkumflex, false, pos));
    EXPECT_EQ(pos, 1u);
    EXPECT_TRUE(isAllowedText("J" + kHatschek, false));
    EXPECT_FALSE(isAllowedText("j" + kHatschek, false));
    EXPECT_TRUE(isAllowedText("\xE2\x82\xAC", false));
    EXPECT_FALSE(isAllowedText("\xE4\xB8\x80", false));  // U+4E00
    EXPECT_FALSE(isAllowedText("\xC2\xA9", true, pos));  // U+00A9
    EXPECT_EQ(pos, 0u);
    EXPECT_TRUE(isAllowedText("", true, pos));
    EXPECT_EQ(pos, std::string::npos);
    EXPECT_EQ(findFirstNonLatin9Char("a\xC2\xA9", false), 3u);
    EXPECT_EQ(findFirstNonLatin9Char("a\tb", false), 2u);
    EXPECT_EQ(findFirstNonLatin9Char("a\tb", true), std::string::npos);
}

TEST(Utf8Test, FiltersPadsAndSumsDigits) {
    EXPECT_EQ(keepGermanLettersAndDigits("Gr\xC3\xBC\xC3\x9F"
                                         "e 2022!"),
              "Gr\xC3\xBC\xC3\x9F"
              "e2022");
    EXPECT_EQ(keepLettersAndDigits("Gr\xC3\xBC\xC3\x9F"
                                   "e 2022!"),
              "Gre2022");
    EXPECT_EQ(keepDigits("a1\xFF"
                         "2"),
              "12");
    EXPECT_EQ(digitSum("1a23"), 6);
    EXPECT_EQ(padLeft(kAe, 3, '0'), "00" + kAe);
    EXPECT_EQ(padRight("ab", 3, 0x00E4), "ab" + kAe);
    EXPECT_EQ(padLeft("abcd", 3, '0'), "abcd");
}

TEST(CharacterTableTest, HoldsClassesCodesAndCounterparts) {
    EXPECT_EQ(lookupCharacter('A').otherCase, 'a');
    EXPECT_EQ(lookupCharacter('A').minorClass, kKlasseGrossbuchstabe);
    EXPECT_EQ(lookupCharacter(0x00DF).otherCase, 0);       // ß
    EXPECT_EQ(lookupCharacter(0x1E9E).otherCase, 0x00DF);  // ẞ
    EXPECT_EQ(lookupCharacter(0x00FF).otherCase, 0x0178);  // ÿ
    EXPECT_EQ(lookupCharacter(0x0131).otherCase, 0);       // dotless i
    EXPECT_EQ(lookupCharacter(0x1EAC).otherCase, 0);
    EXPECT_EQ(lookupCharacter(0x20AC).latin9Code, 0xA4);
    EXPECT_EQ(lookupCharacter(0x20AC).majorClass, 8u);
    EXPECT_EQ(lookupCharacter(0x00AA).minorClass, kKlasseKleinbuchstabe);  // ª
    EXPECT_EQ(lookupCharacter(0x00A7).majorClass, 8u);                     // §
    EXPECT_EQ(lookupCharacter('\t').latin9Code, '\t');
    EXPECT_EQ(lookupCharacter('\t').inLatin9TextSet, 0);
    EXPECT_EQ(lookupCharacter(0x0001).codePoint, 0xFFFF);
    EXPECT_EQ(lookupCharacter(0x0001).majorClass, kKlasseKeinZeichen);
    EXPECT_EQ(lookupCharacter(0x4E00).codePoint, 0xFFFF);
}

/// How dumpCharacterIndex writes the row of a code point.
std::string eintrag(std::uint16_t codePoint) {
    const CharacterInfo& zeile = lookupCharacter(codePoint);
    if (zeile.codePoint == 0xFFFF) {
        return "0xFFFF, ";
    }
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
         << (&zeile - CHARACTER_TABLE.data()) << ", ";
    return text.str();
}

TEST(CharacterTableTest, DumpsTheRowOfEveryCodePointUpToTheEuroSign) {
    std::ostringstream out;
    dumpCharacterIndex(out);
    std::istringstream zeilen(out.str());
    std::string zeile;
    std::uint32_t codePoint = 0;
    while (std::getline(zeilen, zeile)) {
        std::string erwartet;
        for (int i = 0; i < 16 && codePoint <= 0x20AC; ++i) {
            erwartet += eintrag(static_cast<std::uint16_t>(codePoint++));
        }
        ASSERT_EQ(zeile, erwartet) << "line of U+" << std::hex << codePoint - 1;
    }
    EXPECT_EQ(codePoint, 0x20ADu);
    EXPECT_EQ(out.str().substr(0, 24), "0xFFFF, 0xFFFF, 0xFFFF, ");
    EXPECT_EQ(eintrag(0x20AC), "0x0288, ");  // the last character row, before the terminator
}

TEST(CharacterTableTest, CountsItsCharactersAndLatin9Set) {
    int zeichen = 0;
    int latin9 = 0;
    for (const CharacterInfo& zeile : CHARACTER_TABLE) {
        zeichen += zeile.codePoint != 0xFFFF ? 1 : 0;
        latin9 += zeile.inLatin9TextSet;
    }
    EXPECT_EQ(zeichen, 481);
    EXPECT_EQ(latin9, 186);
    EXPECT_EQ(CHARACTER_TABLE.back().codePoint, 0xFFFF);
    for (std::size_t i = 513; i + 1 < CHARACTER_TABLE.size(); ++i) {
        EXPECT_LT(CHARACTER_TABLE[i - 1].codePoint, CHARACTER_TABLE[i].codePoint);
    }
}

}  // namespace
}  // namespace varo::util
