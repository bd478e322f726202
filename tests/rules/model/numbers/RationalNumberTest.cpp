/*
 * Pins down the behaviour of RationalNumber with hand-picked values: arithmetic, comparison,
 * parsing, rounding and the text form. Most checks go through toString, which shows the stored
 * fraction or the fixed text for an invalid value. Overflow and division by zero yield an invalid
 * value that later operations carry along, while toInteger on such a value and negative decimal
 * counts throw. The tables pair an input with its expected text and are run in a loop that names
 * the failing case.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0 {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Builds the fraction with the division operator instead of the two-argument constructor.
RationalNumber bruch(long long zaehler, long long nenner) {
    return RationalNumber(zaehler) / RationalNumber(nenner);
}

TEST(RationalNumberTest, InvalidValueComparesFalseEverywhere) {
    const RationalNumber ungueltig(1, 0);
    EXPECT_TRUE(ungueltig.isWertUngueltig());
    // An invalid value behaves like a floating-point NaN: both == and != are false, even against
    // itself, so !(a == b) does not imply a != b.
    EXPECT_FALSE(ungueltig == ungueltig);
    EXPECT_FALSE(ungueltig != ungueltig);
    EXPECT_FALSE(ungueltig <= RationalNumber(1));
    EXPECT_FALSE(ungueltig >= RationalNumber(1));
    EXPECT_FALSE(RationalNumber(1) < ungueltig);
    EXPECT_TRUE((ungueltig + 1).isWertUngueltig());
    EXPECT_EQ(ungueltig.toString(), "Ungueltiger Wert");
    EXPECT_EQ(ungueltig.toString(2, 0), "Ungueltiger Wert");
}

TEST(RationalNumberTest, ArithmeticFromTheRules) {
    EXPECT_EQ(RationalNumber(2, -4).toString(), "-1/2");
    EXPECT_EQ((RationalNumber(1, 3) + RationalNumber(1, 6)).toString(), "1/2");
    EXPECT_TRUE(RationalNumber(1, 3) * 3 == 1);
    EXPECT_TRUE((RationalNumber(1, 2) / 0).isWertUngueltig());
    const RationalNumber zweiHoch62(std::int64_t{1} << 62);
    EXPECT_TRUE((zweiHoch62 * 4).isWertUngueltig());
    // Multiplied directly, the numerators would give 3 * 2^62, which exceeds 64 signed bits. The
    // result 1 is reached only if common factors are cancelled before multiplying.
    EXPECT_EQ(((zweiHoch62 / 3) * (RationalNumber(3) / zweiHoch62)).toString(), "1");
    EXPECT_TRUE((RationalNumber(kMax) + 1).isWertUngueltig());
    EXPECT_EQ(RationalNumber(-3, 4).getKehrwert().toString(), "-4/3");
    EXPECT_TRUE(RationalNumber(0).getKehrwert().isWertUngueltig());
    // The conversion truncates towards zero: -3.5 becomes -3, not -4.
    EXPECT_EQ(RationalNumber(-7, 2).toInteger(), -3);
    EXPECT_TRUE(RationalNumber(1, 3) < RationalNumber(1, 2));
    EXPECT_TRUE(RationalNumber(2, 4) == RationalNumber(1, 2));
}

TEST(RationalNumberTest, ExtremesBecomeInvalidInsteadOfWrapping) {
    EXPECT_TRUE((-RationalNumber(kMin)).isWertUngueltig());
    EXPECT_TRUE(RationalNumber(kMin).abs().isWertUngueltig());
    EXPECT_TRUE(RationalNumber(kMin).getKehrwert().isWertUngueltig());
    EXPECT_EQ((-RationalNumber(kMin + 1)).toString(), "9223372036854775807");
    // The sign belongs in the numerator, so the denominator would have to be 2^63, one more than
    // kMax.
    EXPECT_TRUE((RationalNumber(1) / RationalNumber(kMin)).isWertUngueltig());
    EXPECT_TRUE(RationalNumber(std::numeric_limits<unsigned long>::max()).isWertUngueltig());
    // One decimal place scales by 10, which kMax cannot take.
    EXPECT_TRUE(RationalNumber(kMax).runde(1, 0).isWertUngueltig());
    EXPECT_TRUE(RationalNumber(1).runde(19, 0).isWertUngueltig());
    EXPECT_EQ(RationalNumber(1).toString(19, 0), "Ungueltiger Wert");
    // With 18 places the scale 10^18 still fits; 19 places fail above even for the value 1.
    EXPECT_EQ(RationalNumber(1, 3).toString(18, 0), "0,333333333333333333");
}

TEST(RationalNumberTest, ToIntegerOfInvalidValueThrowsWithState) {
    try {
        RationalNumber(1, 0).toInteger();
        FAIL() << "DivisionByZero expected";
    } catch (const DivisionByZero& fehler) {
        // The whole message is compared, so the field names, their order and the stored state 1/0
        // are part of the expected behaviour.
        EXPECT_STREQ(fehler.what(),
                     "In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
}

struct TextFall {
    std::string text;
    std::string bruch;
};

TEST(RationalNumberTest, ParsesDecimalTexts) {
    // Comma and dot both start the decimals, and a later separator is skipped: "1.234,5" is read
    // as 12345/10000, or 2469/2000. A trailing minus also negates, and text without digits gives
    // 0. Nineteen decimals fail because the denominator 10^19 does not fit, whereas eighteen still
    // work.
    const TextFall faelle[] = {
        {"12,50", "25/2"},
        {"-0.5", "-1/2"},
        {"1.234,5", "2469/2000"},
        {"5-", "-5"},
        {"abc", "0"},
        {"0,00", "0/100"},  // a zero keeps its denominator
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "Ungueltiger Wert"},
        {"123456789012345678901234567890", "Ungueltiger Wert"},
        {"0,0000000000000000001", "Ungueltiger Wert"},
        {"0,000000000000000001", "1/1000000000000000000"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(RationalNumber(fall.text).toString(), fall.bruch) << fall.text;
    }
}

struct RundungsFall {
    std::string wert;
    int kommastellen;
    int modus;
    std::string text;
};

TEST(RationalNumberTest, RoundsAndWritesFixedPoint) {
    // The pairs around -2,345 and 2,341 separate the modes: 1 goes up (-2,34 and 2,35), 2 goes
    // down (-2,35 and 2,34), and 0 rounds halves away from zero, as 2,5 and -2,5 show. A value
    // that is already exact, like -7, stays unchanged in mode 1.
    const RundungsFall faelle[] = {
        {"12,5", 2, 0, "12,50"},   {"-2,345", 2, 0, "-2,35"}, {"-2,345", 2, 1, "-2,34"},
        {"-2,345", 2, 2, "-2,35"}, {"2,341", 2, 1, "2,35"},   {"2,341", 2, 2, "2,34"},
        {"-0,001", 2, 0, "0,00"},  {"2,5", 0, 0, "3"},        {"-2,5", 0, 0, "-3"},
        {"2,4999", 0, 0, "2"},     {"0", 3, 0, "0,000"},      {"-7", 0, 1, "-7"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(RationalNumber(fall.wert).toString(fall.kommastellen, fall.modus), fall.text)
            << fall.wert << " " << fall.kommastellen << " " << fall.modus;
    }
    // Both methods must refuse a negative count with the same message, differing only in the
    // method name.
    for (const std::string methode : {"runde", "toString"}) {
        try {
            methode == "runde" ? RationalNumber(1).runde(-1, 0).toString()
                               : RationalNumber(1).toString(-1, 0);
            // Reached only if no exception came; FAIL records the failure and returns from the
            // test, so it does not end up in the handler below.
            FAIL() << methode << " must refuse negative decimals";
        } catch (const std::runtime_error& fehler) {
            EXPECT_EQ(fehler.what(), "Fehlerhafter Aufruf: die Methode RationalNumber::" + methode +
                                         " darf nicht mit einem negativen Wert fuer "
                                         "'kommastellen' aufgerufen werden.");
        }
    }
    EXPECT_EQ(bruch(5, 2).runde(0, 0).toString(), "3");
}

}  // namespace
}  // namespace talvekrules_42_0
