#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arithmetic that the national VAT-id rules share. Positions count from 0; a substring is
// given by its first and last position, both included, as the rules write it.

namespace talvekrules_42_0 {

using Ziffern = std::vector<int>;

/// The digit values of the text, or the empty list as soon as one character is not '0' to '9'.
/// Every rule treats an empty list as invalid.
Ziffern toDigitList(std::string_view text);

/// w0·d0 + w1·d1 + ...; the list must hold at least as many digits as there are weights.
int weightedSum(const Ziffern& d, std::initializer_list<int> weights);

/// The digit sum of 2·d for a digit d: the doubling step of the Luhn algorithm.
constexpr int doubledDigitSum(int d) {
    return d / 5 + 2 * (d % 5);
}

/// The remainder of a digit text of any length modulo m; the empty text gives 0.
int digitStringModulo(std::string_view digits, int m);

/// The value of a single character '0' to '9'.
std::optional<int> ziffer(char c);

/// s[von..bis] read by the lexical rules of the integer conversion: an optional leading '+' or
/// '-', then digits only, fitting the type. Nothing when the text is not such a number or the
/// positions lie outside it.
std::optional<int> leseInt(std::string_view s, std::size_t von, std::size_t bis);
std::optional<long long> leseInt64(std::string_view s, std::size_t von, std::size_t bis);

/// The whole text read the same way.
std::optional<int> leseInt(std::string_view s);

/// m written with at least two digits ("07", "12", "-5" for negatives as the integer writer does).
std::string zweistellig(int m);

/// Whether the value, read at the places of the pattern's letters ("yyMMdd", "ddMMyy"), is a
/// valid calendar date; a two-digit year is the latest such year not after aktuellesJahr.
bool matchesDatePattern(const std::string& pattern, const std::string& value, int aktuellesJahr);

/// The year of the local clock.
int aktuellesKalenderjahr();

}  // namespace talvekrules_42_0
