#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// VAT identification numbers with their two-letter country prefix (type "UStIdNr"): the general
/// form here, the national rule from the country's validator. Immutable; threads may share the
/// one instance.
class UStIdNrVerifier : public VerifierOhneKonvertierung {
public:
    static const UStIdNrVerifier* getInstance();

    /// 0, 901 (form), 902 (German length), 903 (too short), 904 (too long) or 905 (national
    /// rule, or no rule for the prefix); defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// German VAT identification numbers written without prefix (type "deutscheUStIdNr").
/// Immutable; threads may share the one instance.
class DeutscheUStIdNrVerifier : public VerifierOhneKonvertierung {
public:
    static const DeutscheUStIdNrVerifier* getInstance();

    /// 0, 1101 (length), 1102 (not nine digits without a leading 0) or 1103 (national rule);
    /// defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
