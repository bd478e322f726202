/*
 * Runs the verifiers for identification numbers, e-mail addresses and short dates through tables
 * of a value and its expected error id, where 0 means accepted. Each table instantiates a shared
 * fixture template for one verifier, and pruefe() forms the whole test body. Separate tests cover
 * what lies beside the verifiers: the list of top-level domains, the lookup of error texts and the
 * digit arithmetic.
 */
#include <string>

#include <gtest/gtest.h>

#include "rules/verifiers/Pruefarithmetik.h"
#include "rules/verifiers/UtilFehlerLookup.h"
#include "rules/verifiers/allgemein/EMailVerifier.h"
#include "rules/verifiers/allgemein/IdNrVerifier.h"
#include "rules/verifiers/allgemein/KurzdatumVerifier.h"
#include "rules/verifiers/allgemein/TopLevelDomains.h"
#include "support/verifiers/VerifierFall.h"

namespace talvekrules_42_0 {
namespace {

using beispiel::VerifierFallTest;
using Fall = beispiel::VerifierFall;

using IdNrTest = VerifierFallTest<IdNrVerifier>;
TEST_P(IdNrTest, AnswersItsErrorId) {
    pruefe();
}
// The repetition rule looks at the first ten digits, leaving out the check digit. In 47152830463
// they contain 4 twice, which is allowed; in 47152830965 all ten differ, giving 702. A wrong
// length gives 703, while eleven characters with a non-digit among them give 701.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, IdNrTest,
    testing::Values(Fall{"47152830463", 0},    // one digit twice
                    Fall{"47452830464", 0},    // one digit three times, not in a row
                    Fall{"47152830462", 704},  // check digit
                    Fall{"07152830460", 705},  // valid, but a test number
                    Fall{"47152830965", 702},  // no digit repeats
                    Fall{"11223344553", 702},  // several digits repeat
                    Fall{"47414842369", 702},  // a digit four times
                    Fall{"44472830169", 702},  // three in a row
                    Fall{"4715283046", 703}, Fall{"471528304633", 703}, Fall{"", 703},
                    Fall{"4715283046a", 701}, Fall{"+4715283046", 701}));

using EMailTest = VerifierFallTest<EMailVerifier>;
TEST_P(EMailTest, AnswersItsErrorId) {
    pruefe();
}
// The last label decides: it has to be a listed top-level domain, so "ich@de" passes without a dot
// while "ich@localhost" fails. "COM" is accepted although the list is in lower case, so case does
// not matter there. Non-ASCII letters are refused, but the "xn--" form is accepted.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, EMailTest,
    testing::Values(Fall{"anna.beispiel@example.de", 0}, Fall{"x@sub.example.COM", 0},
                    Fall{"a+b/c=d@example.museum", 0}, Fall{"ich@de", 0}, Fall{"ich@xn--p1ai", 0},
                    Fall{"ich@localhost", 501}, Fall{"ich@example.invalidtld", 501},
                    Fall{"ich@example.", 501}, Fall{"ich@-example.de", 501},
                    Fall{"ich.example.de", 501}, Fall{"ich@@example.de", 501},
                    Fall{"ich @example.de", 501}, Fall{"", 501}, Fall{"ich@exämple.de", 501}));

TEST(EMailTest, LabelsHaveAtMost63Characters) {
    const auto& verifier = *EMailVerifier::getInstance();
    EXPECT_EQ(verifier.verify("ich@" + std::string(63, 'a') + ".de", nullptr), 0);
    EXPECT_EQ(verifier.verify("ich@" + std::string(64, 'a') + ".de", nullptr), 501);
}

TEST(TopLevelDomainsTest, StoredListInLowerCase) {
    const auto& domains = topLevelDomains();
    // The exact size ties this test to the stored list; changing the list means changing this
    // number.
    EXPECT_EQ(domains.size(), 1498u);
    EXPECT_EQ(domains.count("de"), 1u);
    EXPECT_EQ(domains.count("xn--p1ai"), 1u);
    // Lookup is case-sensitive, so a caller has to lower the domain first.
    EXPECT_EQ(domains.count("DE"), 0u);
    for (const auto& domain : domains) {
        EXPECT_EQ(domain.find('#'), std::string::npos) << domain;
    }
    // Lines starting with '#' and empty lines are dropped, the rest is lowered, and a last line
    // without a newline still counts.
    EXPECT_EQ(leseTopLevelDomains("# Version 1\nABC\n\nDEF"),
              (std::set<std::string, std::less<>>{"abc", "def"}));
    EXPECT_TRUE(leseTopLevelDomains("# nur die Kopfzeile").empty());
}

using DatumMMJJTest = VerifierFallTest<DatumMMJJVerifier>;
TEST_P(DatumMMJJTest, AnswersItsErrorId) {
    pruefe();
}
// Month and year need two digits each, with the month from 01 to 12. A trailing newline is refused
// as well, which a pattern ending in a plain '$' could let through.
INSTANTIATE_TEST_SUITE_P(Beispiele, DatumMMJJTest,
                         testing::Values(Fall{"12.99", 0}, Fall{"01.00", 0}, Fall{"10.21", 0},
                                         Fall{"00.21", 401}, Fall{"13.21", 401}, Fall{"1.21", 401},
                                         Fall{"12-99", 401}, Fall{"12.99\n", 401}, Fall{"", 401}));

using DatumTTMMJJTest = VerifierFallTest<DatumTTMMJJVerifier>;
TEST_P(DatumTTMMJJTest, AnswersItsErrorId) {
    pruefe();
}
// The day is checked against the length of its month. Year 00 counts as a leap year, as 2000 was,
// so 29.02.00 passes, while 29.02.23 fails because 23 is not divisible by 4.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, DatumTTMMJJTest,
    testing::Values(Fall{"29.02.00", 0}, Fall{"29.02.24", 0}, Fall{"28.02.23", 0},
                    Fall{"29.02.23", 401}, Fall{"30.02.24", 401}, Fall{"31.04.21", 401},
                    Fall{"30.04.21", 0}, Fall{"31.12.21", 0}, Fall{"32.12.21", 401},
                    Fall{"31.10.21", 0}, Fall{"15.00.21", 401}, Fall{"15.13.21", 401},
                    Fall{"00.01.21", 401}, Fall{"1.01.21", 401}, Fall{"", 401}));

TEST(VerifierOhneKonvertierungTest, ReturnsTheValueUnchanged) {
    // The casts give the list elements one common type; the three getInstance results alone would
    // not let the compiler deduce it.
    for (const IFeldtypVordefiniert* verifier :
         {static_cast<const IFeldtypVordefiniert*>(IdNrVerifier::getInstance()),
          static_cast<const IFeldtypVordefiniert*>(EMailVerifier::getInstance()),
          static_cast<const IFeldtypVordefiniert*>(DatumMMJJVerifier::getInstance())}) {
        // The pair holds the value and an error text. No verification takes place here: an invalid
        // value passes through with an empty error text.
        EXPECT_EQ(verifier->convertToIntern("kein Wert", nullptr),
                  (IFeldtypVordefiniert::Konvertierung{"kein Wert", ""}));
        EXPECT_EQ(verifier->convertToOberflaeche("kein Wert", nullptr),
                  (IFeldtypVordefiniert::Konvertierung{"kein Wert", ""}));
    }
}

TEST(UtilFehlerLookupTest, DropsTheFieldPart) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigesEinheitswertAktenzeichen", 1601),
              "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.");
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigeIBAN", 602),
              "Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
              "TALVEK-Verfahren nicht unterstützt.");
    // The field name placeholder remains in the returned text, so replacing it is left to the
    // caller.
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigesDatumMMJJ", 401),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: "
              "MM.JJ).");
    // Id 0 stands for "no error" and gives an empty text, while an id without a text for this name
    // throws.
    EXPECT_EQ(lookup.getFehlertextVordefiniert("ungueltigeIBAN", 0), "");
    EXPECT_THROW(lookup.getFehlertextVordefiniert("ungueltigeIBAN", 605), std::runtime_error);
}

TEST(PruefarithmetikTest, DigitFunctions) {
    // The digit sum is repeated until one digit remains: 99 gives 18, then 9. quersumme adds only
    // once, so 1234 stays at 10.
    EXPECT_EQ(einstelligeQuersumme(99), 9);
    EXPECT_EQ(einstelligeQuersumme(7), 7);
    EXPECT_EQ(einerstelle(0), 0);
    EXPECT_EQ(einerstelle(47), 7);
    EXPECT_EQ(quersumme(0), 0);
    EXPECT_EQ(quersumme(1234), 10);
    EXPECT_THROW(quersumme(-1), std::domain_error);
    EXPECT_THROW(einerstelle(-1), std::domain_error);
    EXPECT_THROW(einstelligeQuersumme(-1), std::domain_error);
}

}  // namespace
}  // namespace talvekrules_42_0
