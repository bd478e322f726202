#pragma once

#include <string>

#include "rules/model/errors/FehlerIdInterfaces.h"

namespace talvekrules_42_0 {

/// The standard German message templates of the runtime's errors: of the formal error ids 0 to
/// 86 and of the errors that the predefined-type verifiers report by error key and id. The
/// templates keep their placeholders ("$<fieldName>$", "<maxLength>", ...) for the reporting code
/// to fill. Stateless; may be called from any thread. Derived lookups override single texts.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    DefaultFehlerLookup() = default;
    ~DefaultFehlerLookup() override = default;

    /// The message of a predefined-type error; the empty text for id 0. Throws
    /// std::runtime_error "Unbekannte Kombination aus errorKey '...' und fehlerId '...'" for a
    /// pair without a text.
    virtual std::string getFehlertextVordefiniert(const std::string& errorKey,
                                                  unsigned fehlerId) const;
    /// The template of a formal error id; the empty text for id 0. Throws std::runtime_error
    /// "Unbekannte fehlerId '...'" above 86.
    virtual std::string getFehlertextFormal(unsigned fehlerId) const;

    /// The process-wide instance, built on first use.
    static const DefaultFehlerLookup& getInstance();
};

}  // namespace talvekrules_42_0
