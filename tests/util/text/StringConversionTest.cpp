/*
 * Checks conversions between values and text: integers, floating-point numbers, hexadecimal and
 * booleans. Writing uses a decimal comma. Reading comes in a strict form with a dot and a tolerant
 * one that also takes the comma. Failed reads throw bad_lexical_cast unless the caller supplies a
 * fallback value or uses the lenient boolean form.
 */
#include <cmath>
#include <limits>
#include <locale>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/text/StringConversion.h"

namespace varo::util {
namespace {

TEST(StringConversionTest, WritesIntegersAndBooleans) {
    // The smallest int has no positive counterpart, so writing it by negating first would
    // overflow.
    EXPECT_EQ(toString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(toString(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
    EXPECT_EQ(toString(static_cast<short>(-7)), "-7");
    EXPECT_EQ(toString(1234567L), "1234567");
    EXPECT_EQ(toString(4000000000u), "4000000000");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
}

TEST(StringConversionTest, WritesFloatingPointWithADecimalComma) {
    // Floats keep four significant digits: 1234.7 rounds to 1235, and 123456 needs an exponent
    // because it has more than four digits before the comma.
    const std::pair<float, const char*> floats[] = {
        {3.14159f, "3,142"}, {1234.7f, "1235"}, {123456.f, "1,235e+05"},
        {0.0001f, "0,0001"}, {-2.5f, "-2,5"},
    };
    for (const auto& [wert, text] : floats) {
        EXPECT_EQ(toString(wert), text);
    }
    // Doubles keep more digits than floats, but few enough that 0.1 does not show its inexact
    // binary tail.
    EXPECT_EQ(toString(0.1), "0,1");
    EXPECT_EQ(toString(1.0 / 3), "0,3333333333333");
    EXPECT_EQ(toString(1e20), "1e+20");
    EXPECT_EQ(toString(1234567.25), "1234567,25");
}

TEST(StringConversionTest, IgnoresAGroupingGlobalLocale) {
    // Stands for a German-style locale: comma for decimals, dots between groups of three. The
    // string "\3" holds the group size as a character value, not as the digit 3.
    struct Gruppierung : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it, so no delete is needed. The call returns the
    // previous global locale, which must be put back at the end because the setting applies to the
    // whole process.
    const std::locale vorher = std::locale::global(std::locale(std::locale(), new Gruppierung));
    // A stream following the global locale would write 1.234.567 here.
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(1234.5), "1234,5");
    EXPECT_DOUBLE_EQ(fromString<double>("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(parseDecimal<double>("12,5"), 12.5);
    std::locale::global(vorher);
}

TEST(StringConversionTest, WritesHexadecimalOfFixedWidth) {
    // The width follows from the type, two digits per byte, so small values get leading zeros.
    EXPECT_EQ(toHexString(std::uint8_t{255}, true), "FF");
    EXPECT_EQ(toHexString(std::uint8_t{10}, true), "0A");
    EXPECT_EQ(toHexString(std::uint8_t{10}, false), "0a");
    EXPECT_EQ(toHexString(std::uint16_t{171}, true), "00AB");
    EXPECT_EQ(toHexString(std::uint16_t{0}, true), "0000");
    EXPECT_EQ(toHexString(std::uint32_t{48879}, false), "0000beef");
    EXPECT_EQ(toHexString(1ULL, true), "0000000000000001");
    // unsigned long holds 32-bit values by the module's convention; a longer one is written whole.
    EXPECT_EQ(toHexString(48879UL, true), "0000BEEF");
    EXPECT_EQ(toHexString(0x123456789UL, true), "123456789");
    EXPECT_EQ(toHexString(reinterpret_cast<const void*>(0xABCDEFu)), "0000000000ABCDEF");
}

TEST(StringConversionTest, ReadsStrictCNotation) {
    EXPECT_DOUBLE_EQ(fromString<double>("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(fromString<double>("-2e3"), -2000.0);
    EXPECT_FLOAT_EQ(fromString<float>("+0.25"), 0.25f);
    // The strict form takes neither a comma nor surrounding blanks, and empty text is an error
    // rather than 0.
    for (const char* text : {"1,5", " 1.5", "1.5 ", "x1", ""}) {
        EXPECT_THROW(fromString<double>(text), boost::bad_lexical_cast) << text;
    }
}

TEST(StringConversionTest, ReadsGermanOrCDecimals) {
    EXPECT_DOUBLE_EQ(parseDecimal<double>(" 12,5"), 12.5);
    EXPECT_DOUBLE_EQ(parseDecimal<double>("-,5"), -0.5);
    EXPECT_DOUBLE_EQ(parseDecimal<double>("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(parseDecimal<double>("+3"), 3.0);
    // A lone minus reads as negative zero. Comparing with 0.0 could not tell the two zeros apart,
    // hence the look at the sign bit.
    EXPECT_TRUE(std::signbit(parseDecimal<double>("-")));
    // Grouping dots together with a comma are refused, as are an exponent without digits and a
    // sign at the end.
    for (const char* text : {"1.234,5", "abc", "", "1e", "1,5-"}) {
        EXPECT_THROW(parseDecimal<double>(text), boost::bad_lexical_cast) << text;
    }
    // The fallback replaces the exception for unreadable text; readable text ignores it.
    EXPECT_DOUBLE_EQ(parseDecimal<double>("", 7.0), 7.0);
    EXPECT_FLOAT_EQ(parseDecimal<float>("2,5", 7.0f), 2.5f);
}

TEST(StringConversionTest, ReadsBooleans) {
    // Case does not matter, and both German and English words are known.
    for (const char* text : {"JA", "Ok", "TRUE", "1", "yes"}) {
        EXPECT_TRUE(parseBool(text)) << text;
    }
    for (const char* text : {"Nein", "0", "false", "NO"}) {
        EXPECT_FALSE(parseBool(text)) << text;
    }
    // Blanks are not trimmed, and a single letter is no known word.
    for (const char* text : {"true ", "y", ""}) {
        EXPECT_THROW(parseBool(text), boost::bad_lexical_cast) << text;
    }
    EXPECT_FALSE(parseBool("y", false));
    EXPECT_TRUE(parseBool("y", true));
    EXPECT_TRUE(parseBoolLenient("YES"));
    EXPECT_TRUE(parseBoolLenient("1"));
    // Text is compared as a word, not read as a number, so "01" is not 1. Unknown text counts as
    // false without an exception.
    EXPECT_FALSE(parseBoolLenient("01"));
    EXPECT_FALSE(parseBoolLenient(""));
    EXPECT_EQ(decimalComma(), ",");
    EXPECT_EQ(decimalPoint(), ".");
}

}  // namespace
}  // namespace varo::util
