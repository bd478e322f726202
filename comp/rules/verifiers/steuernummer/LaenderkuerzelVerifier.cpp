/*
 * Maps the definition data's verdict on a Land abbreviation to 0 or 801; the null test comes
 * first, so missing data accepts any value.
 */
#include "rules/verifiers/steuernummer/LaenderkuerzelVerifier.h"

namespace talvekrules_42_0 {

const LaenderkuerzelVerifier* LaenderkuerzelVerifier::getInstance() {
    static const LaenderkuerzelVerifier instanz;
    return &instanz;
}

int LaenderkuerzelVerifier::verify(const std::string& wert,
                                   const IDefdatenSteuernummer* defdaten) const {
    return defdaten == nullptr || defdaten->isLaenderkuerzelGueltig(wert) ? 0 : 801;
}

}  // namespace talvekrules_42_0
