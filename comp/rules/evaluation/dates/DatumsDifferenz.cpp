#include <cstdint>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/evaluation/dates/DatumsArithmetik.h"

namespace talvekrules_42_0 {

namespace {

using boost::posix_time::ptime;

void pruefeKalenderZeitpunkt(const ptime& t) {
    if (t.is_special()) {
        throw std::invalid_argument("Der Zeitpunkt liegt nicht im Kalender.");
    }
}

/// Whole years from a to b, a <= b: the years of b's date minus one when a moved by them lies
/// beyond b.
std::int64_t ganzeJahre(const ptime& a, const ptime& b) {
    const int jahre = b.date().year() - a.date().year();
    return addiereJahre(a, jahre) <= b ? jahre : jahre - 1;
}

/// Whole months from a to b, a <= b. Moving by months only grows, so the count is that of b's
/// month unless a moved so far lies beyond b.
std::int64_t ganzeMonate(const ptime& a, const ptime& b) {
    const int monate =
        (b.date().year() - a.date().year()) * 12 + b.date().month() - a.date().month();
    return addiereMonate(a, monate) <= b ? monate : monate - 1;
}

/// Counted from the earlier date and given the sign of the direction, so that both directions
/// truncate toward zero.
template <class Zaehlung>
std::int64_t mitRichtung(const ptime& a, const ptime& b, Zaehlung zaehle) {
    return b < a ? -zaehle(b, a) : zaehle(a, b);
}

std::int64_t teil(const ptime& t, int einheit) {
    switch (einheit) {
        case Zeiteinheit::JAHR:
            return t.date().year();
        case Zeiteinheit::MONAT:
            return t.date().month();
        case Zeiteinheit::TAG:
            return t.date().day();
        case Zeiteinheit::STUNDE:
            return t.time_of_day().hours();
        case Zeiteinheit::MINUTE:
            return t.time_of_day().minutes();
        default:
            return t.time_of_day().seconds();
    }
}

}  // namespace

ZABRationalNumber zeitDifferenz(const ZABDate& a, const ZABDate& b, int einheit) {
    if (a.isUndetermined() || b.isUndetermined()) {
        return ZABRationalNumber::UNDETERMINED;
    }
    const bool unsicher = a.isUncertain() || b.isUncertain();
    const RationalNumber wert = a.hasValue() && b.hasValue()
                                    ? zeitDifferenzInEinheit(a.getTime(), b.getTime(), einheit)
                                    : ZABRationalNumber::ZERO;
    return ZABRationalNumber(wert, false, unsicher, unsicher, false);
}

RationalNumber zeitDifferenzInEinheit(const ptime& a, const ptime& b, int einheit) {
    pruefeKalenderZeitpunkt(a);
    pruefeKalenderZeitpunkt(b);
    switch (einheit) {
        case Zeiteinheit::JAHR:
            return RationalNumber(mitRichtung(a, b, ganzeJahre));
        case Zeiteinheit::MONAT:
            return RationalNumber(mitRichtung(a, b, ganzeMonate));
        default:
            return RationalNumber((b - a).total_microseconds() / mikrosekundenJeEinheit(einheit));
    }
}

ZABRationalNumber datumsBestandteil(const ZABDate& datum, int einheit) {
    if (datum.isUndetermined()) {
        return ZABRationalNumber::UNDETERMINED;
    }
    RationalNumber wert = ZABRationalNumber::ZERO;
    if (datum.hasValue()) {
        pruefeKalenderZeitpunkt(datum.getTime());
        wert = RationalNumber(teil(datum.getTime(), einheit));
    }
    const bool unsicher = datum.isUncertain();
    return ZABRationalNumber(wert, false, unsicher, unsicher, false);
}

}  // namespace talvekrules_42_0
