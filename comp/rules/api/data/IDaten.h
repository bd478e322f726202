#pragma once

#include <string>

#include "rules/api/data/IDatenIterator.h"
#include "rules/api/data/IIdentifier.h"

namespace talvekrules_42_0 {

/// A data set: the values of field instances, keyed by identifier. The runtime checks and sorts
/// data sets only through this interface; the slot order of the virtual operations is a contract
/// with the implementations outside the runtime.
///
/// Reading operations may run on several threads while nobody writes; setWert needs the data set
/// to itself.
class IDaten {
public:
    /// The sorter deletes the data set it replaces through this destructor.
    virtual ~IDaten() = default;

    /// The value stored for the instance; the empty text when the data set holds none.
    /// Requires a non-null feld.
    virtual std::string getWert(const IIdentifier* feld) const = 0;

    /// A readable path of the instance, used in log lines and error texts. Requires a non-null
    /// feld.
    virtual std::string getPfadText(const IIdentifier* feld) const = 0;

    /// A new iterator over all values. The caller owns it and deletes it through its virtual
    /// destructor before the data set changes or dies.
    virtual IDatenIterator* getIterator() const = 0;

    /// Stores a value for the instance. The default does nothing, so that a read-only data set
    /// need not override it; what an implementation does with an instance that already has a
    /// value is its own rule. Requires a non-null feld. The text is taken by value so that an
    /// implementation can keep it without a copy.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void setWert(const IIdentifier* /*feld*/, std::string /*wert*/) {}

protected:
    IDaten() = default;
    IDaten(const IDaten&) = default;
    IDaten& operator=(const IDaten&) = default;
};

}  // namespace talvekrules_42_0
