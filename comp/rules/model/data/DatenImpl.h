#pragma once

#include <map>
#include <string>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IDatenIterator.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0 {

/// An in-memory data set: field values keyed by identifier, iterated in identifier order (name
/// bytes, then usb, then indices). Grows by setWert only; the first value set for an
/// identifier stays. A null identifier throws std::invalid_argument. One thread at a time
/// while it is written.
class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    DatenImpl() = default;

    std::string getWert(const IIdentifier* feld) const override;
    /// "/[usb]/" and the path's parts, each with its index in brackets: "/[4]/A[1]/B[2]/C[3]".
    /// Middle parts show their index only when there is one index per part; without any index
    /// every bracket stays empty.
    std::string getPfadText(const IIdentifier* feld) const override;
    /// Stands on the first entry; valid until this data set changes or dies.
    IDatenIterator* getIterator() const override;
    /// Keeps the value unless the data set already holds one for an equal identifier.
    void setWert(const IIdentifier* feld, std::string wert) override;

private:
    Werte werte;
};

/// The cursor of a DatenImpl. Borrows the data set's entries, which must outlive it and stay
/// unchanged. next, getIdentifier and getWert past the last entry throw std::out_of_range.
class DatenIteratorImpl : public IDatenIterator {
public:
    DatenIteratorImpl(DatenImpl::Werte::const_iterator position,
                      DatenImpl::Werte::const_iterator ende);

    bool hasNext() const override;
    void next() override;
    const IIdentifier& getIdentifier() const override;
    std::string getWert() const override;

private:
    DatenImpl::Werte::const_iterator position;
    DatenImpl::Werte::const_iterator ende;
};

}  // namespace talvekrules_42_0
