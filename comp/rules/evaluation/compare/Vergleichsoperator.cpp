/*
 * Maps operator codes to a relation or a tolerance bound by table lookup and builds the error
 * texts for codes that do not fit. The two code ranges do not touch: 6 and 7 lie between them and
 * yield nothing from either lookup, so callers can try one after the other.
 */
#include "rules/evaluation/compare/Vergleichsoperator.h"

#include <array>

namespace talvekrules_42_0 {

namespace {

// Indexed by the operator code itself, so the order must follow the constants GROESSER to
// KLEINER_GLEICH.
constexpr std::array<Relation, 6> RELATIONEN{Relation::Groesser,       Relation::Ungleich,
                                             Relation::Kleiner,        Relation::Gleich,
                                             Relation::GroesserGleich, Relation::KleinerGleich};

// Indexed by the code's distance from TOLERANZ_10: code 9 reads entry 1, the bound 5.
constexpr std::array<int, 4> TOLERANZEN{10, 5, 2, 1};

}  // namespace

std::optional<Relation> relationFuerCode(int code) {
    // Tested before the cast, which would turn a negative code into a huge index.
    if (code < Vergleichsoperator::GROESSER || code > Vergleichsoperator::KLEINER_GLEICH) {
        return std::nullopt;
    }
    return RELATIONEN[static_cast<std::size_t>(code)];
}

std::optional<int> toleranzFuerCode(int code) {
    if (code < Vergleichsoperator::TOLERANZ_10 || code > Vergleichsoperator::TOLERANZ_1) {
        return std::nullopt;
    }
    return TOLERANZEN[static_cast<std::size_t>(code - Vergleichsoperator::TOLERANZ_10)];
}

std::string unbekannterOperatorText(int code, bool mitZeilenumbruch) {
    std::string text =
        "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(code) + ">";
    if (mitZeilenumbruch) {
        text += '\n';
    }
    return text;
}

std::string nurGleichheitFuerTexteText() {
    return "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und "
           "'!=' erlaubt.";
}

std::string toleranzFuerTexteText() {
    return "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";
}

}  // namespace talvekrules_42_0
