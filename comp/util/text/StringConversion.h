#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varo::util {

// Conversions between values and texts. Texts are written in the classic locale whatever the
// global one is: no grouping, and floating-point numbers with a decimal comma. The readers raise
// boost::bad_lexical_cast; their forms with a default return it instead. All functions may run
// on any thread.

/// Decimal text of an integer; "true" or "false" for bool; at most 4 (float) or 13 (double)
/// significant digits with a decimal comma. Instantiated for short, int, long, long long, their
/// unsigned forms, bool, float and double.
template <typename T>
std::string toString(const T& value);

template <>
std::string toString(const bool& value);
template <>
std::string toString(const float& value);
template <>
std::string toString(const double& value);

/// Forwards to the int instance.
std::string toString(int value);

// Hexadecimal texts zero-filled to a fixed width: 2, 4, 8 and 16 digits; a longer number is
// written whole. unsigned long holds 32-bit values throughout the module and takes the 8-digit
// form, although it is 64 bits wide here; unsigned long long is the 64-bit form. (std::uint64_t
// is unsigned long on this platform, so it takes the 8-digit form too.)
std::string toHexString(std::uint8_t value, bool upperCase);
std::string toHexString(std::uint16_t value, bool upperCase);
std::string toHexString(std::uint32_t value, bool upperCase);
std::string toHexString(unsigned long value, bool upperCase);
std::string toHexString(unsigned long long value, bool upperCase);
/// Sixteen upper-case hexadecimal digits, without prefix.
std::string toHexString(const void* pointer);

/// Strict C notation over the whole text (no blank around it). T is float or double.
template <typename T>
T fromString(std::string_view text);

/// German or C notation, a leading sign and blanks around it allowed (" 12,5", "-,5", "1e3");
/// no thousands separators. T is float or double.
template <typename T>
T parseDecimal(std::string_view text);
/// As parseDecimal, with the default for a text that does not convert.
template <typename T>
T parseDecimal(std::string_view text, T defaultValue);

/// "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0", in any case, not trimmed.
bool parseBool(std::string_view text);
bool parseBool(std::string_view text, bool defaultValue);
/// True for the true-words of parseBool, false for everything else.
bool parseBoolLenient(std::string_view text);

/// "," and "."; they live until the program ends.
const std::string& decimalComma();
const std::string& decimalPoint();

}  // namespace varo::util
