#include <gtest/gtest.h>

#include "rules/verifiers/ustid/UStIdNrVerifier.h"
#include "support/verifiers/VerifierFall.h"

namespace talvekrules_42_0 {
namespace {

using Fall = beispiel::VerifierFall;

using UStIdNrTest = beispiel::VerifierFallTest<UStIdNrVerifier>;
TEST_P(UStIdNrTest, AnswersItsErrorId) {
    pruefe();
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, UStIdNrTest,
    testing::Values(Fall{"DE123456788", 0}, Fall{"DE123456789", 905}, Fall{"de123456788", 901},
                    Fall{"DE 123456788", 901}, Fall{"DE12345678", 902}, Fall{"DE1234567890", 902},
                    Fall{"DEABCDEFGHI", 905}, Fall{"AT1234", 903}, Fall{"XX1234", 903},
                    Fall{"XX1234567890123", 904}, Fall{"XX12345", 905}, Fall{"ATU12345675", 0},
                    Fall{"ATU1234567+", 905}, Fall{"NLD8489311+B46", 0}, Fall{"NL133566705B01", 0},
                    Fall{"ELr851978378", 905}, Fall{"EL851978378", 0}, Fall{"GR851978378", 905},
                    Fall{"XI380401287", 0}, Fall{"", 901}, Fall{"D", 901},
                    Fall{"DE12345678\xC3\xA4", 901}));

using DeutscheUStIdNrTest = beispiel::VerifierFallTest<DeutscheUStIdNrVerifier>;
TEST_P(DeutscheUStIdNrTest, AnswersItsErrorId) {
    pruefe();
}

INSTANTIATE_TEST_SUITE_P(Beispiele, DeutscheUStIdNrTest,
                         testing::Values(Fall{"123456788", 0}, Fall{"100000008", 0},
                                         Fall{"123456789", 1103}, Fall{"023456789", 1102},
                                         Fall{"12345678A", 1102}, Fall{"12345678", 1101},
                                         Fall{"DE123456788", 1101}, Fall{"", 1101}));

}  // namespace
}  // namespace talvekrules_42_0
