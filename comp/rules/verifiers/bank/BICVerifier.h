#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// Bank identifier codes (type "BIC") of the supported countries. Immutable; threads may share
/// the one instance.
class BICVerifier : public VerifierOhneKonvertierung {
public:
    static const BICVerifier* getInstance();

    /// 0, 101 (not the form of a BIC) or 102 (country not supported); defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
