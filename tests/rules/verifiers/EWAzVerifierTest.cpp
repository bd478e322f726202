/*
 * Tests verification of property tax reference numbers and their conversion between an internal
 * digit string and a display form ending in '@' and a Land code. The fixtures join the shared
 * verifier with definition data, which the calls require. Tables drive the error ids and the
 * conversions, and single tests cover separators, refused input and the underlying office tables.
 * Among the ids, 1601 means a wrong form, 1602 an unknown office and 1603 a wrong check digit.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules/verifiers/ewaz/EWAzTabellen.h"
#include "rules/verifiers/ewaz/EWAzVerifier.h"
#include "support/verifiers/BeispielDefdaten.h"
#include "support/verifiers/VerifierFall.h"

namespace talvekrules_42_0 {
namespace {

constexpr const char* EWAZ_TEXT = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";

class EWAzTest : public testing::Test {
protected:
    const EWAzVerifier& verifier = *EWAzVerifier::getInstance();
    // GoogleTest builds a new fixture object for each test, so a test may alter this data without
    // affecting others, although the verifier itself is shared.
    beispiel::DefdatenSteuernummer defdaten;
};

using EWAzFall = beispiel::VerifierFall;

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from EWAzTest.
class EWAzFallTest : public EWAzTest, public testing::WithParamInterface<EWAzFall> {};

TEST_P(EWAzFallTest, AnswersItsErrorId) {
    EXPECT_EQ(verifier.verify(GetParam().wert, &defdaten), GetParam().fehler) << GetParam().wert;
}

// Several accepted values are paired with the same number ending in another digit, which gives
// 1603. The two refused SH values differ from the accepted one in the three digits after the
// fifth: 123 passes, while 000 and 899 count as a wrong form, 1601.
INSTANTIATE_TEST_SUITE_P(
    Laender, EWAzFallTest,
    testing::Values(EWAzFall{"2801412345678901236", 0},  // BW, digit sums
                    EWAzFall{"2801412345678901235", 1603},
                    EWAzFall{"9102412345678901233", 0},  // BY, weighted sum
                    EWAzFall{"9201498765432109871", 0}, EWAzFall{"9201498765432109872", 1603},
                    EWAzFall{"2313412345678901231", 0},  // NI
                    EWAzFall{"2601412345678901236", 0},  // HE
                    EWAzFall{"4151412345678901230", 0},  // TH
                    EWAzFall{"510151231234567", 0},      // NW
                    EWAzFall{"513359931234560", 0}, EWAzFall{"510151231234566", 1603},
                    EWAzFall{"1121012345671", 0},  // BE, checked as a tax number
                    EWAzFall{"1121012345672", 1603},
                    EWAzFall{"2171012345677", 0},  // SH, a tax number too
                    EWAzFall{"2171000045677", 1601}, EWAzFall{"2171089945677", 1601}));

// A value needs the exact length for its Land, and a leading space is not trimmed. Offices come
// from a set per Land prefix, so a prefix without a set gives 1602, the same as an unlisted
// office.
INSTANTIATE_TEST_SUITE_P(
    Fehler, EWAzFallTest,
    testing::Values(EWAzFall{"510151232234567", 1601},      // NW: ninth character 2
                    EWAzFall{"510141231234567", 1606},      // NW with the code digit 4
                    EWAzFall{"2802412345678901236", 1602},  // office outside the set of 28
                    EWAzFall{"9302412345678901233", 1602},  // prefix 93 has no set
                    EWAzFall{"540151231234567", 1602},      // prefix 54 has no set
                    EWAzFall{"280141234567890123", 1601},   // one digit short
                    EWAzFall{"28014123456789012366", 1601}, EWAzFall{"2801312345678901236", 1601},
                    EWAzFall{"1221012345671", 1601},  // Land 12 is not in the table
                    EWAzFall{"", 1601}, EWAzFall{"X801412345678901236", 1601},
                    EWAzFall{" 9102412345678901233", 1601}));

// This is stricter than the tax number verifier, which still judges the form when it gets no
// definition data.
TEST_F(EWAzTest, EveryCallNeedsDefinitionData) {
    EXPECT_THROW(verifier.verify("2801412345678901236", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier.convertToIntern("x@BW", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier.convertToOberflaeche("2801412345678901236", nullptr),
                 std::invalid_argument);
}

struct EWAzDarstellung {
    const char* intern;
    const char* oberflaeche;
    // The digits that convertToOberflaeche returns, without separators and without the '@' part.
    // The two directions are therefore not mirror images, and this text alone does not name its
    // Land.
    const char* anzeigeziffern;
};

// GoogleTest finds this function through the argument's namespace and uses it to show the
// parameter in place of its raw bytes.
void PrintTo(const EWAzDarstellung& fall, std::ostream* out) {
    *out << '"' << fall.intern << "\" <-> \"" << fall.oberflaeche << '"';
}

class EWAzDarstellungTest : public EWAzTest, public testing::WithParamInterface<EWAzDarstellung> {};

TEST_P(EWAzDarstellungTest, ConvertsBothWays) {
    EXPECT_EQ(verifier.convertToIntern(GetParam().oberflaeche, &defdaten),
              (IFeldtypVordefiniert::Konvertierung{GetParam().intern, ""}));
    EXPECT_EQ(verifier.convertToOberflaeche(GetParam().intern, &defdaten),
              (IFeldtypVordefiniert::Konvertierung{GetParam().anzeigeziffern, ""}));
}

// The display form leaves out the Land prefix and the fifth digit, which convertToIntern puts
// back. "01-123-4567-890-123-6@BW" becomes 28, 01, 4 and then the remaining digits; for BE the
// inserted digit is 0 and for NW it is 5.
INSTANTIATE_TEST_SUITE_P(
    Laender, EWAzDarstellungTest,
    testing::Values(
        EWAzDarstellung{"2801412345678901236", "01-123-4567-890-123-6@BW", "0112345678901236"},
        EWAzDarstellung{"9102412345678901233", "102/123/4567/890/123/3@BY", "10212345678901233"},
        EWAzDarstellung{"510151231234567", "101 123 1 23456 7@NW", "1011231234567"},
        EWAzDarstellung{"1121012345671", "21.123.45671@BE", "2112345671"},
        EWAzDarstellung{"1121012345671", "2112345671@BE", "2112345671"}));

TEST_F(EWAzTest, AtMostOneSeparatorOfFourBetweenGroups) {
    // The four separators may be mixed or left out, but their positions are fixed.
    for (const char* wert : {"21 123 45671@BE", "21/123/45671@BE", "21.123.45671@BE",
                             "21-123-45671@BE", "21 123/45671@BE", "21123.45671@BE"}) {
        EXPECT_EQ(verifier.convertToIntern(wert, &defdaten),
                  (IFeldtypVordefiniert::Konvertierung{"1121012345671", ""}))
            << wert;
    }
    // Refused are doubled separators, an underscore, a separator inside a group and one directly
    // before the '@'.
    for (const char* wert : {"21  123 45671@BE", "21-/123-45671@BE", "21_123_45671@BE",
                             "211-23-45671@BE", "21-123-45671-@BE"}) {
        EXPECT_EQ(verifier.convertToIntern(wert, &defdaten).second, EWAZ_TEXT) << wert;
    }
}

TEST_F(EWAzTest, RefusedDisplayValuesComeBackWithTheMessage) {
    // The input comes back unchanged beside the message, so a caller has to look at the second
    // element to notice the failure. The Land code is case-sensitive and must appear exactly once,
    // after a single '@'.
    for (const char* wert :
         {"", "21@", "21//123/45671@BE", "21-123-45671@be", "21-123-4567@BE", "21-123-45671@XX",
          "21-123-45671", "BE", "21-123-45671@BEX", "21-123-45671@BE@BE"}) {
        EXPECT_EQ(verifier.convertToIntern(wert, &defdaten),
                  (IFeldtypVordefiniert::Konvertierung{wert, EWAZ_TEXT}))
            << wert;
    }
    // A Land code is accepted only while the definition data lists it; the same input converts
    // once "BE" is present.
    defdaten.kuerzelListe.erase("BE");
    EXPECT_EQ(verifier.convertToIntern("21-123-45671@BE", &defdaten).second, EWAZ_TEXT);
    // The number is verified before conversion: its last digit should be 6, so it is returned as
    // it was, with the verifier's message appended to a fixed sentence.
    EXPECT_EQ(verifier.convertToOberflaeche("2801412345678901235", &defdaten),
              (IFeldtypVordefiniert::Konvertierung{
                  "2801412345678901235",
                  std::string("Konvertiere nur gültige Einheitswert-Aktenzeichen. ") + EWAZ_TEXT}));
}

TEST(EWAzTabellenTest, TablesAndPatternLanguage) {
    // Entries are complete four-digit office numbers including the Land prefix, as in 1010 for
    // prefix 10.
    EXPECT_EQ(erzeugeFinanzamtsnummern(10), (std::set<int>{1010, 1055, 1060}));
    EXPECT_EQ(erzeugeFinanzamtsnummern(21).size(), 22u);
    EXPECT_THROW(erzeugeFinanzamtsnummern(54), std::invalid_argument);
    // For a prefix without offices the lookup returns a null pointer, whereas the generating
    // function throws, so callers must test the pointer before use.
    EXPECT_EQ(getFinanzamtsnummern(54), nullptr);
    EXPECT_EQ(getFinanzamtsnummern(23)->count(2388), 1u);
    EXPECT_EQ(getFinanzamtsnummern(23)->count(2387), 0u);
    EXPECT_EQ(EWAzVerifier::getBundeslandkuerzel(5), "NW");
    // An unknown Land gives an empty code, not an exception.
    EXPECT_EQ(EWAzVerifier::getBundeslandkuerzel(12), "");
    // The result has four digits either way: a one-digit Land takes three office digits, a
    // two-digit Land takes two.
    EXPECT_EQ(EWAzVerifier::bildeFinanzamtsnummer(9, "102", 3), "9102");
    EXPECT_EQ(EWAzVerifier::bildeFinanzamtsnummer(28, "01", 2), "2801");
    EXPECT_THROW(EWAzVerifier::pruefePruefziffer("1121123456781", 12, 3), std::runtime_error);
    try {
        compilePseudoRegex("ZZ-X");
        FAIL() << "no exception";
    } catch (const std::domain_error& e) {
        // The message names the first character that is not understood; 'Z' and '-' before it are
        // part of the pattern language.
        EXPECT_STREQ(e.what(), "Unhandled character in pseudo-regex encountered: 'X'");
    }
}

}  // namespace
}  // namespace talvekrules_42_0
