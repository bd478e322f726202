#include "rules/verifiers/vat/Modulo11Validatoren.h"

#include <algorithm>

#include "rules/verifiers/Pruefarithmetik.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"

namespace talvekrules_42_0 {

namespace {

/// 11 − (S mod 11), the common form of a modulo-11 check digit before its special cases.
int elfMinusRest(int s) {
    return 11 - s % 11;
}

/// Lithuania: the first weighting, else the second one reduced to a single digit.
bool pruefeLitauen(const Ziffern& d, std::initializer_list<int> erste,
                   std::initializer_list<int> zweite, int pruefziffer) {
    return weightedSum(d, erste) % 11 == pruefziffer ||
           weightedSum(d, zweite) % 11 % 10 == pruefziffer;
}

}  // namespace

bool DaenemarkValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    return d.size() == 8 && d[0] != 0 && weightedSum(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool FinnlandValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() != 8) {
        return false;
    }
    const int r = weightedSum(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    return r != 1 && d[7] == (r == 0 ? 0 : 11 - r);
}

bool GriechenlandValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    return d.size() == 9 && weightedSum(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

bool PolenValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() != 10) {
        return false;
    }
    const int r = weightedSum(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return r != 10 && r == d[9];
}

bool PortugalValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() != 9) {
        return false;
    }
    const int c = elfMinusRest(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}));
    return (c >= 10 ? 0 : c) == d[8];
}

bool SlowenienValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() != 8 || d[0] == 0) {
        return false;
    }
    const int c = elfMinusRest(weightedSum(d, {8, 7, 6, 5, 4, 3, 2}));
    return c != 11 && (c == 10 ? 0 : c) == d[7];
}

bool LitauenValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() == 9 && d[7] == 1) {
        return pruefeLitauen(d, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 1}, d[8]);
    }
    if (d.size() == 12 && d[10] == 1) {
        return pruefeLitauen(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2},
                             {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}, d[11]);
    }
    return false;
}

bool DeutschlandValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    return d.size() == 9 && d[0] != 0 && pruefzifferMod11_10(d, 8) == d[8];
}

bool KroatienValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    return d.size() == 11 && pruefzifferMod11_10(d, 10) == d[10];
}

bool SlowakeiValidator::isValid(const std::string& number) const {
    constexpr std::string_view dritteZiffer = "234789";
    if (number.size() != 10 || dritteZiffer.find(number[2]) == std::string_view::npos ||
        !std::all_of(number.begin(), number.end(), isDigit)) {
        return false;
    }
    const auto zahl = leseInt64(number, 0, 9);
    return zahl && *zahl >= 1000000000 && *zahl % 11 == 0;
}

bool RumaenienValidator::isValid(const std::string& number) const {
    if (number.size() < 5 || number.size() > 10) {
        return false;
    }
    const auto d = toDigitList(std::string(10 - number.size(), '0') + number);
    if (d.empty()) {
        return false;
    }
    const int r = 10 * weightedSum(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return (r == 10 ? 0 : r) == d[9];
}

}  // namespace talvekrules_42_0
