#pragma once

#include <cstdint>

namespace talvekrules_42_0 {

/// The three-valued result of a rule condition. Stored as a 32-bit value, so a generated rule
/// may hand over any number; only the combiners' second operand is checked.
enum ValidType : std::int32_t {
    /// The condition holds, and nothing that is not yet known can change that.
    ValidWahr = 0,
    /// The condition holds for the known values, but their flags allow the opposite outcome.
    ValidUnbestimmt = 1,
    /// The condition does not hold, or cannot be evaluated at all.
    ValidFalsch = 2,
};

/// The results as objects, for operations that answer by reference. They live as long as the
/// module.
inline constexpr ValidType VALID_WAHR = ValidWahr;
inline constexpr ValidType VALID_UNBESTIMMT = ValidUnbestimmt;
inline constexpr ValidType VALID_FALSCH = ValidFalsch;

/// Three-valued AND: false wins, then undetermined. Returns `a`, `b`'s constant or one of the
/// constants above; the reference lives as long as `a` or the module. Throws
/// std::invalid_argument when `b` is not 0, 1 or 2 (`a` is not checked and may come back as
/// it is).
const ValidType& verknuepfeUnd(const ValidType& a, const ValidType& b);

/// Three-valued OR: true wins, then undetermined. Returns and throws as verknuepfeUnd.
const ValidType& verknuepfeOder(const ValidType& a, const ValidType& b);

}  // namespace talvekrules_42_0
