#pragma once

#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// The eleven-digit tax identification number (type "IDNr"). Immutable; threads may share the
/// one instance.
class IdNrVerifier : public VerifierOhneKonvertierung {
public:
    static const IdNrVerifier* getInstance();

    /// 0 or, in the order checked, 703 (length), 701 (digits), 702 (digit distribution), 704
    /// (check digit), 705 (a valid number beginning with 0, reserved for tests); defdaten is not
    /// used.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Of the first ten digits exactly one occurs more than once, two or three times, and never
    /// three times in a row. wert holds at least ten digits.
    static bool pruefeZiffernverteilung(const std::string& wert);

    /// The eleventh digit is the ISO/IEC 7064 MOD 11,10 check digit of the first ten. wert holds
    /// eleven digits.
    static bool berechnePruefziffer(const std::string& wert);
};

}  // namespace talvekrules_42_0
