#pragma once

#include <algorithm>
#include <climits>
#include <set>

#include "rules/evaluation/controller/combiners/Combiner.h"
#include "rules/evaluation/values/ZABRationalNumber.h"

namespace talvekrules_42_0 {

/// The order that decides which values count as distinct: T's own operator<. Numbers by value,
/// texts by text, dates by time point and then both flags.
template <typename T>
struct UnterscheidbareWerte {
    bool operator()(const T& a, const T& b) const { return a < b; }
};

/// Numbers by value. Invalid numbers compare false with everything, which is no order a set
/// can hold; they stand before the valid ones and count as one value.
template <>
struct UnterscheidbareWerte<ZABRationalNumber> {
    bool operator()(const ZABRationalNumber& a, const ZABRationalNumber& b) const {
        if (a.isUngueltig() || b.isUngueltig()) {
            return a.isUngueltig() && !b.isUngueltig();
        }
        return a < b;
    }
};

/// The number of distinct values among those that have one. A value without one, or a mark,
/// makes the count possibly larger; an uncertain element makes it possibly larger or smaller.
template <typename T>
class NumberOfDifferentValuesCombiner final : public Combiner<T, ZABRationalNumber> {
public:
    ZABRationalNumber leeresErgebnis() const override { return ZABRationalNumber::UNDETERMINED; }

    ZABRationalNumber getErgebnis(bool force) const override {
        const bool unbestimmt =
            std::any_of(werte.begin(), werte.end(), [](const T& w) { return w.isUndetermined(); });
        const bool unsicher =
            std::any_of(werte.begin(), werte.end(), [](const T& w) { return w.isUncertain(); });
        const int anzahl = static_cast<int>(std::min<std::size_t>(werte.size(), INT_MAX));
        return ZABRationalNumber(anzahl, unbestimmt, force || unvollstaendig || unsicher,
                                 force || unsicher, false);
    }

    void add(const T& wert, const IFormatDefinition*, bool) override {
        if (wert.hasValue()) {
            werte.insert(wert);
        } else {
            unvollstaendig = true;
        }
    }

    void markiereUnbestimmt(const IFormatDefinition*) override { unvollstaendig = true; }

private:
    std::set<T, UnterscheidbareWerte<T>> werte;
    bool unvollstaendig = false;
};

}  // namespace talvekrules_42_0
