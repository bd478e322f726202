#pragma once

#include <string>
#include <utility>

#include "rules/api/verifiers/IDefdatenSteuernummer.h"

namespace talvekrules_42_0 {

/// The verifier of one predefined field type (tax number, IBAN, e-mail address, ...). A field of
/// such a type is described by its type name alone; its values are handed here. There is one
/// instance per type, reached through the class's static getInstance(), which lives until the
/// module is unloaded. Verifiers are immutable or guard their caches, so threads may share them.
///
/// A bad value is reported through the returned id or error text, never by an exception.
/// Exceptions mean faulty definition data or a call that the verifier's type does not allow.
class IFeldtypVordefiniert {
public:
    /// (value, error text); an empty error text means success.
    using Konvertierung = std::pair<std::string, std::string>;

    virtual ~IFeldtypVordefiniert() = default;

    /// 0 when the value is valid, else one of the verifier's error ids (VerifierFehler).
    /// defdaten may be null; each verifier says what it does then.
    virtual int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// The value in its internal form. Verifiers without a display form return (wert, "").
    virtual Konvertierung convertToIntern(const std::string& wert,
                                          const IDefdatenSteuernummer* defdaten) const = 0;

    /// The value in its display form. Verifiers without a display form return (wert, "").
    virtual Konvertierung convertToOberflaeche(const std::string& wert,
                                               const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace talvekrules_42_0
