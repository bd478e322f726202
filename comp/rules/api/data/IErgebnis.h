#pragma once

#include <set>
#include <string>

#include "rules/api/data/IIdentifier.h"

namespace talvekrules_42_0 {

/// The sink for check results. The formal check reports through addFormaleMeldung (category
/// "formalePruefung", art 1); addMeldung is for generated rule code. The slot order of the
/// virtual operations is a contract with the implementations outside the runtime.
///
/// Arguments of both add operations:
///   kategorie   the category of the entry
///   fehlerKey   the error key, such as "datumFalsch"
///   feld        the field instance the entry is about; must not be null
///   text        the finished message text
///   art         the kind of entry; formal messages have art 1
///   feldMenge1  the formal check puts the instance under check into it
///   feldMenge2, feldMenge3  the formal check passes one empty set for both
/// The sink borrows every argument for the duration of the call only.
///
/// One thread at a time.
class IErgebnis {
public:
    using FeldMenge = std::set<const IIdentifier*>;

    virtual ~IErgebnis() = default;

    virtual void addMeldung(const std::string& kategorie, const std::string& fehlerKey,
                            const IIdentifier* feld, const std::string& text, unsigned art,
                            const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                            const FeldMenge& feldMenge3) = 0;

    virtual void addFormaleMeldung(const std::string& kategorie, const std::string& fehlerKey,
                                   const IIdentifier* feld, const std::string& text, unsigned art,
                                   const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                                   const FeldMenge& feldMenge3) = 0;

    /// The number of entries of that art that the sink holds.
    virtual unsigned getAnzahl(unsigned art) const = 0;

protected:
    IErgebnis() = default;
    IErgebnis(const IErgebnis&) = default;
    IErgebnis& operator=(const IErgebnis&) = default;
};

}  // namespace talvekrules_42_0
