#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// Federal tax numbers (type "Bundessteuernummer"): "91160" and eight digits, checked by the
/// tax-number core. Immutable; threads may share the one instance.
class BundessteuernummerVerifier : public VerifierOhneKonvertierung {
public:
    static const BundessteuernummerVerifier* getInstance();

    /// 0 or 301; without definition data every value is valid.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
