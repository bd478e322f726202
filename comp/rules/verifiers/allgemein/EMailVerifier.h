#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// E-mail addresses (type "EMail") whose top-level domain is in the root-zone list stored in the
/// module. Immutable; threads may share the one instance.
class EMailVerifier : public VerifierOhneKonvertierung {
public:
    static const EMailVerifier* getInstance();

    /// 0 or 501; defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
