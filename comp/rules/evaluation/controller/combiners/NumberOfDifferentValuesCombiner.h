#pragma once

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "rules/evaluation/controller/combiners/Combiner.h"
#include "rules/evaluation/values/ZABRationalNumber.h"

namespace talvekrules_42_0 {

/// Whether a value equals no value, itself included, and so counts apart from every other: a
/// number too long to hold (invalid) compares false with every number, and in the order by
/// value it would stand for all of them.
template <typename T>
bool gleichtKeinemWert(const T&) {
    return false;
}

template <>
inline bool gleichtKeinemWert(const ZABRationalNumber& zahl) {
    return zahl.isUngueltig();
}

/// The number of distinct values among those that have one, distinct by T's operator<: numbers
/// by value, texts by text, dates by time point and then both flags. A value without one, or a
/// mark, makes the count possibly larger; an uncertain element makes it possibly larger or
/// smaller.
template <typename T>
class NumberOfDifferentValuesCombiner final : public Combiner<T, ZABRationalNumber> {
public:
    ZABRationalNumber leeresErgebnis() const override { return ZABRationalNumber::UNDETERMINED; }

    ZABRationalNumber getErgebnis(bool force) const override {
        const bool unbestimmt = irgendeiner([](const T& w) { return w.isUndetermined(); });
        const bool unsicher = irgendeiner([](const T& w) { return w.isUncertain(); });
        const int anzahl =
            static_cast<int>(std::min<std::size_t>(werte.size() + einzelne.size(), INT_MAX));
        return ZABRationalNumber(anzahl, unbestimmt, force || unvollstaendig || unsicher,
                                 force || unsicher, false);
    }

    void add(const T& wert, const IFormatDefinition*, bool) override {
        if (!wert.hasValue()) {
            unvollstaendig = true;
        } else if (gleichtKeinemWert(wert)) {
            einzelne.push_back(wert);
        } else {
            werte.insert(wert);
        }
    }

    void markiereUnbestimmt(const IFormatDefinition*) override { unvollstaendig = true; }

private:
    template <typename Test>
    bool irgendeiner(Test test) const {
        return std::any_of(werte.begin(), werte.end(), test) ||
               std::any_of(einzelne.begin(), einzelne.end(), test);
    }

    std::set<T> werte;
    /// The values that equal no other, each counted once.
    std::vector<T> einzelne;
    bool unvollstaendig = false;
};

}  // namespace talvekrules_42_0
