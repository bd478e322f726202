#pragma once

#include <string>

namespace talvekrules_42_0 {

class IFeldtypVordefiniert;

/// The registry of the thirteen predefined field types: maps a type name to the verifier
/// singleton of that type. Stateless; threads may share it.
class FeldtypVordefiniertFactory {
public:
    /// The one registry, which lives until the module is unloaded.
    static const FeldtypVordefiniertFactory& getInstance();

    /// The verifier of the type; names are compared byte for byte. The verifier lives until
    /// the module is unloaded and is never owned by the caller. An unknown name throws
    /// std::runtime_error "Ungueltiger Vordefinierter Typ".
    const IFeldtypVordefiniert* getVerifier(const std::string& typName) const;

private:
    FeldtypVordefiniertFactory() = default;
};

}  // namespace talvekrules_42_0
