/*
 * Writes a point in time as text by weaving together two lists from the compiled pattern, its part
 * letters and its literals. For each letter the matching number is read from the time and
 * appended, followed by the next literal as long as another part comes after it.
 */
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumMuster.h"

namespace talvekrules_42_0 {
namespace {

long teilWert(const boost::posix_time::ptime& zeitpunkt, char buchstabe) {
    switch (buchstabe) {
        case 'y':
            return zeitpunkt.date().year();
        case 'M':
            return zeitpunkt.date().month().as_number();
        case 'd':
            return zeitpunkt.date().day();
        case 'H':
            return zeitpunkt.time_of_day().hours();
        case 'm':
            return zeitpunkt.time_of_day().minutes();
        // Any letter without a case of its own ends up as seconds, so a new kind of part needs a
        // case above.
        default:
            return zeitpunkt.time_of_day().seconds();
    }
}

void schreibeTeil(std::string& text, const boost::posix_time::ptime& zeitpunkt, char buchstabe) {
    const long wert = teilWert(zeitpunkt, buchstabe);
    // The year is written as it is; every other part with two digits at least.
    if (buchstabe != 'y' && wert < 10) {
        text += '0';
    }
    text += std::to_string(wert);
}

}  // namespace

std::string formatDatum(const boost::posix_time::ptime& zeitpunkt, const std::string& muster) {
    // Special values such as not_a_date_time have no calendar fields to read, so they are turned
    // away before any part is written.
    if (zeitpunkt.is_special()) {
        throw std::invalid_argument("formatDatum: kein gueltiger Zeitpunkt fuer das Muster '" +
                                    muster + "'");
    }
    const DatumMuster& kompiliert = DatumMuster::fuer(muster);
    const std::vector<char>& buchstaben = kompiliert.getBuchstaben();
    const std::vector<char>& literale = kompiliert.getLiterale();
    std::string text;
    std::size_t naechstesLiteral = 0;
    for (std::size_t i = 0; i < buchstaben.size(); ++i) {
        schreibeTeil(text, zeitpunkt, buchstaben[i]);
        if (i + 1 < buchstaben.size() && naechstesLiteral < literale.size()) {
            text += literale[naechstesLiteral++];
        }
    }
    // A closing literal such as the final '.' of "dd.MM." is written once more at the end.
    if (!literale.empty() && !muster.empty() && muster.back() == literale.back()) {
        // The loop adds literals only between parts: 5 March with "dd.MM." is "05.03" up to here
        // and "05.03." afterwards.
        text += literale.back();
    }
    return text;
}

}  // namespace talvekrules_42_0
