#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varo::util {

// Numbers written as German text: a decimal comma, '.' between thousands, an optional leading
// sign. Every text is trimmed of WHITESPACE first. The readers answer 0 for a text that is no
// number instead of failing. All functions are pure and may run on any thread.

/// The trimmed text without one leading sign, trimmed again.
std::string stripSign(std::string_view text);
/// stripSign of the text; "0" when that is empty.
std::string absoluteNumberText(std::string_view text);
/// absoluteNumberText, preceded by '0' up to width characters.
std::string padAbsoluteNumber(std::string_view text, std::size_t width);
/// As padAbsoluteNumber, but a leading '-' stays in front of the zeros.
std::string padNumber(std::string_view text, std::size_t width);
/// "-" for a text that begins with '-', followed by absoluteNumberText.
std::string normalizeSignedNumber(std::string_view text);
/// The print form: one sign at most, no leading zeros but one before a comma ("  -0012,30 "
/// gives "-12,30"). Other characters are not checked.
std::string normalizeNumberString(std::string_view text);
/// The form the readers parse: one sign at most, "0" before a first non-digit (",5" gives
/// "0,5"); the empty text stays empty.
std::string prepareNumberForParsing(std::string_view text);

/// Not empty, and after the sign only digits and at most one ','.
bool isNumberText(std::string_view text);
/// Not empty after the sign, and only the digits '0' to '9'.
bool isIntegerText(std::string_view text);
/// isNumberText with ',' third from the end.
bool hasTwoDecimals(std::string_view text);

/// '.' between groups of three digits left of the decimal comma. Throws std::out_of_range for
/// the empty text. Digits are not checked.
std::string insertThousandsSeparators(std::string_view text);
/// printf's "%.*f" with a decimal comma.
std::string formatDecimal(double value, int decimals);
/// The decimal point of the global locale, as a text of one character.
std::string localeDecimalPoint();

/// The value of a German number text; 0.0 for a text that is no number ("12.5" among them).
double toDouble(std::string_view text);
/// toDouble as float; beyond the float range infinity of its sign.
float toFloat(std::string_view text);
/// The integer part of a German number text, decimals cut off; saturates at the 64-bit limits.
std::int64_t toInt64(std::string_view text);

}  // namespace varo::util
