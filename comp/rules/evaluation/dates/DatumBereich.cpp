/*
 * Checks closed time ranges for overlap. The constructor refuses not-a-date-time bounds but
 * accepts a reversed pair, so the overlap tests ask isGueltig before they compare bounds.
 */
#include "rules/evaluation/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

#include "rules/evaluation/compare/Vergleich.h"
#include "rules/evaluation/compare/Vergleichsoperator.h"

namespace talvekrules_42_0 {

using boost::posix_time::ptime;

DatumBereich::DatumBereich(const ptime& start, const ptime& ende, const ValidationLogger& logger)
    : start(start), ende(ende), logger(logger) {
    if (start.is_not_a_date_time() || ende.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden "
            "Datum aufgerufen werden.");
    }
}

bool DatumBereich::isGueltig() const {
    return vergleicheZeitpunkte(Vergleichsoperator::KLEINER_GLEICH, start, ende);
}

bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
    // Inclusive on both sides: 1 to 5 March and 5 to 9 March overlap. Without the validity checks
    // a reversed range from 9 to 1 March would count as overlapping 1 to 9 March.
    return isGueltig() && other.isGueltig() && ende >= other.start && other.ende >= start;
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& liste) const {
    return std::any_of(liste.begin(), liste.end(),
                       [this](const DatumBereich& other) { return ueberschneidet(other); });
}

}  // namespace talvekrules_42_0
