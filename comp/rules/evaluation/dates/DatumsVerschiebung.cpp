#include <algorithm>
#include <cstdint>
#include <limits>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/evaluation/dates/DatumsArithmetik.h"

namespace talvekrules_42_0 {

namespace {

using boost::posix_time::ptime;
namespace greg = boost::gregorian;

constexpr std::int64_t ERSTES_JAHR = 1400;
constexpr std::int64_t LETZTES_JAHR = 9999;

std::int64_t abgerundetGeteilt(std::int64_t zaehler, std::int64_t nenner) {
    const std::int64_t quotient = zaehler / nenner;
    return (zaehler % nenner != 0 && zaehler < 0) ? quotient - 1 : quotient;
}

/// The amount as a count of units; one beyond 32 bits would leave the calendar for most units
/// and is refused as the calendar refuses any other year out of range.
int alsAnzahl(const ZABRationalNumber& anzahl) {
    const std::int64_t wert = anzahl.toInteger();
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
        throw greg::bad_year();
    }
    return static_cast<int>(wert);
}

bool istLetzterTag(const greg::date& datum) {
    return datum.day() == greg::gregorian_calendar::end_of_month_day(datum.year(), datum.month());
}

/// t in the month with the given number (year * 12 + month - 1), its day cut to that month's
/// length; with amEndeBleiben the last day of a month stays the last day.
ptime imMonat(const ptime& t, std::int64_t zielMonat, bool amEndeBleiben) {
    const std::int64_t jahr = abgerundetGeteilt(zielMonat, 12);
    if (jahr < ERSTES_JAHR || jahr > LETZTES_JAHR) {
        throw greg::bad_year();
    }
    const auto monat = static_cast<unsigned short>(zielMonat - jahr * 12 + 1);
    const auto zielJahr = static_cast<unsigned short>(jahr);
    const greg::date start = t.date();
    const unsigned short letzter = greg::gregorian_calendar::end_of_month_day(zielJahr, monat);
    const unsigned short tag = (amEndeBleiben && istLetzterTag(start))
                                   ? letzter
                                   : std::min<unsigned short>(start.day(), letzter);
    return ptime(greg::date(zielJahr, monat, tag), t.time_of_day());
}

std::int64_t monatsNummer(const ptime& t) {
    const greg::date datum = t.date();
    return std::int64_t{datum.year()} * 12 + datum.month() - 1;
}

/// t moved by whole days and microseconds, computed on day numbers so that no amount of a
/// 32-bit count can overflow.
ptime verschiebe(const ptime& t, std::int64_t tage, std::int64_t mikros) {
    static const greg::date ersterTag(ERSTES_JAHR, 1, 1);
    static const greg::date letzterTag(LETZTES_JAHR, 12, 31);
    const std::int64_t tageszeit = t.time_of_day().total_microseconds() + mikros;
    const std::int64_t uebertrag =
        abgerundetGeteilt(tageszeit, mikrosekundenJeEinheit(Zeiteinheit::TAG));
    const std::int64_t tagNummer = std::int64_t{t.date().day_number()} + tage + uebertrag;
    if (tagNummer < ersterTag.day_number() || tagNummer > letzterTag.day_number()) {
        throw greg::bad_year();
    }
    return ptime(ersterTag + greg::days(tagNummer - ersterTag.day_number()),
                 boost::posix_time::microseconds(
                     tageszeit - uebertrag * mikrosekundenJeEinheit(Zeiteinheit::TAG)));
}

}  // namespace

ZABDate addiereZeit(const ZABDate& datum, const ZABRationalNumber& anzahl, int einheit) {
    if (datum.isUndetermined() || anzahl.isUndetermined()) {
        return ZABDate::UNDETERMINED;
    }
    const bool unsicher = datum.isUncertain() || anzahl.isUncertain();
    if (!datum.hasValue() || anzahl.isUngueltig()) {
        return ZABDate(ptime(), unsicher, false);
    }
    return ZABDate(addiereEinheiten(datum.getTime(), alsAnzahl(anzahl), einheit), unsicher, false);
}

ptime addiereEinheiten(const ptime& t, int n, int einheit) {
    switch (einheit) {
        case Zeiteinheit::JAHR:
            return addiereJahre(t, n);
        case Zeiteinheit::MONAT:
            return addiereMonate(t, n);
        case Zeiteinheit::TAG:
            return t.is_special() ? t : verschiebe(t, n, 0);
        default:
            return t.is_special() ? t : verschiebe(t, 0, n * mikrosekundenJeEinheit(einheit));
    }
}

ptime addiereJahre(const ptime& t, int jahre) {
    return t.is_special() ? t : imMonat(t, monatsNummer(t) + std::int64_t{jahre} * 12, true);
}

ptime addiereMonate(const ptime& t, int monate) {
    return t.is_special() ? t : imMonat(t, monatsNummer(t) + monate, false);
}

}  // namespace talvekrules_42_0
