#pragma once

#include <cstdint>

namespace talvekrules_42_0 {

/// The unit codes of the date arithmetic, as generated rule code passes them. Every code not
/// named here means seconds.
namespace Zeiteinheit {
inline constexpr int JAHR = 1;
inline constexpr int MONAT = 2;
inline constexpr int TAG = 5;
inline constexpr int STUNDE = 11;
inline constexpr int MINUTE = 12;
inline constexpr int SEKUNDE = 13;
}  // namespace Zeiteinheit

/// The length of a day, hour, minute or second in microseconds; every other code, years and
/// months included, counts as a second.
constexpr std::int64_t mikrosekundenJeEinheit(int einheit) {
    switch (einheit) {
        case Zeiteinheit::TAG:
            return 86'400'000'000;
        case Zeiteinheit::STUNDE:
            return 3'600'000'000;
        case Zeiteinheit::MINUTE:
            return 60'000'000;
        default:
            return 1'000'000;
    }
}

}  // namespace talvekrules_42_0
