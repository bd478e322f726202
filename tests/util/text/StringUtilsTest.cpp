#include <stdexcept>

#include <gtest/gtest.h>

#include "util/text/StringUtils.h"

namespace varo::util {
namespace {

const std::string kHatschek = "\xCC\x8C";  // U+030C
const std::string kKleinesJMitHatschek = "\xC7\xB0";

TEST(StringUtilsTest, TrimsBytesOnTheLeftAndCharactersOnTheRight) {
    EXPECT_EQ(trim("  a b \r\n", WHITESPACE), "a b");
    EXPECT_EQ(trim(" \t \t", WHITESPACE), "");
    EXPECT_EQ(trimRight(" \t \t", WHITESPACE), "");
    EXPECT_EQ(trim("", WHITESPACE), "");
    EXPECT_EQ(trim("M\xFCller  ", WHITESPACE), "M\xFCller");
    EXPECT_EQ(trim("a\xC3 ", WHITESPACE), "a\xC3");
    EXPECT_EQ(trimLeft("  a  ", WHITESPACE), "a  ");
    EXPECT_EQ(trimRight("  a  ", WHITESPACE), "  a");
    EXPECT_EQ(trim("  a  ", ""), "  a  ");
    // A set that is not well-formed UTF-8 trims its bytes at both ends, never the whole text.
    EXPECT_EQ(trimRight("abc", "\xC3"), "abc");
    EXPECT_EQ(trim("\xC3"
                   "a\xC3\xC3",
                   "\xC3"),
              "a");
    std::string text = " x ";
    EXPECT_EQ(&trimInPlace(text, WHITESPACE), &text);
    EXPECT_EQ(text, "x");
}

TEST(StringUtilsTest, ConvertsCaseThroughTheTable) {
    EXPECT_EQ(toLower("\xC3\x84\xC3\x96\xC3\x9C \xE1\xBA\x9E"),
              "\xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F");
    EXPECT_EQ(toUpper("stra\xC3\x9F"
                      "e"),
              "STRA\xC3\x9F"
              "E");
    EXPECT_EQ(toUpper("\xC3\xBF"), "\xC5\xB8");  // ÿ -> Ÿ
    EXPECT_EQ(toUpper("\xC4\xB1"), "\xC4\xB1");  // dotless i has no counterpart here
    EXPECT_EQ(toUpper(kKleinesJMitHatschek), "J" + kHatschek);
    EXPECT_EQ(toLower("J" + kHatschek), kKleinesJMitHatschek);
    EXPECT_EQ(toLower("xJ" + kHatschek + "A"), "x" + kKleinesJMitHatschek + "a");
    EXPECT_EQ(toLower("UTF-8"), "utf-8");
    EXPECT_EQ(compareIgnoreCase("ABC", "abc"), 0);
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
}

TEST(StringUtilsTest, CaseConversionCopiesUndecodableBytes) {
    EXPECT_EQ(toLower("A\xFF"
                      "B"),
              "a\xFF"
              "b");
    EXPECT_EQ(toUpper("a\xC3"), "A\xC3");
    EXPECT_EQ(toUpper("\xE2\x82"
                      "a"),
              "\xE2\x82"
              "A");
}

TEST(StringUtilsTest, ReplacesAndErases) {
    EXPECT_EQ(replaceAll("1.234.5", ".", ","), "1,234,5");
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("abab", "ab", ""), "");
    EXPECT_EQ(eraseAll("aabb", "ab"), "");
    EXPECT_EQ(eraseAll("xaabbay", "ab"), "xay");
    EXPECT_EQ(eraseAll("abc", ""), "abc");
    EXPECT_EQ(eraseAllChar("a\xC3\xA4"
                           "b\xC3\xA4",
                           0x00E4),
              "ab");
    EXPECT_EQ(eraseChars("a b\tc", WHITESPACE), "abc");
    EXPECT_EQ(eraseChars("x\xC3\xA4y\xFF", "\xC3\xA4"), "xy\xFF");
    EXPECT_EQ(eraseChars("abc", ""), "abc");
}

TEST(StringUtilsTest, SplitsAndJoins) {
    std::vector<std::string> teile;
    split(",a,,b,", ",", teile);
    EXPECT_EQ(teile, (std::vector<std::string>{"", "a", "", "b", ""}));
    teile.clear();
    split("", ",", teile);
    EXPECT_EQ(teile, std::vector<std::string>{""});
    teile.clear();
    split("a,b", "", teile);
    EXPECT_EQ(teile, std::vector<std::string>{"a,b"});
    teile = {"x"};
    split("1 2", WHITESPACE, teile);
    EXPECT_EQ(teile, (std::vector<std::string>{"x", "1", "2"}));

    std::string vorher;
    std::string nachher;
    splitOnce("::", "a::b::c", vorher, nachher);
    EXPECT_EQ(vorher, "a");
    EXPECT_EQ(nachher, "b::c");
    splitOnce(":", "abc", vorher, nachher);
    EXPECT_EQ(vorher, "abc");
    EXPECT_EQ(nachher, "");
    splitOnce("", "abc", vorher, nachher);
    EXPECT_EQ(vorher, "");
    EXPECT_EQ(nachher, "abc");

    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"x"}), "x");
    EXPECT_EQ(joinAlternatives({"x", "y"}), "x oder y");
    EXPECT_EQ(joinAlternatives({"a", "b", "c", "d"}), "a, b, c oder d");
    EXPECT_EQ(joinWithTrailingSeparator({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(joinWithTrailingSeparator({}, ";"), "");
}

TEST(StringUtilsTest, PopsAndTakesFields) {
    std::string text = "12:30:45";
    EXPECT_EQ(popLastField(text, ":"), "45");
    EXPECT_EQ(text, "12:30");
    text = "45";
    EXPECT_EQ(popLastField(text, ":"), "45");
    EXPECT_EQ(text, "");
    text = ":45";
    EXPECT_EQ(popLastField(text, ":"), "45");
    EXPECT_EQ(text, "");

    text = "31.01.2022";
    EXPECT_EQ(popFirstField(text, "."), "31");
    EXPECT_EQ(text, "01.2022");
    text = "abc";
    EXPECT_EQ(popFirstField(text, "."), "abc");
    EXPECT_EQ(text, "");

    text = "1212";
    EXPECT_EQ(takeLeft(text, 2), "12");
    EXPECT_EQ(text, "12");
    text = "1212";
    EXPECT_EQ(takeRight(text, 2), "12");
    EXPECT_EQ(text, "12");
    text =
        "\xC3\xA4"
        "bc";
    EXPECT_EQ(takeRight(text, 2), "bc");
    EXPECT_EQ(text, "\xC3\xA4");
    text = "ab";
    EXPECT_EQ(takeLeft(text, 5), "ab");
    EXPECT_EQ(text, "");
}

TEST(StringUtilsTest, TestsAffixes) {
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));
    EXPECT_FALSE(endsWithLonger("abc", "abc"));
    EXPECT_TRUE(endsWithLonger("xabc", "abc"));
    EXPECT_TRUE(endsWithLonger("aaa", "aa"));
    EXPECT_TRUE(endsWithLonger("a", ""));
    EXPECT_FALSE(endsWithLonger("", ""));
    EXPECT_FALSE(endsWithLonger("abcx", "abc"));
    EXPECT_EQ(ensurePrefix("b", "a"), "ab");
    EXPECT_EQ(ensurePrefix("ab", "a"), "ab");
    EXPECT_EQ(ensureSuffix("a", "\\"), "a\\");
    EXPECT_EQ(ensureSuffix("a\\", "\\"), "a\\");
    EXPECT_EQ(countChar("a.b.c", '.'), 2u);
    EXPECT_TRUE(contains("abc", "bc"));
    EXPECT_FALSE(contains("abc", "cb"));
}

TEST(StringUtilsTest, FindsFirstAndLastOccurrences) {
    EXPECT_EQ(beforeFirst("a.b.c", "."), "a");
    EXPECT_EQ(beforeFirst("abc", "."), "abc");
    EXPECT_EQ(fromFirst("a.b.c", "."), ".b.c");
    EXPECT_EQ(fromFirst("abc", "."), "abc");
    EXPECT_EQ(beforeLast("a.b.c", "."), "a.b");
    EXPECT_EQ(beforeLast("abc", "."), "abc");
    EXPECT_EQ(afterLast("a.b.c", "."), "c");
    EXPECT_EQ(afterLast("a.b.", "."), "");
    EXPECT_EQ(afterLast("abc", "."), "abc");
    EXPECT_EQ(afterLast("abc", ""), "abc");
    EXPECT_EQ(findLast("a.b.c", "."), 3u);
    EXPECT_EQ(findLast("abc", "."), std::string::npos);
    // The last occurrence also when a combining mark follows it.
    EXPECT_EQ(findLast("ab\xCC\x82", "b"), 1u);
    EXPECT_EQ(findLast("\xFF"
                       "ab",
                       "b"),
              2u);
    EXPECT_EQ(findLast("b\xFF", "b"), 0u);
    EXPECT_EQ(beforeLast("xb\xCC\x82y", "b"), "x");
    EXPECT_EQ(findInLeft("\xC3\xA4"
                         "bc",
                         "b", 2),
              2u);
    EXPECT_EQ(findInLeft("\xC3\xA4"
                         "bc",
                         "c", 2),
              std::string::npos);
    EXPECT_EQ(findInLeft("abc", "", 0), 0u);
    EXPECT_EQ(findInLeft("", "a", 3), std::string::npos);
    EXPECT_EQ(findInLeft("abc", "a", 0), std::string::npos);
}

TEST(StringUtilsTest, FormatsWithALimit) {
    EXPECT_EQ(formatString(3, "%d", 12345), "123");
    EXPECT_EQ(formatString(10, "%s-%02d", "a", 7), "a-07");
    EXPECT_EQ(formatString(10, "%s", ""), "");
    EXPECT_EQ(formatString(10, nullptr), "");
}

TEST(StringUtilsTest, PercentEncodesAndDecodes) {
    EXPECT_EQ(urlEncode("a&b"), "a%26b");
    EXPECT_EQ(urlEncode("a b"), "a%20b");
    EXPECT_EQ(urlEncode("\xC3\xA4\x7F\n"), "%C3%A4\x7F%0A");
    EXPECT_EQ(urlDecode("a%26b"), "a&b");
    EXPECT_EQ(urlDecode("%C3%a4"), "\xC3\xA4");
    EXPECT_EQ(urlDecode("%4"), "\x04");
    EXPECT_EQ(urlDecode("%4zx"), "\x04x");
    const std::string alle = [] {
        std::string s;
        for (int b = 0; b < 256; ++b) {
            s += static_cast<char>(b);
        }
        return s;
    }();
    EXPECT_EQ(urlDecode(urlEncode(alle)), alle);
    for (const char* kaputt : {"%", "a%zz", "%%41"}) {
        try {
            urlDecode(kaputt);
            ADD_FAILURE() << kaputt;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid stoi argument");
        }
    }
}

TEST(StringUtilsTest, RecognisesByteOrderMarks) {
    EXPECT_TRUE(
        hasByteOrderMark("\xEF\xBB\xBF"
                         "abc"));
    EXPECT_TRUE(hasByteOrderMark("\xFF\xFE"));
    EXPECT_TRUE(hasByteOrderMark("\x2B\x2F\x76\x2F"));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark("<?xml"));
    EXPECT_FALSE(hasByteOrderMark(""));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

TEST(StringUtilsTest, ScramblesReversibly) {
    for (const std::string& text : {std::string("geheim"), std::string(), std::string("aaaa"),
                                    std::string("\xC3\xA4\0\xFF", 4)}) {
        const std::string verwuerfelt = scrambleText(text);
        EXPECT_EQ(verwuerfelt.size(), 2 * text.size());
        EXPECT_EQ(unscrambleText(verwuerfelt), text);
    }
    EXPECT_NE(scrambleText("aaaa").substr(0, 2), scrambleText("aaaa").substr(2, 2));
    EXPECT_EQ(unscrambleText("abc"), "");
}

}  // namespace
}  // namespace varo::util
