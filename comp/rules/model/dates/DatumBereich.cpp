/*
 * Turns the text of a date range into two parsers, each completed with its own year. The years
 * have to be settled first: both dates are read as if in one comparison year, and an end before
 * the start means that the range runs over a year end. The mode then decides which side moves by a
 * year.
 */
#include "rules/model/dates/DatumBereich.h"

#include <optional>
#include <stdexcept>

#include "rules/model/dates/DatumFunktionen.h"

namespace talvekrules_42_0 {
namespace {

// A leap year, so that 29 February stays a valid date in the comparison.
constexpr unsigned kVergleichsjahr = 2000;

// What DatumParser::parse reads, or nullopt where it would throw its std::runtime_error: the
// format check of every date range comes here, so an unreadable part must not cost an exception.
std::optional<boost::posix_time::ptime> liesVollstaendig(const std::string& teil,
                                                         const std::string& muster,
                                                         bool gleicheTrennerAn) {
    DatumParser parser{std::string(teil), std::string(muster)};
    completeDatum(parser, muster, gleicheTrennerAn, kVergleichsjahr);
    const DatumParts parts = parser.getParts();
    if (parts.empty() || !arePartsValid(parts)) {
        return std::nullopt;
    }
    return buildZeitpunkt(parts);
}

}  // namespace

bool crossesYearEnd(const std::string& erster, const std::string& zweiter,
                    const std::string& muster, bool gleicheTrennerAn, const unsigned* modus) {
    if (modus == nullptr || *modus == 0) {
        return false;
    }
    const auto ende = liesVollstaendig(zweiter, muster, gleicheTrennerAn);
    const auto anfang = liesVollstaendig(erster, muster, gleicheTrennerAn);
    // The comparison is strict, so a range whose two dates are equal does not cross a year end.
    return ende && anfang && *ende < *anfang;
}

void getRangeYears(const std::string& muster, const std::vector<std::string>& teile,
                   const unsigned* modus, unsigned jahr, bool gleicheTrennerAn,
                   std::vector<unsigned>& jahre) {
    jahre.assign({jahr, jahr});
    if (teile.size() < 2) {
        throw std::out_of_range("Ein Datumsbereich braucht zwei Teile");
    }
    if (!crossesYearEnd(teile[0], teile[1], muster, gleicheTrennerAn, modus)) {
        return;
    }
    // A crossing is reported only for a non-null mode, so modus can be dereferenced here. For
    // "20.12." to "05.01." and jahr 2024, mode 2 gives 2023 and 2024, mode 1 gives 2024 and 2025.
    if (*modus == 2) {
        jahre[0] = jahr - 1;
    } else if (*modus == 1) {
        jahre[1] = jahr + 1;
    }
}

void splitDatumBereich(const std::string& text, const std::string& trenner,
                       const std::string& muster, bool gleicheTrennerAn, unsigned jahr,
                       const unsigned* modus, std::vector<DatumParser>& out) {
    std::vector<std::string> teile;
    splitAtSeparator(text, trenner, teile);
    std::vector<unsigned> jahre;
    getRangeYears(muster, teile, modus, jahr, gleicheTrennerAn, jahre);
    // Cleared only after the steps above, so an exception for fewer than two parts leaves the
    // caller's old content in place.
    out.clear();
    for (std::size_t i = 0; i < 2; ++i) {
        // The parts may be moved from here because getRangeYears has already read them.
        out.emplace_back(std::move(teile[i]), std::string(muster));
        completeDatum(out.back(), muster, gleicheTrennerAn, jahre[i]);
    }
}

}  // namespace talvekrules_42_0
