#include "rules/verifiers/vat/Modulo10Validatoren.h"

#include <string_view>

#include "rules/verifiers/Pruefarithmetik.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"

namespace talvekrules_42_0 {

namespace {

bool liegtIn(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

}  // namespace

bool AustriaValidator::isValid(const std::string& number) const {
    if (number.size() != 9 || number[0] != 'U') {
        return false;
    }
    const auto d = toDigitList(std::string_view(number).substr(1));
    if (d.empty()) {
        return false;
    }
    const int s = d[0] + doubledDigitSum(d[1]) + d[2] + doubledDigitSum(d[3]) + d[4] +
                  doubledDigitSum(d[5]) + d[6] + 4;
    return zehnerErgaenzung(s) == d[7];
}

bool ItalienValidator::isValid(const std::string& number) const {
    if (number.size() != 11) {
        return false;
    }
    const auto amt = leseInt(number, 7, 9);
    if (!amt ||
        !(liegtIn(*amt, 1, 100) || *amt == 120 || *amt == 121 || *amt == 888 || *amt == 999)) {
        return false;
    }
    const auto d = toDigitList(number);
    if (d.empty()) {
        return false;
    }
    const int s = d[0] + doubledDigitSum(d[1]) + d[2] + doubledDigitSum(d[3]) + d[4] +
                  doubledDigitSum(d[5]) + d[6] + doubledDigitSum(d[7]) + d[8] +
                  doubledDigitSum(d[9]);
    return zehnerErgaenzung(s) == d[10];
}

bool SchwedenValidator::isValid(const std::string& number) const {
    if (number.size() != 12) {
        return false;
    }
    const auto d = toDigitList(std::string_view(number).substr(0, 10));
    if (d.empty()) {
        return false;
    }
    const int s = doubledDigitSum(d[0]) + d[1] + doubledDigitSum(d[2]) + d[3] +
                  doubledDigitSum(d[4]) + d[5] + doubledDigitSum(d[6]) + d[7] +
                  doubledDigitSum(d[8]);
    return zehnerErgaenzung(s) == d[9] && leseInt(number, 10, 11) == 1;
}

bool EstlandValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    return d.size() == 9 && d[0] == 1 && d[1] == 0 &&
           zehnerErgaenzung(weightedSum(d, {3, 7, 1, 3, 7, 1, 3, 7})) == d[8];
}

bool UngarnValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() != 8) {
        return false;
    }
    const int r = weightedSum(d, {9, 7, 3, 1, 9, 7, 3}) % 10;
    return (r == 0 ? 0 : 10 - r) == d[7];
}

bool BelgienValidator::isValid(const std::string& number) const {
    if (number.size() != 10) {
        return false;
    }
    const auto erste = ziffer(number[0]);
    const auto a = leseInt(number, 0, 7);
    const auto b = leseInt(number, 8, 9);
    return erste && *erste <= 1 && a && b && *b == 97 - *a % 97;
}

bool LuxemburgValidator::isValid(const std::string& number) const {
    if (number.size() != 8) {
        return false;
    }
    const auto a = leseInt(number, 0, 5);
    const auto b = leseInt(number, 6, 7);
    return a && b && *a % 89 == *b;
}

bool MaltaValidator::isValid(const std::string& number) const {
    if (number.size() != 8) {
        return false;
    }
    const auto a = leseInt(number, 0, 5);
    const auto b = leseInt(number, 6, 7);
    if (!a || *a <= 100000 || !b) {
        return false;
    }
    const auto d = toDigitList(std::string_view(number).substr(0, 6));
    return !d.empty() && *b == 37 - weightedSum(d, {3, 4, 6, 7, 8, 9}) % 37;
}

bool BritannienValidator::isValid(const std::string& number) const {
    switch (number.size()) {
        case 5:
            return isBehoerdennummer(number);
        case 9:
        case 12:
            return isStandardnummer(number);
        default:
            return false;
    }
}

/// Government departments ("GD") and health authorities ("HA").
bool BritannienValidator::isBehoerdennummer(const std::string& number) const {
    const auto n = leseInt(number, 2, 4);
    if (!n) {
        return false;
    }
    const std::string_view art(number.data(), 2);
    return (art == "GD" && liegtIn(*n, 0, 499)) || (art == "HA" && liegtIn(*n, 500, 999));
}

/// Nine digits, with three more for a branch, checked modulo 97 in the old or the new series.
bool BritannienValidator::isStandardnummer(const std::string& number) const {
    if (number.size() == 12) {
        const auto zweigstelle = leseInt(number, 9, 11);
        if (!zweigstelle || *zweigstelle == 0) {
            return false;
        }
    }
    const auto ganz = leseInt(number, 0, 8);
    const auto d = toDigitList(std::string_view(number).substr(0, 9));
    if (!ganz || *ganz == 0 || d.empty()) {
        return false;
    }
    const int s = weightedSum(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    const int h = *leseInt(number, 0, 6);
    if (s % 97 == 0) {
        return !(liegtIn(h, 100000, 999999) || liegtIn(h, 9490001, 9700000) ||
                 liegtIn(h, 9990001, 9999999));
    }
    return (s + 55) % 97 == 0 && !liegtIn(h, 1, 1000000);
}

}  // namespace talvekrules_42_0
