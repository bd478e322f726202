#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace varo::util::detail {

// Helpers shared by the date and time classes; not part of the library's interface.

/// Sum, difference and product in two's complement. Day numbers and milliseconds of dates far
/// beyond any real one wrap around instead of overflowing, since no field is ever checked.
constexpr std::int64_t plus(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t minus(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t mal(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// The decimal number, left-padded with '0' to width digits (a sign stays in front).
std::string zahl(std::int64_t wert, std::size_t breite);

/// Replaces every occurrence of each code by its text, code after code, continuing behind each
/// inserted text.
std::string ersetzeCodes(std::string pattern,
                         std::span<const std::pair<const char*, std::string>> codes);

}  // namespace varo::util::detail
