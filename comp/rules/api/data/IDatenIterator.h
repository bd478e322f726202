#pragma once

#include <string>

#include "rules/api/data/IIdentifier.h"

namespace talvekrules_42_0 {

/// A cursor over the values of a data set (IDaten::getIterator). A reader loops while hasNext()
/// is true, reads getIdentifier() and getWert(), then calls next(). The slot order of the virtual
/// operations is a contract with the implementations outside the runtime.
///
/// The data set must outlive the iterator and must not change while it is used. One thread at a
/// time.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// True while the iterator stands on an entry, false once it has passed the last one.
    virtual bool hasNext() const = 0;

    /// Moves to the next entry. Requires hasNext().
    virtual void next() = 0;

    /// The identifier of the current entry. Requires hasNext(). The reference is owned by the
    /// data set and stays valid while the entry exists.
    virtual const IIdentifier& getIdentifier() const = 0;

    /// The value of the current entry. Requires hasNext().
    virtual std::string getWert() const = 0;

protected:
    IDatenIterator() = default;
    IDatenIterator(const IDatenIterator&) = default;
    IDatenIterator& operator=(const IDatenIterator&) = default;
};

}  // namespace talvekrules_42_0
