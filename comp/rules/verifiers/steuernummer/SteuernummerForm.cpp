/*
 * Turns a Land's definition data into a checked layout and a display pattern, and reads digit
 * groups as numbers. Layouts pass through bundesland first, so the group lengths used for patterns
 * and substrings add up to thirteen digits.
 */
#include "rules/verifiers/steuernummer/SteuernummerForm.h"

#include <charconv>
#include <stdexcept>

namespace talvekrules_42_0 {

namespace {

std::string ziffernGruppe(int laenge) {
    return "([0-9]{" + std::to_string(laenge) + "})";
}

// Thirteen digits are four for the tax office, the fixed 0, seven for district and third group
// together, and the check digit; hence b + c must be 7.
bool passtInSteuernummer(const IDefdatenBundesland& land) {
    const int a = land.getFinanzamtStellen();
    const int b = land.getBezirkLaenge();
    const int c = land.getUnterscheidungsnummerLaenge();
    return a >= 0 && a <= 4 && b >= 0 && c >= 0 && b + c == 7;
}

}  // namespace

int leseZiffern(std::string_view ziffern) {
    int wert = 0;
    const char* ende = ziffern.data() + ziffern.size();
    // std::from_chars would accept a leading minus sign, which could be confused with the -1 for
    // failure.
    if (ziffern.empty() || ziffern.front() < '0' || ziffern.front() > '9') {
        return -1;
    }
    const auto [stelle, fehler] = std::from_chars(ziffern.data(), ende, wert);
    // Both trailing characters, as in "12a", and a value too large for int end in -1.
    return fehler == std::errc() && stelle == ende ? wert : -1;
}

const IDefdatenBundesland& bundesland(const IDefdatenSteuernummer& defdaten, int landNummer) {
    const IDefdatenBundesland* land = defdaten.getDefdatenBundesland(landNummer);
    if (land == nullptr || !passtInSteuernummer(*land)) {
        throw std::runtime_error("Die Definitionsdaten der Bundeslandnummer " +
                                 std::to_string(landNummer) +
                                 " beschreiben keine 13-stellige Steuernummer.");
    }
    return *land;
}

// konvertiereZuIntern reads groups 1 to 4 by number. A group of length 0 still gets its
// parentheses, so the numbering stays the same for each Land.
std::string oberflaechenMuster(const IDefdatenBundesland& land) {
    return land.getPraefix() + ziffernGruppe(land.getFinanzamtStellen()) +
           land.getTrennerNachFinanzamt() + ziffernGruppe(land.getBezirkLaenge()) +
           land.getTrennerNachBezirk() + ziffernGruppe(land.getUnterscheidungsnummerLaenge()) +
           land.getTrennerNachUnterscheidungsnummer() + "([0-9]{1})@([0-9]{2})";
}

}  // namespace talvekrules_42_0
