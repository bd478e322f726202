#pragma once

#include <cstdint>

namespace talvekrules_42_0 {

/// The direction of one sort key of a group. Generated records hold it as an int32: 0 is
/// ascending and every other value descending, so test with istAufsteigend rather than compare
/// with absteigend.
enum class SortOrder : std::int32_t { aufsteigend = 0, absteigend = 1 };

constexpr bool istAufsteigend(SortOrder order) {
    return order == SortOrder::aufsteigend;
}

}  // namespace talvekrules_42_0
