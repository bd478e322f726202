/*
 * Feeds sample account and bank identifiers to their verifiers and compares the error ids, with 0
 * for accepted values. The IBAN ids narrow down the cause: 601 for a text without the general
 * form, 602 for an unsupported country, 603 for a layout that does not fit the country, and 604
 * for wrong check digits.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/bank/BICVerifier.h"
#include "rules/verifiers/bank/IBANVerifier.h"
#include "support/verifiers/VerifierFall.h"

namespace talvekrules_42_0 {
namespace {

using Fall = beispiel::VerifierFall;

using IbanTest = beispiel::VerifierFallTest<IBANVerifier>;
TEST_P(IbanTest, AnswersItsErrorId) {
    pruefe();
}

// The general form ends at 34 characters: the long value with 34 gets as far as the German layout
// and fails with 603, the one with 35 fails with 601. A lower-case "de" has the general form but
// names no known country. Spaces are not removed.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, IbanTest,
    testing::Values(Fall{"DE81271828180012345678", 0}, Fall{"AT955544300112233445", 0},
                    Fall{"GB53KLMN40506011223344", 0}, Fall{"NL12QRST0123456789", 0},
                    Fall{"FR481357924680a1b2c3d4e5f67", 0}, Fall{"CH2612345abcDEF678901", 0},
                    Fall{"CH2612345ABCdef678901", 0},  // letters count alike in either case
                    Fall{"NO5412340567891", 0}, Fall{"BG18WXYZ123456abcdEFGH", 0},
                    Fall{"SM05X1234567890abcdefghijkl", 0},
                    Fall{"DE82271828180012345678", 604},  // check digits off by one
                    Fall{"DE81271828180012345679", 604},
                    Fall{"DE75314159260000000000", 603},  // account 0000000000
                    Fall{"GB53klmn40506011223344", 603},  // bank code must be upper case
                    Fall{"DE8127182818001234567", 603}, Fall{"de81271828180012345678", 602},
                    Fall{"US12345678901234", 602}, Fall{"GR12345", 603},
                    Fall{"DE81 2718 2818 0012 3456 78", 601}, Fall{"", 601}, Fall{"DE81", 601},
                    Fall{"D181271828180012345678", 601},
                    Fall{"DE12123456789012345678901234567890", 603},
                    Fall{"DE121234567890123456789012345678901", 601}));

using BicTest = beispiel::VerifierFallTest<BICVerifier>;
TEST_P(BicTest, AnswersItsErrorId) {
    pruefe();
}

// A BIC has 8 or 11 characters; 9, 10 and 12 give 101. The bank code may be in lower case, but the
// country code may not: "ABCDdeFF" gives 102, the same id as a country that is not accepted.
INSTANTIATE_TEST_SUITE_P(Beispiele, BicTest,
                         testing::Values(Fall{"ABCDDEFF", 0}, Fall{"ABCDDEFF123", 0},
                                         Fall{"abcdATx1xyz", 0}, Fall{"ABCDYT22", 0},
                                         Fall{"ABCDADFF", 0}, Fall{"ABCDdeFF", 102},
                                         Fall{"ABCDUSFF", 102}, Fall{"ABCDDEFF1", 101},
                                         Fall{"ABCDDEFF12", 101}, Fall{"ABCDDEFF1234", 101},
                                         Fall{"ABC1DEFF", 101}, Fall{"", 101},
                                         Fall{"ABCD DEFF", 101}));

TEST(IbanModulo97Test, RefusesCharactersOutsideLettersAndDigits) {
    EXPECT_TRUE(IBANVerifier::pruefeModulo97("DE81271828180012345678"));
    // The hyphen is not skipped but makes the check fail. Modulo 97 moves the first four
    // characters to the end and reads letters as numbers, D as 13, so "DE8" is too short for it.
    EXPECT_FALSE(IBANVerifier::pruefeModulo97("DE81-271828180012345678"));
    EXPECT_FALSE(IBANVerifier::pruefeModulo97("DE8"));
}

}  // namespace
}  // namespace talvekrules_42_0
