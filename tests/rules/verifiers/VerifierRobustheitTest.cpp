#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules/verifiers/allgemein/EMailVerifier.h"
#include "rules/verifiers/allgemein/IdNrVerifier.h"
#include "rules/verifiers/allgemein/KurzdatumVerifier.h"
#include "rules/verifiers/bank/BICVerifier.h"
#include "rules/verifiers/bank/IBANVerifier.h"
#include "rules/verifiers/ewaz/EWAzVerifier.h"
#include "rules/verifiers/steuernummer/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/steuernummer/BundessteuernummerVerifier.h"
#include "rules/verifiers/steuernummer/LaenderkuerzelVerifier.h"
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"
#include "rules/verifiers/ustid/UStIdNrVerifier.h"
#include "rules/verifiers/vat/UstIdNrValidatorRegistry.h"
#include "support/verifiers/BeispielDefdaten.h"

namespace talvekrules_42_0 {
namespace {

std::vector<const IFeldtypVordefiniert*> alleVerifier() {
    return {BICVerifier::getInstance(),
            BundesfinanzamtsnummerVerifier::getInstance(),
            BundessteuernummerVerifier::getInstance(),
            DatumMMJJVerifier::getInstance(),
            DatumTTMMJJVerifier::getInstance(),
            DeutscheUStIdNrVerifier::getInstance(),
            EMailVerifier::getInstance(),
            EWAzVerifier::getInstance(),
            IBANVerifier::getInstance(),
            IdNrVerifier::getInstance(),
            LaenderkuerzelVerifier::getInstance(),
            SteuernummerVerifier::getInstance(),
            UStIdNrVerifier::getInstance()};
}

/// Texts that are close to valid values, so that the random ones reach deep into the rules.
std::vector<std::string> zufallswerte(std::size_t anzahl) {
    static const std::string zeichen =
        "0123456789012345678901234567890123456789ABDEGHLNUXZ@/.- +*a\xC3";
    static const std::vector<std::string> vorlagen = {"2801012345676",
                                                      "01/123/45676@28",
                                                      "2801412345678901236",
                                                      "01-123-4567-890-123-6@BW",
                                                      "DE81271828180012345678",
                                                      "NLD8489311+B46",
                                                      "CZ8551195620",
                                                      "47152830463",
                                                      "ich@example.de",
                                                      "29.02.24",
                                                      "ABCDDEFF123",
                                                      "GB380401287001",
                                                      "ES12345678Z"};
    std::mt19937 zufall(20261229);
    std::vector<std::string> werte;
    for (std::size_t i = 0; i < anzahl; ++i) {
        std::string wert = vorlagen[zufall() % vorlagen.size()];
        for (std::size_t n = zufall() % 4; n > 0; --n) {
            const std::size_t stelle = zufall() % (wert.size() + 1);
            switch (zufall() % 3) {
                case 0:
                    wert.insert(stelle, 1, zeichen[zufall() % zeichen.size()]);
                    break;
                case 1:
                    if (stelle < wert.size()) {
                        wert.erase(stelle, 1);
                    }
                    break;
                default:
                    if (stelle < wert.size()) {
                        wert[stelle] = zeichen[zufall() % zeichen.size()];
                    }
            }
        }
        werte.push_back(wert);
    }
    return werte;
}

std::vector<std::string> boeseWerte() {
    return {"",
            std::string(1, '\0'),
            std::string("2801012345676\0", 14),
            std::string("28010\0002345676", 13),
            "\xFF\xFE",
            "\xC3\x28@BW",
            std::string("DE\x80") + "123456788",
            std::string(100000, '9'),
            std::string(100000, 'A'),
            "@",
            "@@@@",
            "-",
            "+",
            "5",
            "9",
            "ES",
            "NL+*+*+*+*+*+*",
            "CZ-0-0-0-0",
            "SE+234567897+1"};
}

TEST(VerifierRobustheitTest, NoVerifierThrowsForAnyValue) {
    const beispiel::DefdatenSteuernummer defdaten;
    auto werte = boeseWerte();
    const auto zufall = zufallswerte(20000);
    werte.insert(werte.end(), zufall.begin(), zufall.end());
    for (const IFeldtypVordefiniert* verifier : alleVerifier()) {
        for (const auto& wert : werte) {
            EXPECT_NO_THROW(verifier->verify(wert, &defdaten)) << wert;
            EXPECT_NO_THROW(verifier->convertToIntern(wert, &defdaten)) << wert;
            EXPECT_NO_THROW(verifier->convertToOberflaeche(wert, &defdaten)) << wert;
        }
    }
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    for (const auto& wert : werte) {
        for (const char* code :
             {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV",
              "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"}) {
            EXPECT_NO_THROW(registry.getValidator(code)->isValid(wert)) << code << " " << wert;
        }
    }
}

TEST(VerifierRobustheitTest, InstancesAreSingletons) {
    const auto erste = alleVerifier();
    EXPECT_EQ(erste, alleVerifier());
    EXPECT_EQ(std::set<const IFeldtypVordefiniert*>(erste.begin(), erste.end()).size(), 13u);
}

TEST(VerifierRobustheitTest, ThreadsShareTheVerifiers) {
    const beispiel::DefdatenSteuernummer defdaten;
    const auto werte = zufallswerte(2000);
    const auto verifier = alleVerifier();
    std::vector<int> erwartet;
    for (const auto* v : verifier) {
        for (const auto& wert : werte) {
            erwartet.push_back(v->verify(wert, &defdaten));
        }
    }
    std::vector<std::vector<int>> ergebnisse(4);
    std::vector<std::thread> threads;
    threads.reserve(ergebnisse.size());
    for (auto& ergebnis : ergebnisse) {
        threads.emplace_back([&] {
            for (const auto* v : verifier) {
                for (const auto& wert : werte) {
                    ergebnis.push_back(v->verify(wert, &defdaten));
                    if (v == SteuernummerVerifier::getInstance()) {
                        v->convertToIntern(wert, &defdaten);
                    }
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& ergebnis : ergebnisse) {
        EXPECT_EQ(ergebnis, erwartet);
    }
}

}  // namespace
}  // namespace talvekrules_42_0
