#pragma once

#include <string>

#include "print2/IPrintDaten.h"
#include "rules/api/data/IDatenIterator.h"
#include "varozab2/daten/ZABDaten.h"

namespace varo::zab2 {

namespace detail {

// Both iterator interfaces name their identifier accessor `getIdentifier` with different
// results, which one class cannot override at once; each bridge forwards one of them.
class DatenIteratorBruecke : public talvekrules_42_0::IDatenIterator {
public:
    const talvekrules_42_0::IIdentifier& getIdentifier() const final { return getDatenId(); }

protected:
    virtual const talvekrules_42_0::IIdentifier& getDatenId() const = 0;
};

class PrintIteratorBruecke : public print2::IPrintDatenIterator {
public:
    const print2::IPrintIdentifier* getIdentifier() const final { return getPrintId(); }

protected:
    virtual const print2::IPrintIdentifier* getPrintId() const = 0;
};

}  // namespace detail

/// Walks the values of a `ZABDaten` in key order, for the rules runtime and for the print engine.
/// Borrows the block, which must outlive it. One thread at a time.
class ZABDatenIterator final : public detail::DatenIteratorBruecke,
                               public detail::PrintIteratorBruecke {
public:
    ZABDatenIterator(ZABDaten::Felder::const_iterator position,
                     ZABDaten::Felder::const_iterator ende);
    ~ZABDatenIterator() override;

    bool hasNext() const override;
    /// Throws std::out_of_range at the end.
    void next() override;
    /// A copy of the current value. Throws std::out_of_range at the end.
    std::string getWert() const override;

private:
    /// The current key, owned by the block. Throw std::out_of_range at the end.
    const talvekrules_42_0::IIdentifier& getDatenId() const override;
    const print2::IPrintIdentifier* getPrintId() const override;
    const ZABIdentifier& aktuell() const;

    ZABDaten::Felder::const_iterator position;
    ZABDaten::Felder::const_iterator ende;
};

}  // namespace varo::zab2
