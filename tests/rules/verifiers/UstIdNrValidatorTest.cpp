#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/vat/GeburtsdatumValidatoren.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"
#include "rules/verifiers/vat/UstIdNrValidatorRegistry.h"

namespace talvekrules_42_0 {
namespace {

struct Fall {
    const char* code;
    const char* nummer;
    bool gueltig;
};

void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.code << " " << fall.nummer << (fall.gueltig ? " valid" : " invalid");
}

class LaenderregelTest : public testing::TestWithParam<Fall> {};

TEST_P(LaenderregelTest, AnswersItsRule) {
    const IUstIdNrValidator* validator =
        UstIdNrValidatorRegistry::getInstance().getValidator(GetParam().code);
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->isValid(GetParam().nummer), GetParam().gueltig);
}

// Weighted sums modulo 11.
INSTANTIATE_TEST_SUITE_P(
    Modulo11, LaenderregelTest,
    testing::Values(Fall{"DE", "123456788", true}, Fall{"DE", "100000008", true},
                    Fall{"DE", "023456789", false}, Fall{"DE", "023456780", false},
                    Fall{"DE", "12345678", false}, Fall{"HR", "00000000001", true},
                    Fall{"HR", "12345678903", true}, Fall{"HR", "12345678904", false},
                    Fall{"DK", "92327523", true}, Fall{"DK", "02327523", false},
                    Fall{"FI", "92815900", true}, Fall{"FI", "21590100", false},
                    Fall{"FI", "21590101", false}, Fall{"FI", "21590109", false},
                    Fall{"PL", "1234567890", false}, Fall{"PL", "1234567899", false},
                    Fall{"PT", "000000000", true}, Fall{"PT", "000000060", true},
                    Fall{"PT", "000000061", false}, Fall{"PT", "100000002", true},
                    Fall{"SI", "17777410", false}, Fall{"SI", "17777419", false},
                    Fall{"SI", "15877060", true}, Fall{"EL", "851978378", true},
                    Fall{"EL", "851978379", false}, Fall{"LT", "617409315", true},
                    Fall{"LT", "617409317", true}, Fall{"LT", "617409325", false},
                    Fall{"LT", "787789328719", true}, Fall{"LT", "787789328718", false},
                    Fall{"SK", "7348735570", true}, Fall{"SK", "7358735570", false},
                    Fall{"RO", "12340", true}, Fall{"RO", "0012340", true},
                    Fall{"RO", "00012340", true}, Fall{"RO", "1234", false},
                    Fall{"RO", "00000012340", false}, Fall{"RO", "12341", false}));

// Modulo 10, 37, 89 and 97.
INSTANTIATE_TEST_SUITE_P(
    Modulo10Bis97, LaenderregelTest,
    testing::Values(
        Fall{"AT", "U12345675", true}, Fall{"AT", "12345675", false},
        Fall{"AT", "u12345675", false}, Fall{"AT", "U12345676", false},
        Fall{"IT", "12345670017", true}, Fall{"IT", "12345671015", false},
        Fall{"IT", "12345671205", true}, Fall{"SE", "123456789701", true},
        Fall{"SE", "123456789702", false}, Fall{"SE", "12345678970+", false},
        Fall{"EE", "100000007", true}, Fall{"EE", "110000007", false},
        Fall{"EE", "200000007", false}, Fall{"HU", "12345676", true}, Fall{"HU", "12345677", false},
        Fall{"BE", "0123456749", true}, Fall{"BE", "2123456749", false},
        Fall{"BE", "0123456748", false}, Fall{"LU", "12345613", true},
        Fall{"LU", "12345600", false}, Fall{"MT", "10000125", true}, Fall{"MT", "10000034", false},
        Fall{"GB", "380401287", true}, Fall{"GB", "609161788", true},
        Fall{"GB", "380401287001", true}, Fall{"GB", "380401287000", false},
        Fall{"GB", "092583641", false}, Fall{"GB", "005551061", false}, Fall{"GB", "GD499", true},
        Fall{"GB", "HA500", true}, Fall{"GB", "GD500", false}, Fall{"GB", "HA499", false},
        Fall{"GB", "GD000", true}, Fall{"XI", "380401287", true}, Fall{"XI", "GD500", false}));

// Schemes with letters.
INSTANTIATE_TEST_SUITE_P(
    Buchstaben, LaenderregelTest,
    testing::Values(Fall{"FR", "32123456789", true}, Fall{"FR", "33123456789", false},
                    Fall{"FR", "9W123456789", true}, Fall{"FR", "F7123456789", true},
                    Fall{"FR", "NB123456789", true}, Fall{"FR", "I7123456789", false},
                    Fall{"FR", "9O123456789", false}, Fall{"IE", "9481099N", true},
                    Fall{"IE", "9481099M", false}, Fall{"IE", "1K15077S", true},
                    Fall{"IE", "8587098UH", true}, Fall{"IE", "8587098UW", false},
                    Fall{"IE", "1234567T", true}, Fall{"IE", "1234567S", false},
                    Fall{"ES", "A85522555", true}, Fall{"ES", "A7154194J", true},
                    Fall{"ES", "P0967146B", true},
                    Fall{"ES", "P0967146H", false},  // the entity sum 28 asks for 'B'
                    Fall{"ES", "12345678Z", true}, Fall{"ES", "X1234567L", true},
                    Fall{"ES", "Y1234567X", true}, Fall{"ES", "Z1234567R", true},
                    Fall{"ES", "P09671468", false}, Fall{"ES", "12345678A", false},
                    Fall{"CY", "10000000D", true}, Fall{"CY", "10000000E", false},
                    Fall{"CY", "12000000M", false}, Fall{"NL", "133566705B01", true},
                    Fall{"NL", "592630724B89", true}, Fall{"NL", "172204004H46", true},
                    Fall{"NL", "D8489311+B46", true}, Fall{"NL", "133566705B00", false},
                    Fall{"NL", "133566705B99", true}, Fall{"NL", "592630724B88", false}));

struct Pruefstelle {
    const char* code;
    const char* anfang;
    /// The check digits that complete the beginning to a valid number.
    const char* gueltigeZiffern;
};

void PrintTo(const Pruefstelle& fall, std::ostream* out) {
    *out << fall.code << " " << fall.anfang << "? valid for {" << fall.gueltigeZiffern << "}";
}

class PruefzifferTest : public testing::TestWithParam<Pruefstelle> {};

TEST_P(PruefzifferTest, OnlyTheseCheckDigitsComplete) {
    const IUstIdNrValidator* validator =
        UstIdNrValidatorRegistry::getInstance().getValidator(GetParam().code);
    ASSERT_NE(validator, nullptr);
    const std::string gueltige = GetParam().gueltigeZiffern;
    for (char z = '0'; z <= '9'; ++z) {
        const std::string nummer = GetParam().anfang + std::string(1, z);
        EXPECT_EQ(validator->isValid(nummer), gueltige.find(z) != std::string::npos) << nummer;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laender, PruefzifferTest,
    testing::Values(Pruefstelle{"DE", "02345678", ""},  // first digit 0
                    Pruefstelle{"FI", "2159010", ""},   // remainder 1
                    Pruefstelle{"FI", "9281590", "0"},  // remainder 0
                    Pruefstelle{"PL", "123456789", ""}, Pruefstelle{"SI", "1777741", ""},
                    Pruefstelle{"PT", "00000006", "0"},     // remainder 1
                    Pruefstelle{"CZ", "9609706", ""},       // legal entities never begin with 9
                    Pruefstelle{"BG", "61233066", "9"},     // first remainder 10
                    Pruefstelle{"SE", "12345678970", "1"},  // the suffix must read 1
                    Pruefstelle{"BE", "212345674", ""}));

int jahr2026() {
    return 2026;
}

class GeburtsdatumTest : public testing::TestWithParam<Fall> {};

TEST_P(GeburtsdatumTest, AnswersItsRule) {
    const BulgarienValidator bulgarien(jahr2026);
    const LettlandValidator lettland(jahr2026);
    const TschechienValidator tschechien(jahr2026);
    const std::map<std::string, const IUstIdNrValidator*> validatoren = {
        {"BG", &bulgarien}, {"LV", &lettland}, {"CZ", &tschechien}};
    EXPECT_EQ(validatoren.at(GetParam().code)->isValid(GetParam().nummer), GetParam().gueltig);
}

// Schemes with birth dates, read in the year 2026.
INSTANTIATE_TEST_SUITE_P(
    Jahr2026, GeburtsdatumTest,
    testing::Values(Fall{"BG", "123456786", true}, Fall{"BG", "612330669", true},
                    Fall{"BG", "612330660", false}, Fall{"BG", "7501010010", true},
                    Fall{"BG", "7541010019", true}, Fall{"BG", "7521010014", true},
                    Fall{"BG", "0002290017", true}, Fall{"BG", "9931212652", true},
                    Fall{"LV", "45920690313", true}, Fall{"LV", "01017512345", true},
                    Fall{"LV", "29020012345", true}, Fall{"LV", "31027512345", false},
                    Fall{"LV", "29020112345", false}, Fall{"CZ", "56097069", true},
                    Fall{"CZ", "96097069", false}, Fall{"CZ", "520229123", true},
                    Fall{"CZ", "530229123", false}, Fall{"CZ", "545229123", false},
                    Fall{"CZ", "521301123", false}, Fall{"CZ", "526301123", false},
                    Fall{"CZ", "672014748", true}, Fall{"CZ", "8551195620", true},
                    Fall{"CZ", "0806020127", true}));

TEST(TschechienValidatorTest, RefusesBirthYearsStillToCome) {
    const TschechienValidator validator(jahr2026);
    for (const char* gueltig : {"2001010253", "2601012931", "5401018942"}) {
        EXPECT_TRUE(validator.isValid(gueltig)) << gueltig;
    }
    for (const char* zukuenftig : {"2701011247", "5301015016"}) {
        EXPECT_FALSE(validator.isValid(zukuenftig)) << zukuenftig;
    }
}

TEST(TschechienValidatorTest, TheSameNumbersInALaterYear) {
    const TschechienValidator validator([] { return 2099; });
    EXPECT_TRUE(validator.isValid("2701011247"));
    EXPECT_TRUE(validator.isValid("5301015016"));
}

TEST(UstIdNrDatumTest, TwoDigitYearsAgainstTheGivenYear) {
    EXPECT_TRUE(matchesDatePattern("yyMMdd", "000229", 2026));
    EXPECT_TRUE(matchesDatePattern("ddMMyy", "290200", 2000));
    EXPECT_FALSE(matchesDatePattern("ddMMyy", "290200", 1999));  // 1900 is no leap year
    EXPECT_TRUE(matchesDatePattern("yyMMdd", "991231", 2026));
    EXPECT_FALSE(matchesDatePattern("yyMMdd", "010229", 2026));
    EXPECT_FALSE(matchesDatePattern("yyMMdd", "001329", 2026));
    EXPECT_FALSE(matchesDatePattern("yyMMdd", "0002x9", 2026));
    EXPECT_FALSE(matchesDatePattern("yyMMdd", "-10229", 2026));
    EXPECT_FALSE(matchesDatePattern("yyMMdd", "00022", 2026));
    EXPECT_TRUE(matchesDatePattern("yyMMdd", "00+229", 2026));  // signs read as the integers do
}

TEST(BulgarienValidatorTest, TwentyNinthFebruaryOfANonLeapYearFailsThePersonalForm) {
    const BulgarienValidator validator(jahr2026);
    // 2001 is no leap year, so only the other forms decide: they accept 1 and 9.
    for (int pruefziffer = 0; pruefziffer <= 9; ++pruefziffer) {
        const std::string nummer = "010229001" + std::to_string(pruefziffer);
        EXPECT_EQ(validator.isValid(nummer), pruefziffer == 1 || pruefziffer == 9) << nummer;
    }
}

TEST(UstIdNrValidatorRegistryTest, FindsExactlyTheRegisteredCodes) {
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    EXPECT_EQ(&registry, &UstIdNrValidatorRegistry::getInstance());
    const std::vector<std::string> codes = {
        "AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV", "LT",
        "LU", "MT", "NL", "XI", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    for (const auto& code : codes) {
        const IUstIdNrValidator* validator = registry.getValidator(code);
        ASSERT_NE(validator, nullptr) << code;
        EXPECT_EQ(validator->getCountryCode(), code);
        EXPECT_FALSE(validator->isValid("")) << code;
        EXPECT_FALSE(validator->isValid("abcdefghijkl")) << code;
    }
    EXPECT_NE(registry.getValidator("GB"), registry.getValidator("XI"));
    for (const char* unbekannt : {"GR", "el", "", "D", "DEU", " DE"}) {
        EXPECT_EQ(registry.getValidator(unbekannt), nullptr) << unbekannt;
    }
}

TEST(UstIdNrArithmetikTest, SharedOperations) {
    EXPECT_TRUE(toDigitList("12a4").empty());
    EXPECT_TRUE(toDigitList("").empty());
    EXPECT_EQ(toDigitList("0042"), (Ziffern{0, 0, 4, 2}));
    EXPECT_EQ(doubledDigitSum(7), 5);
    EXPECT_EQ(doubledDigitSum(9), 9);
    EXPECT_EQ(digitStringModulo("123", 97), 26);
    EXPECT_EQ(digitStringModulo(std::string(30, '9'), 97), 84);
    EXPECT_EQ(digitStringModulo("", 97), 0);
    EXPECT_EQ(leseInt("+5"), 5);
    EXPECT_EQ(leseInt("-5"), -5);
    EXPECT_EQ(leseInt(" 5"), std::nullopt);
    EXPECT_EQ(leseInt("5 "), std::nullopt);
    EXPECT_EQ(leseInt(""), std::nullopt);
    EXPECT_EQ(leseInt("99999999999"), std::nullopt);
    EXPECT_EQ(leseInt64("99999999999", 0, 10), 99999999999LL);
    EXPECT_EQ(leseInt("1234", 2, 5), std::nullopt);
    EXPECT_THROW(weightedSum({1, 2}, {1, 2, 3}), std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
