/*
 * Tests verification and conversion of 13-digit tax numbers against definition data that supplies
 * offices, layouts, factors and the check digit procedure of each Land. Each test owns its copy of
 * that data and may damage it to provoke a failure, while the verifier is shared. The check digit
 * procedures are also called directly with simple factors. The related verifiers for federal tax
 * numbers, office numbers and Land codes run against the same kind of data.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules/verifiers/steuernummer/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/steuernummer/BundessteuernummerVerifier.h"
#include "rules/verifiers/steuernummer/LaenderkuerzelVerifier.h"
#include "rules/verifiers/steuernummer/Pruefziffernverfahren.h"
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"
#include "support/verifiers/BeispielDefdaten.h"
#include "support/verifiers/VerifierFall.h"

namespace talvekrules_42_0 {
namespace {

constexpr const char* STNR_TEXT =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

class SteuernummerTest : public testing::Test {
protected:
    const SteuernummerVerifier& verifier = *SteuernummerVerifier::getInstance();
    beispiel::DefdatenSteuernummer defdaten;
};

using StnrFall = beispiel::VerifierFall;

class SteuernummerFallTest : public SteuernummerTest,
                             public testing::WithParamInterface<StnrFall> {};

TEST_P(SteuernummerFallTest, AnswersItsErrorId) {
    EXPECT_EQ(verifier.verify(GetParam().wert, &defdaten), GetParam().fehler) << GetParam().wert;
}

// The internal form is four office digits, a fixed 0, seven digits for district and serial number,
// and the check digit. These seven split 3+4, or 4+3 for 51. The ids separate the causes: 1001
// form, 1002 unknown office, 1003 and 1004 a district that is not allowed, 1005 check digit. With
// district 000 both endings, 6 and 0, give 1003, so the check digit plays no part there.
INSTANTIATE_TEST_SUITE_P(
    Beispieldaten, SteuernummerFallTest,
    testing::Values(
        StnrFall{"2801012345676", 0},                                   // 2er-Verfahren
        StnrFall{"2801012345675", 1005}, StnrFall{"9201012345683", 0},  // 11er-Verfahren
        StnrFall{"9201012340050", 0},                                   // remainder 0 wants 0
        StnrFall{"9201012340051", 1005},
        StnrFall{"5101012341244", 0},  // 11er-Verfahren-NRW, 4+3 layout
        StnrFall{"5101012341243", 1005},
        StnrFall{"1121012345671", 0},  // modifiziertes 11er-Verfahren
        StnrFall{"1121012345672", 1005}, StnrFall{"9216099912345", 1004},  // district 999 barred
        StnrFall{"2802012345676", 1002},                                   // office unknown
        StnrFall{"2801000000006", 1003}, StnrFall{"2801000000000", 1003},
        StnrFall{"2801112345676", 1001}, StnrFall{"280101234567", 1001}, StnrFall{"", 1001},
        StnrFall{"28010123456760", 1001}, StnrFall{"28O1012345676", 1001}));

TEST_F(SteuernummerTest, RemaindersWithoutACheckDigit) {
    // 92 01 0 004 0100: the weighted sum leaves 1 ("11er-Verfahren"); 51 01 0 0004 010: it leaves
    // 10 ("11er-Verfahren-NRW"). No check digit makes either valid.
    for (char z = '0'; z <= '9'; ++z) {
        EXPECT_EQ(verifier.verify(std::string("920100040100") + z, &defdaten), 1005) << z;
        EXPECT_EQ(verifier.verify(std::string("510100040100") + z, &defdaten), 1005) << z;
    }
}

TEST_F(SteuernummerTest, WithoutDefinitionDataOnlyTheFormCounts) {
    // Office 2802 is not in the definition data and gives 1002 when that data is passed.
    EXPECT_EQ(verifier.verify("2802012345670", nullptr), 0);
    EXPECT_EQ(verifier.verify("2801112345676", nullptr), 1001);
    EXPECT_EQ(verifier.getFehlertext("2801112345676", nullptr), STNR_TEXT);
    // A valid number gives an empty text.
    EXPECT_EQ(verifier.getFehlertext("2801012345676", &defdaten), "");
}

TEST_F(SteuernummerTest, UnknownProcedureNameFails) {
    // Procedure names are compared exactly, so the lower-case 'v' is enough to match none. The
    // otherwise valid number is then refused with 1005 rather than an exception.
    defdaten.verfahren.at(28).bezeichnung = "11er-verfahren";
    EXPECT_EQ(verifier.verify("2801012345676", &defdaten), 1005);
}

TEST_F(SteuernummerTest, FaultyDefinitionDataThrows) {
    // One factor is needed for each of the 12 digits before the check digit; now there are 11.
    defdaten.verfahren.at(28).faktoren.pop_back();
    EXPECT_THROW(
        {
            try {
                verifier.verify("2801012345676", &defdaten);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(),
                             "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat "
                             "nicht die erwartete Laenge 12.");
                // Throwing again lets EXPECT_THROW see the type after the inner handler has
                // compared the text.
                throw;
            }
        },
        std::runtime_error);

    // The changes add up within this test. The factor list is still too short here, yet the
    // pattern is what gets reported, so negative patterns are evaluated before the check digit.
    defdaten.negativmuster[28] = {{"28(", "kaputt"}};
    try {
        verifier.verify("2801012345676", &defdaten);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Das Negativmuster \"28(\" hat eine ungueltige Syntax.");
    }

    defdaten.laender.at(28).b = 5;  // 5 + 4 digits do not fit
    EXPECT_THROW(verifier.verify("2801012345676", &defdaten), std::runtime_error);
}

struct Darstellung {
    const char* intern;
    const char* oberflaeche;
};

void PrintTo(const Darstellung& fall, std::ostream* out) {
    *out << '"' << fall.intern << "\" <-> \"" << fall.oberflaeche << '"';
}

class SteuernummerDarstellungTest : public SteuernummerTest,
                                    public testing::WithParamInterface<Darstellung> {};

TEST_P(SteuernummerDarstellungTest, ConvertsBothWays) {
    EXPECT_EQ(verifier.convertToOberflaeche(GetParam().intern, &defdaten),
              (IFeldtypVordefiniert::Konvertierung{GetParam().oberflaeche, ""}));
    EXPECT_EQ(verifier.convertToIntern(GetParam().oberflaeche, &defdaten),
              (IFeldtypVordefiniert::Konvertierung{GetParam().intern, ""}));
}

// The number after '@' is not simply put in front. "01/123/45676@28" becomes 28, 01, 0, 123,
// 45676, but "201/123/45683@92" becomes 9201 and so on: the display form already carries the 2, so
// only the 9 is added. Land 51 works in the same way. Land 11 groups with spaces instead of
// slashes.
INSTANTIATE_TEST_SUITE_P(Laender, SteuernummerDarstellungTest,
                         testing::Values(Darstellung{"2801012345676", "01/123/45676@28"},
                                         Darstellung{"9201012345683", "201/123/45683@92"},
                                         Darstellung{"5101012341244", "101/1234/1244@51"},
                                         Darstellung{"1121012345671", "21 123 45671@11"}));

TEST_F(SteuernummerTest, RefusedDisplayValuesComeBackWithTheMessage) {
    // The suffix has to be exactly two digits, so "@028" and "@+8" are refused although they could
    // be read as numbers. Separators have to be those of the Land's display pattern: hyphens fail
    // for 28.
    for (const char* wert :
         {"01/123/45676@028", "01/123/45676@", "01/123/45676", "", "01-123-45676@28",
          "01/123/45676@2x", "01/123/4567@28", "@28", "01/123/45676@+8"}) {
        EXPECT_EQ(verifier.convertToIntern(wert, &defdaten),
                  (IFeldtypVordefiniert::Konvertierung{wert, STNR_TEXT}))
            << wert;
    }
    // Only valid numbers are converted; a wrong check digit returns the input with this message.
    EXPECT_EQ(verifier.convertToOberflaeche("2801012345675", &defdaten),
              (IFeldtypVordefiniert::Konvertierung{"2801012345675",
                                                   "Konvertiere nur gültige Steuernummmern."}));
    // Both conversions need the definition data and throw without it, unlike verify.
    EXPECT_THROW(verifier.convertToIntern("01/123/45676@28", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertToOberflaeche("2801012345676", nullptr), std::runtime_error);
}

TEST_F(SteuernummerTest, DisplayPatternIsCompiledOnce) {
    const auto& land = *defdaten.getDefdatenBundesland(28);
    // Equal addresses show that both calls return one stored object, not a pattern compiled anew.
    EXPECT_EQ(&verifier.getOberflaechenRegex(land), &verifier.getOberflaechenRegex(land));
}

TEST(PruefziffernverfahrenTest, ProceduresReadLikeTheirRules) {
    // Twelve factors of 1 reduce the weighted sum to a plain digit sum. The check digit is passed
    // as an argument, so the trailing 0 of the value does not count.
    const std::vector<int> einsen(12, 1);
    // Digit sum 1+2+...+9+0+1+2 = 48: 48 mod 11 = 4.
    const std::string wert = "1234567890120";
    // The remainder 4 calls for 11 - 4 = 7 here, while the next procedure uses the 4 directly.
    EXPECT_TRUE(pruefziffer11er(wert, 7, einsen));
    EXPECT_TRUE(SteuernummerVerifier::pruefziffer11erNRW(wert, 4, einsen));
    EXPECT_TRUE(SteuernummerVerifier::pruefzifferModifiziert11er(wert, 2, einsen));
    // With summands of 0 the sum stays at 48, and 2 fills it up to the next multiple of ten.
    // Adding 1 to each digit changes the sum, so 2 no longer fits.
    EXPECT_TRUE(pruefziffer2er(wert, 2, einsen, std::vector<int>(12, 0)));
    EXPECT_FALSE(pruefziffer2er(wert, 2, einsen, std::vector<int>(12, 1)));
    // Like the factors, the summands must number exactly 12.
    EXPECT_THROW(pruefziffer2er(wert, 2, einsen, std::vector<int>(13, 0)), std::runtime_error);
    // The first digit becomes 1 - 5 = -4, and a negative intermediate value is refused as a domain
    // error.
    EXPECT_THROW(pruefziffer2er(wert, 2, einsen, std::vector<int>(12, -5)), std::domain_error);
}

// Whatever the cause, a refusal gives 301; even a number that is valid as an ordinary tax number
// for 28 is refused. Without definition data nothing is checked, not even the form.
TEST(BundessteuernummerTest, UsesTheCoreWithTheFederalPattern) {
    const auto& verifier = *BundessteuernummerVerifier::getInstance();
    beispiel::DefdatenSteuernummer defdaten;
    EXPECT_EQ(verifier.verify("9116000123451", &defdaten), 0);
    EXPECT_EQ(verifier.verify("9116000123450", &defdaten), 301);
    EXPECT_EQ(verifier.verify("2801012345676", &defdaten), 301);
    EXPECT_EQ(verifier.verify("9116000000001", &defdaten), 301);
    EXPECT_EQ(verifier.verify("anything", nullptr), 0);
    EXPECT_EQ(verifier.convertToIntern("x", &defdaten),
              (IFeldtypVordefiniert::Konvertierung{"x", ""}));
}

// Anything but four characters gives 201, and four digits that name no known office give 202.
// Without definition data even an empty value passes.
TEST(BundesfinanzamtsnummerTest, KnownFourDigitOffices) {
    const auto& verifier = *BundesfinanzamtsnummerVerifier::getInstance();
    beispiel::DefdatenSteuernummer defdaten;
    EXPECT_EQ(verifier.verify("2801", &defdaten), 0);
    EXPECT_EQ(verifier.verify("2802", &defdaten), 202);
    EXPECT_EQ(verifier.verify("280", &defdaten), 201);
    EXPECT_EQ(verifier.verify("", &defdaten), 201);
    EXPECT_EQ(verifier.verify("28011", &defdaten), 201);
    EXPECT_EQ(verifier.verify("", nullptr), 0);
}

// Codes are compared case-sensitively with the definition data; without that data any code is
// accepted.
TEST(LaenderkuerzelTest, AsTheDefinitionDataAccepts) {
    const auto& verifier = *LaenderkuerzelVerifier::getInstance();
    beispiel::DefdatenSteuernummer defdaten;
    EXPECT_EQ(verifier.verify("BY", &defdaten), 0);
    EXPECT_EQ(verifier.verify("by", &defdaten), 801);
    EXPECT_EQ(verifier.verify("", &defdaten), 801);
    EXPECT_EQ(verifier.verify("XX", nullptr), 0);
}

}  // namespace
}  // namespace talvekrules_42_0
