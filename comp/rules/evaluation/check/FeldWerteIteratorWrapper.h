#pragma once

#include <memory>
#include <string>

#include "rules/api/data/IDatenIterator.h"
#include "rules/api/data/IIdentifier.h"
#include "rules/api/logging/ILogger.h"

namespace talvekrules_42_0 {

/// The formal check's walk over the values of a data set: an IDatenIterator with trace lines
/// for every step. Owns the iterator and borrows the logger (may be null), which must outlive
/// it. One thread at a time.
class FeldWerteIteratorWrapper {
public:
    /// Takes over the iterator, which must not be null.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    virtual ~FeldWerteIteratorWrapper() = default;
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;

    bool hasNext() const;
    /// The current value's identifier, owned by the data set and valid while the value is
    /// current. Throws std::runtime_error (and logs it as an error) when the walk is over.
    const IIdentifier* current() const;
    /// The current value. Requires hasNext().
    std::string getWert() const;
    void next();

private:
    std::string adresse() const;

    ILogger* logger;
    std::unique_ptr<IDatenIterator> iterator;
};

}  // namespace talvekrules_42_0
