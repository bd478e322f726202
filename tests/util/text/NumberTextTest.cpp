/*
 * Checks the handling of number texts in German notation, with a decimal comma and dots between
 * thousands. Text is first tidied, padded, recognised or grouped as text, and only the last tests
 * convert to or from numeric types. Unreadable input mostly gives a defined value such as 0, so
 * callers see no error unless they test the text first.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/text/NumberText.h"

namespace varo::util {
namespace {

TEST(NumberTextTest, NormalisesSignsAndZeros) {
    // Blanks, a plus sign and surplus leading zeros go, while a minus stays even before zero. Text
    // that is no number passes unchanged, and empty text becomes 0.
    const std::pair<const char*, const char*> druckform[] = {
        {"  -0012,30 ", "-12,30"},
        {"0,5", "0,5"},
        {"000", "0"},
        {"", "0"},
        {"+7", "7"},
        {"- 7", "-7"},
        {"-0", "-0"},
        {",5", ",5"},
        {"abc", "abc"},
        {"00,5", "0,5"},
    };
    for (const auto& [text, erwartet] : druckform) {
        EXPECT_EQ(normalizeNumberString(text), erwartet) << text;
    }
    // This form supplies the digit a number parser needs: "-,5" becomes "-0,5" and a lone minus
    // "-0". Blank text stays empty, unlike in the table above.
    const std::pair<const char*, const char*> leseform[] = {
        {",5", "0,5"}, {"-,5", "-0,5"}, {"- 12", "-12"}, {"-", "-0"}, {"+3", "3"}, {"  ", ""},
    };
    for (const auto& [text, erwartet] : leseform) {
        EXPECT_EQ(prepareNumberForParsing(text), erwartet) << text;
    }
    // Only one sign is removed, so the second minus survives.
    EXPECT_EQ(absoluteNumberText("--5"), "-5");
    EXPECT_EQ(absoluteNumberText(" "), "0");
    EXPECT_EQ(stripSign(" + 5 "), "5");
    EXPECT_EQ(normalizeSignedNumber("-"), "-0");
    EXPECT_EQ(normalizeSignedNumber(""), "0");
    EXPECT_EQ(normalizeSignedNumber(" -12"), "-12");
}

TEST(NumberTextTest, PadsToAWidth) {
    // The width counts digits without the sign, so "-5" at width 3 takes four characters. Longer
    // numbers are not cut.
    EXPECT_EQ(padNumber("-5", 3), "-005");
    EXPECT_EQ(padNumber("+5", 2), "05");
    EXPECT_EQ(padNumber("", 2), "00");
    EXPECT_EQ(padNumber("123456", 2), "123456");
    EXPECT_EQ(padAbsoluteNumber("-5", 3), "005");
}

TEST(NumberTextTest, RecognisesNumberTexts) {
    // The check is loose enough for a number still being typed: a lone sign or comma passes. The
    // integer check below requires a digit.
    EXPECT_TRUE(isNumberText("-"));
    EXPECT_TRUE(isNumberText(","));
    EXPECT_TRUE(isNumberText(" 12,5 "));
    EXPECT_FALSE(isNumberText("1,2,3"));
    EXPECT_FALSE(isNumberText("1.5"));
    EXPECT_FALSE(isNumberText(""));
    // These bytes are a superscript two in UTF-8, which must not pass as a digit.
    EXPECT_FALSE(isNumberText("1\xC2\xB2"));
    EXPECT_FALSE(isIntegerText("-"));
    EXPECT_TRUE(isIntegerText(" -12 "));
    EXPECT_FALSE(isIntegerText("1,0"));
    EXPECT_TRUE(hasTwoDecimals("12,34"));
    EXPECT_TRUE(hasTwoDecimals(",50"));
    EXPECT_FALSE(hasTwoDecimals("1,5"));
    EXPECT_FALSE(hasTwoDecimals("1,234"));
}

TEST(NumberTextTest, InsertsThousandsSeparators) {
    // Groups of three are counted leftwards from the comma, and a sign takes no part in the count,
    // so "-12" gets no dot.
    const std::pair<const char*, const char*> faelle[] = {
        {"1234567,891", "1.234.567,891"},
        {"-1234", "-1.234"},
        {"+1234", "+1.234"},
        {"123", "123"},
        {"-12", "-12"},
        {"1234,5", "1.234,5"},
        {"ab", "ab"},
        {"123456", "123.456"},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(insertThousandsSeparators(text), erwartet) << text;
    }
    // Empty text throws here, whereas the normalising functions turn it into 0.
    EXPECT_THROW(insertThousandsSeparators(""), std::out_of_range);
}

TEST(NumberTextTest, FormatsWithADecimalComma) {
    EXPECT_EQ(formatDecimal(2.5, 2), "2,50");
    EXPECT_EQ(formatDecimal(-0.004, 2), "-0,00");
    // 1234.5 lies exactly between two integers and goes to the even one, 1234.
    EXPECT_EQ(formatDecimal(1234.5, 0), "1234");
    EXPECT_EQ(localeDecimalPoint(), ".");
}

TEST(NumberTextTest, ReadsGermanNumberTexts) {
    EXPECT_DOUBLE_EQ(toDouble(" +12,5 "), 12.5);
    EXPECT_DOUBLE_EQ(toDouble("1234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(toDouble("-,5"), -0.5);
    EXPECT_DOUBLE_EQ(toDouble(""), 0.0);
    // A dot is not accepted as either separator, so the result is 0 rather than 1234 or 1.234.
    EXPECT_DOUBLE_EQ(toDouble("1.234"), 0.0);
    EXPECT_DOUBLE_EQ(toDouble("12.5"), 0.0);
    EXPECT_FLOAT_EQ(toFloat("2,25"), 2.25f);
    // Sixty nines exceed the float range of about 3.4e38 and give infinity with the sign kept.
    EXPECT_EQ(toFloat("-" + std::string(60, '9')), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toInt64("9999999999"), 9999999999);
    // Decimals are cut off, not rounded: 12,9 gives 12.
    EXPECT_EQ(toInt64("12,9"), 12);
    EXPECT_EQ(toInt64("-0,5"), 0);
    EXPECT_EQ(toInt64(" -42 "), -42);
    // Values beyond 64 bits stop at the largest one instead of wrapping.
    EXPECT_EQ(toInt64("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(toInt64("x"), 0);
}

}  // namespace
}  // namespace varo::util
