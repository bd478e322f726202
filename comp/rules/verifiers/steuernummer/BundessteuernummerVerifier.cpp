#include "rules/verifiers/steuernummer/BundessteuernummerVerifier.h"

#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"

namespace talvekrules_42_0 {

const BundessteuernummerVerifier* BundessteuernummerVerifier::getInstance() {
    static const BundessteuernummerVerifier instanz;
    return &instanz;
}

int BundessteuernummerVerifier::verify(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const {
    // The pattern has no groups, so the core hands no tax-office number (-1) to the definition
    // data when it asks for the procedure.
    static const Regex bundesMuster("91160[0-9]{8}", 0);
    const int fehler =
        SteuernummerVerifier::getInstance()->verifyMitMuster(wert, defdaten, bundesMuster, true);
    return fehler == 0 ? 0 : 301;
}

}  // namespace talvekrules_42_0
