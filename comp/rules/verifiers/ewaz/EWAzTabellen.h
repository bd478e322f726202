#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/model/text/Regex.h"

// The fixed tables of the unit-value file numbers (Einheitswert-Aktenzeichen) of the sixteen
// Laender. Built on first use, safely across threads, and only read afterwards.

namespace talvekrules_42_0 {

/// One Land's file numbers.
struct EWAzLand {
    std::string_view kuerzel;
    int landNummer;
    /// Digits without the code digit; the internal form is one longer.
    int laenge;
    int kennziffer;
    /// Digits of the tax-office number in the display form (the last ones of four).
    int finanzamtStellen;
    /// 0, 1, 2, 4: a factor vector; 3: the number is a tax number.
    int pruefverfahren;
    /// The display form, "@" and the abbreviation.
    const Regex& anzeigemuster;
};

/// The Land of this number or abbreviation, or null.
const EWAzLand* ewazLandNachNummer(int landNummer);
const EWAzLand* ewazLandNachKuerzel(std::string_view kuerzel);

/// The set of tax-office numbers of a two-digit prefix, built anew; any other prefix than the
/// twenty of the table throws std::invalid_argument.
std::set<int> erzeugeFinanzamtsnummern(int praefix);

/// The stored set of a prefix, or null for a prefix without a set.
const std::set<int>* getFinanzamtsnummern(int praefix);

/// The factors of a check procedure, or null for a procedure without a vector.
const std::vector<int>* pruefFaktoren(int verfahren);

/// Compiles a display pattern of the small pattern language: Z a digit, B a capital letter, '-'
/// at most one separator (space, '/', '.', '-'), digits, '@' and '|' as they stand. Any other
/// character throws std::domain_error.
Regex compilePseudoRegex(std::string_view text);

}  // namespace talvekrules_42_0
