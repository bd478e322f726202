/*
 * Accepts a number that consists of four digits and is known to the definition data, which alone
 * decides what is known.
 */
#include "rules/verifiers/steuernummer/BundesfinanzamtsnummerVerifier.h"

#include "rules/verifiers/Muster.h"
#include "rules/verifiers/steuernummer/SteuernummerForm.h"

namespace talvekrules_42_0 {

const BundesfinanzamtsnummerVerifier* BundesfinanzamtsnummerVerifier::getInstance() {
    static const BundesfinanzamtsnummerVerifier instanz;
    return &instanz;
}

int BundesfinanzamtsnummerVerifier::verify(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const {
    static const Regex vierZiffern("[0-9]{4}", 0);
    // Comes before the form test, so without definition data every value, even an empty one,
    // yields 0.
    if (defdaten == nullptr) {
        return 0;
    }
    if (!passt(vierZiffern, wert)) {
        return 201;
    }
    return defdaten->isBundesfinanzamtsnummerBekannt(leseZiffern(wert)) ? 0 : 202;
}

}  // namespace talvekrules_42_0
