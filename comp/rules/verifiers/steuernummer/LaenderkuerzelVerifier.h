#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// Land abbreviations (type "Laenderkuerzel") as the definition data accepts them. Immutable;
/// threads may share the one instance.
class LaenderkuerzelVerifier : public VerifierOhneKonvertierung {
public:
    static const LaenderkuerzelVerifier* getInstance();

    /// 0 or 801; without definition data every value is valid.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
