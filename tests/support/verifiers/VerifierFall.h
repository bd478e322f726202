#pragma once

#include <ostream>

#include <gtest/gtest.h>

namespace talvekrules_42_0::beispiel {

/// One value and the error id its verifier must answer (0 for valid).
struct VerifierFall {
    const char* wert;
    int fehler;
};

inline void PrintTo(const VerifierFall& fall, std::ostream* out) {
    *out << '"' << fall.wert << "\" -> " << fall.fehler;
}

/// A table of cases for the verifier singleton of one type, without definition data:
///   using IbanTest = VerifierFallTest<IBANVerifier>;
///   TEST_P(IbanTest, AnswersItsErrorId) { pruefe(); }
template <typename Verifier>
class VerifierFallTest : public testing::TestWithParam<VerifierFall> {
protected:
    void pruefe() {
        EXPECT_EQ(Verifier::getInstance()->verify(GetParam().wert, nullptr), GetParam().fehler);
    }
};

}  // namespace talvekrules_42_0::beispiel
