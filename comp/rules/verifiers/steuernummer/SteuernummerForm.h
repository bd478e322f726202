#pragma once

#include <string>
#include <string_view>

#include "rules/api/verifiers/IDefdatenSteuernummer.h"

// The forms of a German tax number that the tax-number, federal and unit-value verifiers share.

namespace talvekrules_42_0 {

/// The internal form: Land number, the rest of the tax-office number, "0", eight digits.
inline constexpr const char* STEUERNUMMER_MUSTER = "([0-9]{2})([0-9]{2})0[0-9]{8}";

/// Ends the display form, before the two-digit Land number.
inline constexpr char LANDNUMMER_TRENNER = '@';

/// The message of every failed tax-number check (ids 1001 to 1005).
inline constexpr const char* STEUERNUMMER_FEHLERTEXT =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

/// The value of a text of decimal digits; -1 for the empty text or any other character.
int leseZiffern(std::string_view ziffern);

/// The Land's layout. Throws std::runtime_error when the definition data gives none or one whose
/// group lengths do not fit a 13-digit number.
const IDefdatenBundesland& bundesland(const IDefdatenSteuernummer& defdaten, int landNummer);

/// The display pattern of the Land: its texts around the groups of tax-office digits, district,
/// third group and check digit, then "@" and the Land number.
std::string oberflaechenMuster(const IDefdatenBundesland& land);

}  // namespace talvekrules_42_0
