#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// Four-digit tax-office numbers (type "Bundesfinanzamtsnummer") that the definition data knows.
/// Immutable; threads may share the one instance.
class BundesfinanzamtsnummerVerifier : public VerifierOhneKonvertierung {
public:
    static const BundesfinanzamtsnummerVerifier* getInstance();

    /// 0, 201 or 202; without definition data every value is valid.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
