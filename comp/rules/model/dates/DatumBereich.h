#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules/model/dates/DatumParser.h"

// Date ranges, two-digit years and the positional date check. Stateless; any thread may call
// these functions.
namespace talvekrules_42_0 {

/// The year reference of a yearless date range (0 one year, 1 end in the following year, 2 start
/// in the previous year) crosses a year end: the second date, completed with the year 2000, lies
/// before the first. A null mode counts as 0; a part the parser cannot read counts as no
/// crossing.
bool crossesYearEnd(const std::string& erster, const std::string& zweiter,
                    const std::string& muster, bool gleicheTrennerAn, const unsigned* modus);
/// Both years are jahr, except across a year end: mode 2 gives the first jahr - 1, mode 1 the
/// second jahr + 1. Throws std::out_of_range for fewer than two parts.
void getRangeYears(const std::string& muster, const std::vector<std::string>& teile,
                   const unsigned* modus, unsigned jahr, bool gleicheTrennerAn,
                   std::vector<unsigned>& jahre);
/// The start and end parser of a range text, each completed with its year; out is cleared first.
void splitDatumBereich(const std::string& text, const std::string& trenner,
                       const std::string& muster, bool gleicheTrennerAn, unsigned jahr,
                       const unsigned* modus, std::vector<DatumParser>& out);

/// The year of the local clock's current date.
unsigned currentYear();
/// The latest year not after the current one that ends in the two digits.
unsigned expandTwoDigitYear(unsigned zweistellig);
/// The latest year not after aktuellesJahr that ends in the two digits (22 against 2022 gives
/// 2022, 23 gives 1923).
unsigned expandTwoDigitYear(unsigned zweistellig, unsigned aktuellesJahr);
/// 1 for a Gregorian leap year, else 0.
int leapYearFlag(int jahr);
/// The first position of "dd", "MM", "yy" or "yyyy" in the pattern, or npos. Throws
/// std::invalid_argument for any other token.
std::size_t findPatternToken(const std::string& muster, const std::string& token);
/// The number written at that place: -1 for npos or a place beyond the value; an optional sign
/// and digits only, else boost::bad_lexical_cast.
int readNumberAt(const std::string& wert, std::size_t stelle, std::size_t laenge);
/// The value, read at the places of the pattern's "dd", "MM" and "yyyy" (or "yy", widened against
/// the current year), is a valid calendar date. A field that does not read as a number gives
/// false. Never throws.
bool pruefeDatumPositionell(const std::string& wert, const std::string& muster);
/// As above, with a two-digit year widened against aktuellesJahr instead of the local clock.
bool pruefeDatumPositionell(const std::string& wert, const std::string& muster,
                            unsigned aktuellesJahr);

}  // namespace talvekrules_42_0
