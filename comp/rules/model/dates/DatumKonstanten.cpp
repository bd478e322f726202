/*
 * Maps short selectors to the shared date constants: a letter to a component, a flag to a period
 * boundary, and a boundary to its month text.
 */
#include <stdexcept>

#include "rules/model/dates/DatumBestandteil.h"
#include "rules/model/dates/Periodengrenze.h"

namespace talvekrules_42_0 {

const DatumBestandteil& waehleBestandteil(char zeichen) {
    switch (zeichen) {
        case 'J':
            return JAHR;
        case 'M':
            return MONAT;
        case 'T':
            return TAG;
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + zeichen);
    }
}

const Periodengrenze& Periodengrenze::waehle(bool anfang) {
    return anfang ? ANFANG : ENDE;
}

std::string Periodengrenze::getMonatText() const {
    // A boundary whose value differs from that of ANFANG gets December.
    return wert == ANFANG.getWert() ? "01" : "12";
}

}  // namespace talvekrules_42_0
