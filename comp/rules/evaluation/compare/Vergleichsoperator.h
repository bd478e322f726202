#pragma once

#include <optional>
#include <string>

namespace talvekrules_42_0 {

/// The operator codes that generated rule code passes to the comparisons. The codes are part of
/// the generated code and cannot change; other parts of the runtime use codings of their own.
namespace Vergleichsoperator {
inline constexpr int GROESSER = 0;
inline constexpr int UNGLEICH = 1;
inline constexpr int KLEINER = 2;
inline constexpr int GLEICH = 3;
inline constexpr int GROESSER_GLEICH = 4;
inline constexpr int KLEINER_GLEICH = 5;
/// abs(a - b) > 10, > 5, > 2 and > 1.
inline constexpr int TOLERANZ_10 = 8;
inline constexpr int TOLERANZ_5 = 9;
inline constexpr int TOLERANZ_2 = 10;
inline constexpr int TOLERANZ_1 = 11;
/// The text does not match the pattern; known to the pattern match only.
inline constexpr int PASST_NICHT = 12;
}  // namespace Vergleichsoperator

/// The order relation behind codes 0 to 5.
enum class Relation { Groesser, Ungleich, Kleiner, Gleich, GroesserGleich, KleinerGleich };

/// The relation of a code 0 to 5; none for every other code.
std::optional<Relation> relationFuerCode(int code);
/// The bound of a tolerance code 8 to 11 (10, 5, 2 or 1); none for every other code.
std::optional<int> toleranzFuerCode(int code);

/// Whether a and b stand in the relation; T needs the six comparison operators.
template <class T>
bool erfuellt(Relation relation, const T& a, const T& b) {
    switch (relation) {
        case Relation::Groesser:
            return a > b;
        case Relation::Ungleich:
            return a != b;
        case Relation::Kleiner:
            return a < b;
        case Relation::Gleich:
            return a == b;
        case Relation::GroesserGleich:
            return a >= b;
        case Relation::KleinerGleich:
            return a <= b;
    }
    return false;
}

/// The message for a code no comparison knows. The comparisons of time points and texts end
/// it with a line break, that of numbers does not; callers have always seen it so.
std::string unbekannterOperatorText(int code, bool mitZeilenumbruch);
/// The message for an order relation asked of texts.
std::string nurGleichheitFuerTexteText();
/// The message for a tolerance asked of texts.
std::string toleranzFuerTexteText();

}  // namespace talvekrules_42_0
