#pragma once

#include <cstdint>
#include <string>

namespace talvekrules_42_0 {

// The contract with generated records. A record that breaks it is refused with
// std::invalid_argument whose text names the record, so that the generator's fault can be found.

/// Throws std::invalid_argument "Ungueltiger generierter Record " + record + ": " + grund.
[[noreturn]] void verwirfRecord(const std::string& record, const std::string& grund);

/// A copy of a text the record must hold; null is refused, naming the record and the field.
std::string pflichtText(const char* text, const std::string& record, const char* feld);

/// A 32-bit number of a record as the long that the keys hold, keeping its signed meaning
/// (0xFFFFFFFE becomes -2).
inline long alsLong(std::uint32_t wert) {
    return static_cast<long>(static_cast<std::int32_t>(wert));
}

}  // namespace talvekrules_42_0
