#pragma once

#include "rules/evaluation/sorting/AbstractSorter.h"

namespace talvekrules_42_0 {

/// The sorter of a data type's "SortedData": the sort keys of its metadata, a data set that
/// passes the formal check without any entry, and instances numbered 1..n in sorted order.
/// Borrows the metadata; threads may share it.
class StandardSorter : public AbstractSorter {
public:
    using AbstractSorter::AbstractSorter;

protected:
    const SortInfo& getSortInfo() const override;
    /// False without sort keys (then no check runs), and when the formal check of the data set
    /// reports anything, or the sink held entries before. The formal errors reach `ergebnis`
    /// (except those of test identification numbers); the logger may be null.
    bool pruefeVorbedingung(const SortInfo& info, IDaten* daten, IErgebnis* ergebnis,
                            ILogger* logger) override;
    void nummeriereNeu(DataGroupNode::Gruppen::value_type& gruppe) override;
};

}  // namespace talvekrules_42_0
