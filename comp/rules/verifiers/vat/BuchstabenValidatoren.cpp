/*
 * Applies the national VAT number rules of France, Ireland, Spain, Cyprus and the Netherlands,
 * where letters can carry a value or serve as check characters. Each isValid takes the number
 * without its country prefix and tests length and shape before a check character or remainder is
 * computed. The format helpers index into the number without testing its length again, so they
 * depend on that order.
 */
#include "rules/verifiers/vat/BuchstabenValidatoren.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "rules/verifiers/Pruefarithmetik.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"

namespace talvekrules_42_0 {

namespace {

/// The value of a character in a table whose first entry counts as erster.
std::optional<int> tabellenwert(std::string_view tabelle, char c, int erster) {
    const auto pos = tabelle.find(c);
    if (c == '\0' || pos == std::string_view::npos) {
        return std::nullopt;
    }
    return erster + static_cast<int>(pos);
}

// France: letters of the key count from 10, without 'I' and 'O'.
constexpr std::string_view FR_SCHLUESSELBUCHSTABEN = "ABCDEFGHJKLMNPQRSTUVWXYZ";

std::optional<int> franzoesischerWert(char c) {
    if (const auto z = ziffer(c)) {
        return z;
    }
    return tabellenwert(FR_SCHLUESSELBUCHSTABEN, c, 10);
}

// Ireland: the check letter of a remainder 0 to 22, and the value of a ninth character.
constexpr std::string_view IE_PRUEFBUCHSTABEN = "WABCDEFGHIJKLMNOPQRSTUV";
constexpr std::string_view IE_NEUNTES_ZEICHEN = "ABCDEFGHI";

bool istIrischerPruefbuchstabe(int summe, char c) {
    // The remainder is the index into the table: a sum of 92 leaves 0 and requires 'W', a sum of
    // 93 requires 'A'.
    return IE_PRUEFBUCHSTABEN[summe % 23] == c;
}

// Spain: the check letters of entities (k = 1 to 10) and of persons (k = 1 to 23).
constexpr std::string_view ES_ENTITAET_BUCHSTABEN = "ABCDEFGHIJ";
constexpr std::string_view ES_PERSON_BUCHSTABEN = "TRWAGMYFPDXBNJZSQVHLCKE";

bool istEinesVon(char c, std::string_view zeichen) {
    return c != '\0' && zeichen.find(c) != std::string_view::npos;
}

// Cyprus: the values of the digits at even positions.
constexpr int CY_WERT_GERADE[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};

}  // namespace

bool FrankreichValidator::isValid(const std::string& number) const {
    // The all-digit key and the key with letters follow different formulas; passing one is enough.
    return number.size() == 11 && (hatZiffernschluessel(number) || hatBuchstabenschluessel(number));
}

bool FrankreichValidator::hatZiffernschluessel(const std::string& number) const {
    if (!std::all_of(number.begin() + 2, number.end(), isDigit)) {
        return false;
    }
    const auto schluessel = leseInt(number, 0, 1);
    const auto siren = leseInt64(number, 2, 10);
    // The formula appends "12" to the nine digits and takes the remainder by 97. For 100000000
    // that is 10000000012 mod 97 = 61, so the key must be 61. The product can exceed 32 bits,
    // hence the 64-bit read.
    return schluessel && siren && *schluessel == (*siren * 100 + 12) % 97;
}

bool FrankreichValidator::hatBuchstabenschluessel(const std::string& number) const {
    const auto x = franzoesischerWert(number[0]);
    const auto y = franzoesischerWert(number[1]);
    if (!x || !y) {
        return false;
    }
    // k numbers the keys without gaps between the two kinds: a digit followed by a letter covers 0
    // ("0A") to 239 ("9Z"), and keys starting with a letter continue at 240 ("A0").
    int k = 0;
    if (isDigit(number[0])) {
        // Two digits are a numeric key, which hatZiffernschluessel judges.
        if (!isUpperLetter(number[1])) {
            return false;
        }
        k = 24 * *x + *y - 10;
    } else if (isUpperLetter(number[0])) {
        k = 34 * *x + *y - 100;
    } else {
        return false;
    }
    const auto n = leseInt(number, 2, 10);
    // For key "A0", k is 240, so k / 11 = 21 and k % 11 = 9. The digits 000000009 pass, because 9
    // + 1 + 21 = 31 also leaves 9.
    return n && (*n + 1 + k / 11) % 11 == k % 11;
}

bool IrlandValidator::isValid(const std::string& number) const {
    const std::string_view s(number);
    // In this form the second character is a letter that does not enter the sum. The first digit
    // moves to the end and a 0 fills the front: "1A23456W" is weighed as 0234561, which sums to 92
    // and requires 'W'.
    if (s.size() == 8 && isUpperLetter(s[1])) {
        const auto d = toDigitList("0" + std::string(s.substr(2, 5)) + s[0]);
        return !d.empty() && istIrischerPruefbuchstabe(weightedSum(d, {8, 7, 6, 5, 4, 3, 2}), s[7]);
    }
    if (s.size() == 8 && isDigit(s[1])) {
        const auto d = toDigitList(s.substr(0, 7));
        return !d.empty() && istIrischerPruefbuchstabe(weightedSum(d, {8, 7, 6, 5, 4, 3, 2}), s[7]);
    }
    // The ninth character adds nine times its value, 'A' counting 1 and 'I' counting 9; any other
    // character fails.
    if (s.size() == 9) {
        const auto d = toDigitList(s.substr(0, 7));
        const auto neuntes = tabellenwert(IE_NEUNTES_ZEICHEN, s[8], 1);
        return !d.empty() && neuntes &&
               istIrischerPruefbuchstabe(weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) + 9 * *neuntes,
                                         s[7]);
    }
    return false;
}

bool SpanienValidator::isValid(const std::string& number) const {
    // The seven middle digits are common to all forms. The first and last characters then decide
    // which rule applies.
    if (number.size() != 9 || !std::all_of(number.begin() + 1, number.begin() + 8, isDigit)) {
        return false;
    }
    const char c0 = number[0];
    // A final digit is possible only for certain entity letters. 'A' to 'H' appear in both entity
    // lists, so those numbers may end in a digit or a letter.
    if (!isUpperLetter(number[8])) {
        return isDigit(number[8]) && istEinesVon(c0, "ABCDEFGHJUV") &&
               pruefeEntitaetMitZiffer(number);
    }
    if (istEinesVon(c0, "ABCDEFGHNPQRSW")) {
        return pruefeEntitaetMitBuchstabe(number);
    }
    if (istEinesVon(c0, "KLMXYZ") || isDigit(c0)) {
        return pruefePerson(number);
    }
    return false;
}

// Digits at even indexes count as the digit sum of their double. 1234567 gives 2 + 2 + 6 + 4 + 1 +
// 6 + 5 = 26. The list has seven entries because isValid has already tested these positions for
// digits.
int SpanienValidator::entitaetsSumme(const std::string& number) {
    const auto e = toDigitList(std::string_view(number).substr(1, 7));
    return doubledDigitSum(e[0]) + e[1] + doubledDigitSum(e[2]) + e[3] + doubledDigitSum(e[4]) +
           e[5] + doubledDigitSum(e[6]);
}

bool SpanienValidator::pruefeEntitaetMitZiffer(const std::string& number) {
    return zehnerErgaenzung(entitaetsSumme(number)) == number[8] - '0';
}

bool SpanienValidator::pruefeEntitaetMitBuchstabe(const std::string& number) {
    // k runs from 1 to 10, so the index stays inside the table. A sum of 26 gives k = 4 and 'D'; a
    // sum ending in 0 gives k = 10 and 'J'.
    const int k = 10 - entitaetsSumme(number) % 10;
    return ES_ENTITAET_BUCHSTABEN[k - 1] == number[8];
}

// The leading character decides which number is divided by 23: 'Y' puts a 1 in front, 'Z' a 2, the
// other letters drop out. "X1234567L" leaves 1234567 mod 23 = 19, the index of 'L'.
bool SpanienValidator::pruefePerson(const std::string& number) {
    const std::string ziffern = number.substr(1, 7);
    std::string text;
    switch (number[0]) {
        case 'Y':
            text = "1" + ziffern;
            break;
        case 'Z':
            text = "2" + ziffern;
            break;
        case 'K':
        case 'L':
        case 'M':
        case 'X':
            text = ziffern;
            break;
        default:
            // isValid lets only a digit reach this branch, so all eight leading characters are
            // digits.
            text = number.substr(0, 8);
    }
    const auto n = leseInt(text);
    return n && ES_PERSON_BUCHSTABEN[*n % 23] == number[8];
}

bool ZypernValidator::isValid(const std::string& number) const {
    if (number.size() != 9) {
        return false;
    }
    const auto d = toDigitList(std::string_view(number).substr(0, 8));
    // Numbers beginning with 12 are refused whatever their check letter.
    if (d.empty() || (d[0] == 1 && d[1] == 2)) {
        return false;
    }
    // Digits at even indexes go through the table, the others count as they are. Eight zeros give
    // 4 · 1 = 4 and so the letter 'E'.
    const int s = CY_WERT_GERADE[d[0]] + CY_WERT_GERADE[d[2]] + CY_WERT_GERADE[d[4]] +
                  CY_WERT_GERADE[d[6]] + d[1] + d[3] + d[5] + d[7];
    return number[8] == 'A' + s % 26;
}

bool NiederlandeValidator::isValid(const std::string& number) const {
    if (number.size() != 12) {
        return false;
    }
    // The last two characters must be digits other than 00, whichever of the two forms applies.
    const auto suffix = leseInt(number, 10, 11);
    if (!suffix || *suffix == 0) {
        return false;
    }
    return hatKlassischeForm(number) || hatModulo97Form(number, *suffix);
}

bool NiederlandeValidator::hatKlassischeForm(const std::string& number) {
    const auto d = toDigitList(std::string_view(number).substr(0, 9));
    if (d.empty()) {
        return false;
    }
    // The eight weights leave out the ninth digit, which is the check digit itself. 12345678 sums
    // to 156, remainder 2, so 123456782 passes; a remainder of 10 fits no digit.
    const int r = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 10 && d[8] == r && number[9] == 'B';
}

/// ISO 7064 MOD 97-10 over "NL" and the number, letters counting 10 to 35, '+' 36 and '*' 37.
bool NiederlandeValidator::hatModulo97Form(const std::string& number, int suffix) {
    std::string t;
    // A character becomes at most two digits, so twice the length including "NL" is enough.
    t.reserve(2 * (number.size() + 2));
    for (const char c : "NL" + number) {
        if (isDigit(c)) {
            t += c;
        } else if (isUpperLetter(c)) {
            t += std::to_string(c - 'A' + 10);
        } else if (c == '+') {
            t += "36";
        } else if (c == '*') {
            t += "37";
        } else {
            return false;
        }
    }
    // Up to 28 digits exceed the built-in integer types, so the remainder is taken from the text.
    // Suffixes 01 and 99 can pass only in the classic form.
    return digitStringModulo(t, 97) == 1 && suffix >= 2 && suffix <= 98;
}

}  // namespace talvekrules_42_0
