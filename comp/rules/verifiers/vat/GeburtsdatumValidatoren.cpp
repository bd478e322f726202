#include "rules/verifiers/vat/GeburtsdatumValidatoren.h"

#include <algorithm>
#include <string_view>

namespace talvekrules_42_0 {

namespace {

int pruefzifferRestZehnIstNull(int s) {
    const int r = s % 11;
    return r == 10 ? 0 : r;
}

/// Bulgaria: the month of a personal number, whose code also tells the century.
std::optional<int> bulgarischerMonat(int code) {
    for (const int versatz : {0, 20, 40}) {
        if (code >= versatz + 1 && code <= versatz + 12) {
            return code - versatz;
        }
    }
    return std::nullopt;
}

bool bulgarischeJuristischePerson(const Ziffern& d) {
    const int r1 = weightedSum(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    if (r1 != 10) {
        return r1 == d[8];
    }
    return pruefzifferRestZehnIstNull(weightedSum(d, {3, 4, 5, 6, 7, 8, 9, 10})) == d[8];
}

bool bulgarischerAuslaender(const Ziffern& d) {
    return weightedSum(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9];
}

bool bulgarischeSonstige(const Ziffern& d) {
    const int r = weightedSum(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 1 && (r == 0 ? 0 : 11 - r) == d[9];
}

}  // namespace

bool BulgarienValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() == 9) {
        return bulgarischeJuristischePerson(d);
    }
    if (d.size() == 10) {
        return istNatuerlichePerson(d) || bulgarischerAuslaender(d) || bulgarischeSonstige(d);
    }
    return false;
}

bool BulgarienValidator::istNatuerlichePerson(const Ziffern& d) const {
    const auto monat = bulgarischerMonat(10 * d[2] + d[3]);
    if (!monat) {
        return false;
    }
    const std::string datum = std::to_string(d[0]) + std::to_string(d[1]) + zweistellig(*monat) +
                              std::to_string(d[4]) + std::to_string(d[5]);
    return matchesDatePattern("yyMMdd", datum, jahr_()) &&
           pruefzifferRestZehnIstNull(weightedSum(d, {2, 4, 8, 5, 10, 9, 7, 3, 6})) == d[9];
}

bool LettlandValidator::isValid(const std::string& number) const {
    const auto d = toDigitList(number);
    if (d.size() != 11) {
        return false;
    }
    const int r = 3 - weightedSum(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    if (r != -1 && (d[10] == r || d[10] == r + 11)) {
        return true;
    }
    return matchesDatePattern("ddMMyy", number.substr(0, 6), jahr_());
}

bool TschechienValidator::isValid(const std::string& number) const {
    switch (number.size()) {
        case 8:
            return istJuristischePerson(number);
        case 9:
            return istGeburtsnummerOhnePruefziffer(number) || istSonderform(number);
        case 10:
            return istGeburtsnummerMitPruefziffer(number);
        default:
            return false;
    }
}

bool TschechienValidator::istJuristischePerson(const std::string& number) {
    const auto d = toDigitList(number);
    if (d.empty() || d[0] == 9) {
        return false;
    }
    const int c = 11 - weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    return c % 10 == d[7];
}

bool TschechienValidator::istGeburtsnummerOhnePruefziffer(const std::string& number) const {
    const auto yy = leseInt(number, 0, 1);
    const auto mm = leseInt(number, 2, 3);
    if (!yy || !mm || !leseInt(number, 6, 8) || *yy < 0 || *yy > 53) {
        return false;
    }
    return istGeburtsdatum(number, *mm);
}

/// Numbers beginning with 6, whose check digit counts down from 9.
bool TschechienValidator::istSonderform(const std::string& number) {
    if (number[0] != '6') {
        return false;
    }
    const auto e = toDigitList(std::string_view(number).substr(1));
    if (e.empty()) {
        return false;
    }
    const int c = 11 - weightedSum(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
    const int pruefziffer = c <= 9 ? 9 - c : (c == 10 ? 9 : 8);
    return pruefziffer == e[7];
}

bool TschechienValidator::istGeburtsnummerMitPruefziffer(const std::string& number) const {
    if (!std::all_of(number.begin(), number.end(), isDigit)) {
        return false;
    }
    const auto zahl = leseInt64(number, 0, 9);
    if (!zahl || *zahl % 11 != 0) {
        return false;
    }
    const int yy = *leseInt(number, 0, 1);
    const int mm = *leseInt(number, 2, 3);
    if (yy > jahr_() % 100 && yy < 54) {
        return false;
    }
    return istGeburtsdatum(number, mm);
}

/// The first six characters as a birth date; women's months carry 50 more.
bool TschechienValidator::istGeburtsdatum(const std::string& number, int mm) const {
    const int monat = mm < 13 ? mm : mm - 50;
    const std::string datum = number.substr(0, 2) + zweistellig(monat) + number.substr(4, 2);
    return matchesDatePattern("yyMMdd", datum, jahr_());
}

}  // namespace talvekrules_42_0
