#include "rules/evaluation/values/ZABDate.h"

#include <tuple>

namespace talvekrules_42_0 {

namespace {

using boost::posix_time::ptime;

/// The date of both operands that `waehle` prefers, or the one that has a value.
template <class Wahl>
ZABDate kombiniere(const ZABDate& a, const ZABDate& b, Wahl waehle) {
    if (a.isUndetermined() || b.isUndetermined()) {
        return ZABDate::UNDETERMINED;
    }
    const bool unsicher = a.isUncertain() || b.isUncertain();
    if (!a.hasValue()) {
        return ZABDate(b.getTime(), unsicher, false);
    }
    if (!b.hasValue()) {
        return ZABDate(a.getTime(), unsicher, false);
    }
    return ZABDate(waehle(a.getTime(), b.getTime()), unsicher, false);
}

}  // namespace

ZABDate::ZABDate(const ptime& time, bool uncertain, bool undetermined)
    : zeitpunkt(time), unsicher(uncertain), unbestimmt(undetermined) {}

ZABDate ZABDate::max(const ZABDate& b) const {
    return kombiniere(*this, b, [](const ptime& x, const ptime& y) { return x < y ? y : x; });
}

ZABDate ZABDate::min(const ZABDate& b) const {
    return kombiniere(*this, b, [](const ptime& x, const ptime& y) { return y < x ? y : x; });
}

ZABDate ZABDate::asUncertain() const {
    return ZABDate(zeitpunkt, true, unbestimmt);
}

bool ZABDate::operator==(const ZABDate& b) const {
    return zeitpunkt == b.zeitpunkt && unsicher == b.unsicher && unbestimmt == b.unbestimmt;
}

// The date library orders not-a-date-time against nothing, which would leave a set without a
// strict order; a date without value therefore sorts before every time point.
bool ZABDate::operator<(const ZABDate& b) const {
    if (hasValue() != b.hasValue()) {
        return !hasValue();
    }
    if (hasValue() && zeitpunkt != b.zeitpunkt) {
        return zeitpunkt < b.zeitpunkt;
    }
    return std::tie(unsicher, unbestimmt) < std::tie(b.unsicher, b.unbestimmt);
}

}  // namespace talvekrules_42_0
