#pragma once

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/sorting/DataGroupNode.h"
#include "rules/evaluation/sorting/ISorter.h"

namespace talvekrules_42_0 {

/// The frame of a sorter: check the precondition, read the data set into a tree of group
/// instances, order every group that has sort keys, renumber it, and write a new data set.
/// Subclasses say where the sort keys come from, what the data set must satisfy, and how a
/// group is renumbered.
///
/// Borrows the metadata, which must outlive it. Each call builds its own tree; threads may
/// share a sorter whose subclass keeps no state.
class AbstractSorter : public ISorter {
public:
    using SortInfo = IMetaDataValidierung::SortInfo;

    /// Throws std::invalid_argument for null metadata.
    explicit AbstractSorter(IMetaDataValidierung* metaData);

    /// `daten` comes back unchanged when the precondition fails, and when the sorted data could
    /// not hold every value of the input (two rows of one field, or two sub-areas, in one
    /// instance, or a value with more indices than its path has groups); the latter is logged
    /// as a warning. Otherwise the caller gets a new data set
    /// and `daten` is deleted, once the new one stands: an exception leaves `daten` with the
    /// caller.
    IDaten* sort(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) override;

protected:
    /// The sort keys per group path. The reference lives as long as the metadata.
    virtual const SortInfo& getSortInfo() const = 0;
    virtual bool pruefeVorbedingung(const SortInfo& info, IDaten* daten, IErgebnis* ergebnis,
                                    ILogger* logger) = 0;
    /// Called with the tree before it is sorted; does nothing here.
    virtual void nachAufbau(DataGroupNode::Gruppen& wurzel);
    /// Gives the sorted instances of one group their new numbers.
    virtual void nummeriereNeu(DataGroupNode::Gruppen::value_type& gruppe) = 0;

    IMetaDataValidierung* getMetaData() const { return metaData; }

private:
    void sortiere(DataGroupNode::Gruppen& gruppen, const SortInfo& info);

    IMetaDataValidierung* metaData;
};

}  // namespace talvekrules_42_0
