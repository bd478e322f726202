#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/api/formats/ZahlParameter.h"
#include "rules/evaluation/values/ZABRationalNumber.h"
#include "rules/evaluation/values/ZABString.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"

namespace talvekrules_42_0 {
namespace {

struct Flags {
    bool undetermined = false;
    bool larger = false;
    bool smaller = false;
    bool empty = false;
};

ZABRationalNumber zahl(int wert, Flags f = {}) {
    return ZABRationalNumber(wert, f.undetermined, f.larger, f.smaller, f.empty);
}

void erwarte(const ZABRationalNumber& ist, const RationalNumber& wert, Flags f) {
    EXPECT_FALSE(ist.isUngueltig());
    EXPECT_TRUE(ist.getWert() == wert) << ist.getWert().toString();
    EXPECT_EQ(ist.isUndetermined(), f.undetermined);
    EXPECT_EQ(ist.mayBeLarger(), f.larger);
    EXPECT_EQ(ist.mayBeSmaller(), f.smaller);
    EXPECT_EQ(ist.hasValue(), !f.empty);
}

TEST(ZABRationalNumberTest, ConstantsHoldTheirValuesAndFlags) {
    erwarte(ZABRationalNumber::EMPTY, 0, {false, true, true, true});
    erwarte(ZABRationalNumber::UNDETERMINED, 0, {true, false, false, false});
    EXPECT_TRUE(ZABRationalNumber::INVALID.isUngueltig());
    EXPECT_FALSE(ZABRationalNumber::INVALID.isUncertain());
    EXPECT_TRUE(ZABRationalNumber::EMPTY.isUncertain());
}

TEST(ZABRationalNumberTest, ArithmeticCarriesTheBounds) {
    erwarte(zahl(5, {.larger = true}) - zahl(3, {.smaller = true}), 2, {.larger = true});
    erwarte(zahl(5, {.larger = true}) + zahl(3, {.smaller = true}), 8,
            {.larger = true, .smaller = true});
    // A negative factor turns the other factor's bound around.
    erwarte(zahl(4, {.larger = true}) * zahl(-1), -4, {.smaller = true});
    erwarte(zahl(2) * zahl(3, {.smaller = true}), 6, {.smaller = true});
    erwarte(zahl(0) * zahl(3, {.larger = true}), 0, {});
    // The reciprocal of -2 that may be larger may also be smaller.
    erwarte(zahl(6) / zahl(-2, {.larger = true}), -3, {.larger = true, .smaller = true});
    erwarte(zahl(1, {.empty = true}) + zahl(2, {.empty = true}), 3, {.empty = true});
    erwarte(zahl(1, {.empty = true}) + zahl(2), 3, {});
    erwarte(zahl(1, {.undetermined = true}) * zahl(2), 2, {.undetermined = true});
}

TEST(ZABRationalNumberTest, InvalidOperandsWinOverEveryFlag) {
    const ZABRationalNumber faelle[] = {
        ZABRationalNumber::INVALID + ZABRationalNumber::UNDETERMINED,
        ZABRationalNumber::UNDETERMINED - ZABRationalNumber::INVALID,
        zahl(4) / zahl(0),
        zahl(4) / ZABRationalNumber::EMPTY,
        ZABRationalNumber::INVALID * zahl(1),
        ZABRationalNumber::INVALID.abs(),
        ZABRationalNumber::INVALID.runde(2),
        zahl(1).max(ZABRationalNumber::INVALID),
    };
    for (const auto& ergebnis : faelle) {
        EXPECT_TRUE(ergebnis.isUngueltig());
        EXPECT_FALSE(ergebnis.isUndetermined());
    }
    EXPECT_FALSE(ZABRationalNumber::INVALID == ZABRationalNumber::INVALID);
    EXPECT_FALSE(ZABRationalNumber::INVALID != zahl(0));
    EXPECT_THROW(ZABRationalNumber::INVALID.toInteger(), DivisionByZero);
}

TEST(ZABRationalNumberTest, SingleOperandOperations) {
    erwarte(zahl(0, {.larger = true}).abs(), 0, {.larger = true});
    erwarte(zahl(-3, {.larger = true}).abs(), 3, {.larger = true, .smaller = true});
    erwarte(zahl(3, {.smaller = true}).abs(), 3, {.larger = true, .smaller = true});
    erwarte(ZABRationalNumber::EMPTY.runde(2), 0, {false, true, true, false});
    erwarte(ZABRationalNumber("2,565").runde(2), RationalNumber(257, 100), {});
    erwarte(ZABRationalNumber("2,565").abrunden(2), RationalNumber(256, 100), {});
    erwarte(ZABRationalNumber("-2,561").aufrunden(2), RationalNumber(-256, 100), {});
    EXPECT_THROW(zahl(1).runde(-1), std::runtime_error);
    EXPECT_EQ(ZABRationalNumber("-7,9").toInteger(), -7);
}

TEST(ZABRationalNumberTest, MaxAndMinPickTheSecondOperandOnTies) {
    erwarte(zahl(2, {.larger = true}).max(zahl(2, {.smaller = true})), 2,
            {.larger = true, .smaller = true});
    erwarte(zahl(2, {.smaller = true}).max(zahl(2)), 2, {});
    erwarte(zahl(5, {.smaller = true}).max(zahl(2, {.larger = true})), 5,
            {.larger = true, .smaller = true});
    erwarte(zahl(2, {.larger = true}).min(zahl(2)), 2, {});
    erwarte(zahl(1, {.larger = true, .empty = true}).min(zahl(9, {.smaller = true})), 1,
            {.larger = true, .smaller = true});
}

ZahlParameter zahlParameter(bool vorzeichen) {
    ZahlParameter p{};
    p.Vorzeichen = vorzeichen ? 1 : 0;
    p.NullErlaubt = 1;
    p.Vorkommastellen = -1;
    p.Nachkommastellen = -1;
    p.MaxNachkommastellen = -1;
    p.MinLaenge = -1;
    p.MaxLaenge = -1;
    p.MinWert = "";
    p.MaxWert = "";
    return p;
}

TEST(ZABRationalNumberTest, ConvertsRuleTexts) {
    const FormatDefinitionZahl ohneVorzeichen(zahlParameter(false));
    const FormatDefinitionZahl mitVorzeichen(zahlParameter(true));
    erwarte(ZABRationalNumber(ZABString("12,5", false, false), &ohneVorzeichen),
            RationalNumber(25, 2), {});
    erwarte(ZABRationalNumber(ZABString("", false, false), nullptr), 0, {.empty = true});
    erwarte(ZABRationalNumber(ZABString::UNCERTAIN, &ohneVorzeichen), 0,
            {.larger = true, .empty = true});
    erwarte(ZABRationalNumber(ZABString::UNCERTAIN, &mitVorzeichen), 0,
            {.larger = true, .smaller = true, .empty = true});
    erwarte(ZABRationalNumber(ZABString::UNCERTAIN, nullptr), 0,
            {.larger = true, .smaller = true, .empty = true});
    // An uncertain text keeps no number of its own.
    erwarte(ZABRationalNumber(ZABString("7", true, false), nullptr), 0,
            {.larger = true, .smaller = true});
    erwarte(ZABRationalNumber(ZABString::UNDETERMINED, &ohneVorzeichen), 0,
            {.undetermined = true, .empty = true});
}

}  // namespace
}  // namespace talvekrules_42_0
