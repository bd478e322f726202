#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// Dates written as MM.JJ (type "DATUM_MMJJ"); any two-digit year is accepted. Immutable;
/// threads may share the one instance.
class DatumMMJJVerifier : public VerifierOhneKonvertierung {
public:
    static const DatumMMJJVerifier* getInstance();

    /// 0 or 401; defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// Dates written as TT.MM.JJ (type "DATUM_TTMMJJ"); 29 February is valid in the years divisible
/// by 4, 00 included. Immutable; threads may share the one instance.
class DatumTTMMJJVerifier : public VerifierOhneKonvertierung {
public:
    static const DatumTTMMJJVerifier* getInstance();

    /// 0 or 401; defdaten is not used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace talvekrules_42_0
