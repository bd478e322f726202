/*
 * Checks string helpers against literal expectations: splitting and joining, trimming, blank and
 * prefix tests, number conversion, replacement and UTF-8. The UTF-8 tests revolve around a decoder
 * that reads at a position and advances it only after a complete sequence. Its error value is also
 * a real code point, U+FFFF, so the tests for length, substring and the optional-returning decoder
 * show where the two cases are told apart and where they are not.
 */
#include <limits>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<std::string>;

TEST(StringUtilSplitJoin, SplitAppendsEveryPartIncludingEmptyOnes) {
    V out;
    StringUtil::split("a,,b", ',', out);
    EXPECT_EQ(out, (V{"a", "", "b"}));
    StringUtil::split(",", ',', out);
    StringUtil::split("", ',', out);
    // The target is never cleared: three parts from the first call, two empty ones around the lone
    // comma, and one for the empty text make six.
    EXPECT_EQ(out, (V{"a", "", "b", "", "", ""}));
}

TEST(StringUtilSplitJoin, JoinPutsSeparatorsBetweenOnly) {
    EXPECT_EQ(StringUtil::join(V{"a", "b", "c"}, ';'), "a;b;c");
    EXPECT_EQ(StringUtil::join(V{"a", "b"}, std::string(", ")), "a, b");
    EXPECT_EQ(StringUtil::join(V{}, ';'), "");
    // An empty list and a list holding one empty text join to the same result, so splitting it
    // again cannot restore the empty list.
    EXPECT_EQ(StringUtil::join(V{""}, ';'), "");
}

TEST(StringUtilTrim, RtrimKeepsATextMadeOnlyOfSetCharacters) {
    // rtrim finds no character to keep and returns the text unchanged, whereas trim and ltrim
    // empty it. Its result therefore cannot serve as a test for blank text.
    EXPECT_EQ(StringUtil::rtrim("   ", " "), "   ");
    EXPECT_EQ(StringUtil::trim("   ", " "), "");
    EXPECT_EQ(StringUtil::ltrim("   ", " "), "");
    EXPECT_EQ(StringUtil::rtrim("12,500", "0"), "12,5");
    EXPECT_EQ(StringUtil::ltrim("0070", "0"), "70");
    // The default set covers space, tab, CR, LF, vertical tab and form feed; the inner space
    // survives.
    EXPECT_EQ(StringUtil::trim(" \t a b\r\n\v\f"), "a b");
    EXPECT_EQ(StringUtil::trim("x"), "x");
}

TEST(StringUtilTests, IsBlankTrimsOneCharacterKindAfterTheOther) {
    struct Fall {
        const char* text;
        bool blank;
    };
    // "\t \t" holds nothing but blanks and still counts as not blank: it has no spaces at its
    // ends, and removing the tabs afterwards uncovers a space that is not trimmed again. " \t" and
    // "\t " come out empty because spaces go first, then tabs.
    for (const Fall& f : {Fall{"", true}, Fall{" \t", true}, Fall{"\t ", true},
                          Fall{"\t \t", false}, Fall{" \n\r", true}, Fall{" x ", false}}) {
        EXPECT_EQ(StringUtil::isBlank(f.text), f.blank) << '"' << f.text << '"';
    }
}

TEST(StringUtilTests, PrefixSuffixAndBlankEdges) {
    EXPECT_TRUE(StringUtil::startsWith("abc", ""));
    EXPECT_TRUE(StringUtil::startsWith("abc", "ab"));
    EXPECT_FALSE(StringUtil::startsWith("a", "ab"));
    EXPECT_TRUE(StringUtil::endsWith("abc", "bc"));
    EXPECT_FALSE(StringUtil::endsWith("c", "bc"));
    EXPECT_TRUE(StringUtil::startsWithBlank("\tx"));
    EXPECT_TRUE(StringUtil::endsWithBlank("x "));
    EXPECT_FALSE(StringUtil::startsWithBlank(""));
    EXPECT_FALSE(StringUtil::endsWithBlank(""));
    // The literal text "null" counts as empty, but only in lower case.
    EXPECT_TRUE(StringUtil::isNullOrEmpty("null"));
    EXPECT_TRUE(StringUtil::isNullOrEmpty(""));
    EXPECT_FALSE(StringUtil::isNullOrEmpty("NULL"));
    EXPECT_TRUE(StringUtil::substringEquals("abcdef", "cd", 2, 2));
    // The last two arguments are start and length, so "cde" is compared with "cd" here.
    EXPECT_FALSE(StringUtil::substringEquals("abcdef", "cd", 2, 3));
    EXPECT_FALSE(StringUtil::substringEquals("ab", "abc", 0, 3));
    // A start beyond the end answers false, where std::string::compare would throw
    // std::out_of_range.
    EXPECT_FALSE(StringUtil::substringEquals("abc", "", 4, 0));
}

TEST(StringUtilConversion, ToIntReadsLikeStrtolAndClamps) {
    EXPECT_EQ(StringUtil::toInt("12ab"), 12);
    // A text without leading digits gives 0 and cannot be told apart from "0".
    EXPECT_EQ(StringUtil::toInt("ab"), 0);
    EXPECT_EQ(StringUtil::toInt(" -7"), -7);
    // The value is limited to the int range even on platforms where a 64-bit long could hold it.
    EXPECT_EQ(StringUtil::toInt("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(StringUtil::toInt("-99999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(StringUtil::intToString(-1234567), "-1234567");
    // The value still fits a 32-bit long, so the case holds on platforms where long is no wider
    // than int.
    EXPECT_EQ(StringUtil::longToString(2147483647L), "2147483647");
}

TEST(StringUtilConversion, SearchAndCount) {
    const V list{"a", "b", "a"};
    EXPECT_EQ(StringUtil::indexOfString(list, "a"), 0);
    EXPECT_EQ(StringUtil::indexOfString(list, "c"), -1);
    // The search starts at index 1 and therefore skips the match at index 0.
    EXPECT_EQ(StringUtil::findString(list.begin() + 1, list.end(), "a"), list.begin() + 2);
    EXPECT_EQ(StringUtil::countChar("/A/B/C", '/'), 3);
}

TEST(StringUtilTransform, ReplacementsAndCase) {
    EXPECT_EQ(StringUtil::stripOuter("\"K1\""), "K1");
    // A text too short to have two outer characters becomes empty.
    EXPECT_EQ(StringUtil::stripOuter("x"), "");
    EXPECT_EQ(StringUtil::replaceChar("1.234.5", '.', ','), "1,234,5");
    EXPECT_EQ(StringUtil::replaceChars("a-b_c", {'-', '_'}, "<>"), "a<>b<>c");
    EXPECT_EQ(StringUtil::replaceChars("a-b", {'-'}, ""), "ab");
    // Matches do not overlap: four characters hold two pairs, giving "bb" and not three
    // replacements.
    EXPECT_EQ(StringUtil::replaceAll("aaaa", "aa", "b"), "bb");
    // An empty search text occurs at every position, so it is treated as nothing to replace.
    EXPECT_EQ(StringUtil::replaceAll("abc", "", "x"), "abc");
    // Only ASCII letters change; the two bytes of U+00C4 stay as they are.
    EXPECT_EQ(StringUtil::toLower("AbZ\xC3\x84"), "abz\xC3\x84");
}

TEST(StringUtilUtf8, DecodeMovesOnlyPastWholeSequences) {
    // Sequences of one, two and three bytes are followed by a lone continuation byte at offset 1 +
    // 2 + 3 = 6.
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\x80";
    std::size_t pos = 0;
    EXPECT_EQ(StringUtil::decodeUtf8(pos, text), 'a');
    EXPECT_EQ(StringUtil::decodeUtf8(pos, text), 0xE4);
    EXPECT_EQ(StringUtil::decodeUtf8(pos, text), 0x20AC);
    EXPECT_EQ(pos, 6u);
    // A failed decode leaves the position on the bad byte, so a loop that waits for the position
    // to move would never end.
    EXPECT_EQ(StringUtil::decodeUtf8(pos, text), StringUtil::UTF8_FEHLER);
    EXPECT_EQ(pos, 6u);
    pos = text.size();
    EXPECT_EQ(StringUtil::decodeUtf8(pos, text), StringUtil::UTF8_FEHLER);
    // At the end of the text the position becomes npos; that is how a caller tells the end from a
    // bad byte, as the returned value is the same.
    EXPECT_EQ(pos, std::string::npos);
}

TEST(StringUtilUtf8, DecodeRejectsTruncatedAndFourByteSequences) {
    // The last entry is well-formed UTF-8 for a code point above U+FFFF, yet it is refused just
    // like the broken sequences before it.
    for (const std::string text : {"\xC3", "\xE2\x82", "\xC3\x41", "\xF0\x9F\x98\x80"}) {
        std::size_t pos = 0;
        EXPECT_EQ(StringUtil::decodeUtf8(pos, text), StringUtil::UTF8_FEHLER);
        EXPECT_EQ(pos, 0u);
    }
}

TEST(StringUtilUtf8, EncodeRoundTripsEveryCodePoint) {
    // The loop stops short of 0xFFFF, whose decoded value equals the error value. It does include
    // the surrogates 0xD800 to 0xDFFF, which strict UTF-8 forbids but these functions pass
    // through.
    for (unsigned cp = 0; cp < 0xFFFF; ++cp) {
        std::ostringstream out;
        StringUtil::encodeUtf8(out, static_cast<StringUtil::CodePoint>(cp));
        const std::string bytes = out.str();
        std::size_t pos = 0;
        ASSERT_EQ(StringUtil::decodeUtf8(pos, bytes), cp);
        ASSERT_EQ(pos, bytes.size());
        ASSERT_EQ(bytes.size(), cp < 0x80 ? 1u : cp < 0x800 ? 2u : 3u);
    }
}

// U+FFFF decodes to the decoder's error value, yet it is one code point.
TEST(StringUtilUtf8, LengthCountsUFFFFAndFallsBackToBytesOnlyForBrokenSequences) {
    // One byte that does not decode switches the whole count to bytes: "\xC3\xA4\xFF" gives 3, not
    // one character plus one byte.
    const struct {
        const char* text;
        int laenge;
    } faelle[] = {
        {"", 0},
        {"\xC3\xA4", 1},
        {"\xC3\xA4\xFF", 3},
        {"\xEF\xBF\xBF", 1},
        {"a\xEF\xBF\xBF\xC3\xA4", 3},
        {"\xEF\xBF\xBE", 1},
        {"\xEF\xBF", 2},
        {"\xEF\xBF\xBF\x80", 4},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(StringUtil::utf8Length(f.text), f.laenge) << testing::PrintToString(f.text);
    }
}

TEST(StringUtilUtf8, TryDecodeTellsUFFFFFromASequenceThatDoesNotDecode) {
    const std::string text = "\xEF\xBF\xBF\xFF";
    std::size_t pos = 0;
    EXPECT_EQ(StringUtil::tryDecodeUtf8(pos, text), std::optional<StringUtil::CodePoint>(0xFFFF));
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(StringUtil::tryDecodeUtf8(pos, text), std::nullopt);
    EXPECT_EQ(pos, 3u);
    pos = text.size();
    EXPECT_EQ(StringUtil::tryDecodeUtf8(pos, text), std::nullopt);
    // Unlike decodeUtf8, this variant does not set the position to npos at the end of the text.
    EXPECT_EQ(pos, text.size());
}

TEST(StringUtilUtf8, SubstringCountsCodePoints) {
    // The literal is split because a hex escape takes in all following hex digits, and 'a' and 'b'
    // are hex digits.
    const std::string text =
        "\xC3\xA4"
        "ab";
    EXPECT_EQ(StringUtil::utf8Substring(text, 1, 1), "a");
    EXPECT_EQ(StringUtil::utf8Substring(text, 0, 5), text);
    EXPECT_EQ(StringUtil::utf8Substring(text, 0, 1), "\xC3\xA4");
    EXPECT_EQ(StringUtil::utf8Substring(text, 7, 2), "");
    EXPECT_EQ(StringUtil::utf8Substring(text, 1, std::string::npos), "ab");
}

TEST(StringUtilUtf8, SubstringRepeatsTheErrorValueFromAStuckByte) {
    const std::string fehler = "\xEF\xBF\xBF";
    // Decoding sticks at 0xFF, so each of the three characters still requested becomes the error
    // value in UTF-8, and 'b' is never reached.
    EXPECT_EQ(StringUtil::utf8Substring("a\xFF"
                                        "b",
                                        0, 4),
              "a" + fehler + fehler + fehler);
    EXPECT_EQ(StringUtil::utf8Substring("a\xFF"
                                        "b",
                                        2, 1),
              fehler);
    EXPECT_EQ(StringUtil::utf8Substring("\xFF", 0, 0), "");
}

TEST(StringUtilUtf8, SubstringEndsForAnUnboundedCount) {
    const std::string fehler = "\xEF\xBF\xBF";
    const auto alles = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(StringUtil::utf8Substring("a\xFF"
                                        "b",
                                        0, alles),
              "a" + fehler);
    // Start plus count exceeds the largest size_t, which is treated as unbounded, so the error
    // value appears once instead of being repeated.
    EXPECT_EQ(StringUtil::utf8Substring("a\xFF"
                                        "b",
                                        5, alles - 2),
              fehler);
    // One below the maximum is still an ordinary count; repeating the error value that often
    // exceeds what a string can hold.
    EXPECT_THROW(StringUtil::utf8Substring("\xFF", 0, alles - 1), std::length_error);
}

}  // namespace
}  // namespace talvekrules_42_0
