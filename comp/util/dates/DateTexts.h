#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace varo::util::detail {

// Helpers shared by the texts of dates and times; not part of the library's interface.

/// The decimal number, left-padded with '0' to width digits (a sign stays in front).
std::string zahl(std::int64_t wert, std::size_t breite);

/// Replaces every occurrence of each code by its text, code after code, continuing behind each
/// inserted text.
std::string ersetzeCodes(std::string pattern,
                         std::span<const std::pair<const char*, std::string>> codes);

}  // namespace varo::util::detail
