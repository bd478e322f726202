#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// International bank account numbers (type "IBAN") of the supported countries: the general
/// form, the country's layout and the MOD 97-10 check digits. Immutable; threads may share the
/// one instance.
class IBANVerifier : public VerifierOhneKonvertierung {
public:
    static const IBANVerifier* getInstance();

    /// 0, 601 (general form), 602 (country), 603 (country layout) or 604 (check digits);
    /// defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Whether the IBAN passes ISO 7064 MOD 97-10; letters count 10 to 35 in either case, any
    /// other character than a letter or digit fails.
    static bool pruefeModulo97(const std::string& iban);
};

}  // namespace talvekrules_42_0
