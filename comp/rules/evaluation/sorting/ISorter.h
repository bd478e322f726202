#pragma once

namespace talvekrules_42_0 {

class IDaten;
class IErgebnis;
class ILogger;

/// Orders the instances of repeated groups of a data set by the values of chosen fields.
class ISorter {
public:
    virtual ~ISorter() = default;

    /// The sorted data set, newly allocated and owned by the caller, in which case `daten` has
    /// been deleted; or `daten` itself, unchanged, when it cannot be sorted. Requires non-null
    /// `daten` and `ergebnis`; the logger may be null.
    virtual IDaten* sort(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) = 0;

protected:
    ISorter() = default;
    ISorter(const ISorter&) = default;
    ISorter& operator=(const ISorter&) = default;
};

}  // namespace talvekrules_42_0
