// The conversions of SteuernummerVerifier between the internal and a Land's display form.

#include <stdexcept>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "rules/verifiers/steuernummer/SteuernummerForm.h"
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"

namespace talvekrules_42_0 {

namespace {

constexpr const char* NUR_GUELTIGE = "Konvertiere nur gültige Steuernummmern.";

void pruefeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
            "defdatenSteuernummer! (IMetafeld::convert)");
    }
}

}  // namespace

IFeldtypVordefiniert::Konvertierung SteuernummerVerifier::convertToOberflaeche(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    // The full check runs first. Once it passes, wert has thirteen digits and its Land a fitting
    // layout, so the substrings below stay in range.
    if (!getFehlertext(wert, defdaten).empty()) {
        return {wert, NUR_GUELTIGE};
    }
    const std::string landText = wert.substr(0, 2);
    const IDefdatenBundesland& land = bundesland(*defdaten, leseZiffern(landText));
    const std::size_t a = land.getFinanzamtStellen();
    const std::size_t b = land.getBezirkLaenge();
    const std::size_t c = land.getUnterscheidungsnummerLaenge();
    // With group lengths 3, 3 and 4, "2166081508156" splits into "166", "815", "0815" and "6",
    // followed by "@21". The tax-office part is taken from the right end of the first four digits,
    // and the fixed 0 at index 4 is dropped.
    return {land.getPraefix() + wert.substr(4 - a, a) + land.getTrennerNachFinanzamt() +
                wert.substr(5, b) + land.getTrennerNachBezirk() + wert.substr(5 + b, c) +
                land.getTrennerNachUnterscheidungsnummer() + wert.substr(5 + b + c) +
                LANDNUMMER_TRENNER + landText,
            ""};
}

IFeldtypVordefiniert::Konvertierung SteuernummerVerifier::convertToIntern(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // This stays outside the try block below, so missing definition data reaches the caller as an
    // exception instead of becoming a message about the value.
    pruefeDefdaten(defdaten);
    const auto trenner = wert.find(LANDNUMMER_TRENNER);
    // A value without the Land number is a bad value like any other, not a failed call: the
    // formal check must be able to report it.
    if (trenner == std::string::npos || trenner + 1 == wert.size()) {
        return {wert, STEUERNUMMER_FEHLERTEXT};
    }
    try {
        return konvertiereZuIntern(wert, wert.substr(trenner + 1), *defdaten);
    } catch (const std::runtime_error&) {
        // A Land number without a usable layout makes bundesland throw; here that counts as a bad
        // input value.
        return {wert, STEUERNUMMER_FEHLERTEXT};
    }
}

IFeldtypVordefiniert::Konvertierung SteuernummerVerifier::konvertiereZuIntern(
    const std::string& wert, const std::string& landText,
    const IDefdatenSteuernummer& defdaten) const {
    int landNummer = 0;
    if (!boost::conversion::try_lexical_convert(landText, landNummer)) {
        return {wert, STEUERNUMMER_FEHLERTEXT};
    }
    const IDefdatenBundesland& land = bundesland(defdaten, landNummer);
    RegexMatcher matcher(getOberflaechenRegex(land), wert);
    if (!matcher.matchesWhole()) {
        return {wert, STEUERNUMMER_FEHLERTEXT};
    }
    // The display form may leave out leading digits of the tax-office number, and the Land number
    // supplies them: Land 21 with the three digits "166" gives "2" + "166" = "2166".
    const std::string bufa =
        std::to_string(landNummer).substr(0, 4 - land.getFinanzamtStellen()) + matcher.group(1);
    // With fewer than two digits borrowed, the typed digits can contradict the Land number: "266"
    // with "@21" gives "2266", which does not start with "21" and is refused.
    if (bufa.size() < 2 || bufa.compare(0, 2, landText) != 0) {
        return {wert, STEUERNUMMER_FEHLERTEXT};
    }
    // Only the layout has been checked at this point; district, negative patterns and check digit
    // are left to verify.
    return {bufa + "0" + matcher.group(2) + matcher.group(3) + matcher.group(4), ""};
}

}  // namespace talvekrules_42_0
