#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules/evaluation/compare/Vergleich.h"

namespace talvekrules_42_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

/// A number whose bounds are named by letters: "L" may be larger, "S" may be smaller, "U"
/// undetermined.
ZABRationalNumber zahl(const std::string& wert, const std::string& flags = "") {
    const auto hat = [&flags](char c) { return flags.find(c) != std::string::npos; };
    return ZABRationalNumber(RationalNumber(wert), hat('U'), hat('L'), hat('S'), false);
}

ValidType vergleiche(int code, const ZABRationalNumber& a, const ZABRationalNumber& b) {
    ValidType ergebnis = ValidWahr;
    vergleicheZahlen(ergebnis, code, a, b);
    return ergebnis;
}

std::string fehlerText(int code, const ZABRationalNumber& a, const ZABRationalNumber& b) {
    try {
        vergleiche(code, a, b);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

struct Zahlenfall {
    int code;
    const char* a;
    const char* aFlags;
    const char* b;
    const char* bFlags;
    ValidType erwartet;
};

TEST(VergleicheZahlenTest, RelationsAndTolerancesWithBounds) {
    const std::vector<Zahlenfall> faelle = {
        {3, "3", "L", "3", "", ValidUnbestimmt},
        {3, "3", "", "3", "", ValidWahr},
        {3, "3", "LS", "4", "LS", ValidFalsch},
        {3, "2", "", "2,0", "", ValidWahr},
        {0, "12", "", "10", "L", ValidUnbestimmt},
        {0, "12", "L", "10", "", ValidWahr},
        {0, "12", "S", "10", "", ValidUnbestimmt},
        {0, "10", "", "10", "", ValidFalsch},
        {4, "10", "", "10", "", ValidWahr},
        {4, "10", "", "10", "L", ValidUnbestimmt},
        {2, "1", "", "2", "S", ValidUnbestimmt},
        {2, "1", "S", "2", "L", ValidWahr},
        {5, "2", "L", "2", "", ValidUnbestimmt},
        {5, "3", "", "2", "", ValidFalsch},
        // Different without a direction: the bounds that would close the gap decide.
        {1, "3", "L", "4", "", ValidUnbestimmt},
        {1, "4", "L", "3", "", ValidWahr},
        {1, "4", "S", "3", "", ValidUnbestimmt},
        {1, "3", "", "3", "LS", ValidFalsch},
        // The tolerances are strict: a difference equal to the bound does not exceed it.
        {8, "20", "", "10", "", ValidFalsch},
        {8, "21", "", "10", "", ValidWahr},
        {8, "21", "S", "10", "", ValidUnbestimmt},
        {8, "21", "L", "10", "", ValidWahr},
        {8, "10", "L", "21", "", ValidUnbestimmt},
        {9, "0", "", "-5,5", "", ValidWahr},
        {10, "1", "", "3", "", ValidFalsch},
        {11, "1", "", "2,01", "", ValidWahr},
    };
    for (const Zahlenfall& fall : faelle) {
        EXPECT_EQ(vergleiche(fall.code, zahl(fall.a, fall.aFlags), zahl(fall.b, fall.bFlags)),
                  fall.erwartet)
            << fall.code << ": " << fall.a << fall.aFlags << " / " << fall.b << fall.bFlags;
    }
}

TEST(VergleicheZahlenTest, InvalidOrUndeterminedOperandIsFalseBeforeTheCodeIsRead) {
    for (const int code : {1, 3, 7, 8, -1}) {
        EXPECT_EQ(vergleiche(code, zahl("3", "U"), zahl("3")), ValidFalsch) << code;
        EXPECT_EQ(vergleiche(code, zahl("3"), ZABRationalNumber::INVALID), ValidFalsch) << code;
    }
    // An empty number compares by its value.
    EXPECT_EQ(vergleiche(3, ZABRationalNumber::EMPTY, zahl("0")), ValidUnbestimmt);
    // A difference beyond 64 bits turns invalid and exceeds nothing.
    const ZABRationalNumber gross = zahl("9223372036854775807");
    EXPECT_EQ(vergleiche(8, gross, zahl("-9223372036854775807")), ValidFalsch);
}

TEST(VergleicheZahlenTest, UnknownCodesNameThemselvesWithoutLineBreak) {
    EXPECT_EQ(fehlerText(7, zahl("1"), zahl("2")),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>");
    EXPECT_EQ(fehlerText(6, zahl("1"), zahl("2")),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>");
    EXPECT_EQ(fehlerText(12, zahl("1"), zahl("2")),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>");
    EXPECT_EQ(fehlerText(-3, zahl("1"), zahl("2")),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <-3>");
}

TEST(VergleicheZeitpunkteTest, RelationsOnTimePoints) {
    const ptime frueh = time_from_string("2021-05-01 10:00:00");
    const ptime spaet = time_from_string("2021-05-01 10:00:00.000001");
    const std::vector<std::pair<int, bool>> faelle = {{0, false}, {1, true},  {2, true},
                                                      {3, false}, {4, false}, {5, true}};
    for (const auto& [code, erwartet] : faelle) {
        EXPECT_EQ(vergleicheZeitpunkte(code, frueh, spaet), erwartet) << code;
    }
    EXPECT_TRUE(vergleicheZeitpunkte(3, frueh, frueh));
    EXPECT_TRUE(vergleicheZeitpunkte(5, frueh, frueh));
}

TEST(VergleicheZeitpunkteTest, MissingTimePointIsFalseAndUnknownCodesThrow) {
    const ptime t = time_from_string("2021-05-01 10:00:00");
    EXPECT_FALSE(vergleicheZeitpunkte(3, t, ptime()));
    EXPECT_FALSE(vergleicheZeitpunkte(1, ptime(), t));
    EXPECT_FALSE(vergleicheZeitpunkte(9, ptime(), t));
    for (const int code : {9, 6, 12, -1}) {
        try {
            vergleicheZeitpunkte(code, t, t);
            ADD_FAILURE() << code;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                          std::to_string(code) + ">\n");
        }
    }
}

std::string textFehler(int code) {
    try {
        vergleicheTexte(code, "a", "b");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

TEST(VergleicheTexteTest, EqualityOnlyAndEmptyTextsNeverRaise) {
    EXPECT_TRUE(vergleicheTexte(3, "Ab", "Ab"));
    EXPECT_FALSE(vergleicheTexte(3, "Ab", "ab"));
    EXPECT_TRUE(vergleicheTexte(1, "Ab", "ab"));
    EXPECT_FALSE(vergleicheTexte(1, "x", "x"));
    EXPECT_TRUE(vergleicheTexte(1, std::string("a\0b", 3), std::string("a\0c", 3)));
    EXPECT_FALSE(vergleicheTexte(1, "", "a"));
    EXPECT_FALSE(vergleicheTexte(3, "", ""));
    EXPECT_FALSE(vergleicheTexte(0, "", "a"));
    EXPECT_FALSE(vergleicheTexte(6, "a", ""));
}

TEST(VergleicheTexteTest, EachForbiddenCodeHasItsMessage) {
    const std::string nurGleichheit =
        "Fehlerhafte Codeerzeugung: Bei Strings sind nur die "
        "Vergleichsoperatoren '==' und '!=' erlaubt.";
    const std::string toleranz =
        "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";
    for (const int code : {0, 2, 4, 5}) {
        EXPECT_EQ(textFehler(code), nurGleichheit) << code;
    }
    for (const int code : {8, 9, 10, 11}) {
        EXPECT_EQ(textFehler(code), toleranz) << code;
    }
    EXPECT_EQ(textFehler(6), "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n");
    EXPECT_EQ(textFehler(12), "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>\n");
}

}  // namespace
}  // namespace talvekrules_42_0
