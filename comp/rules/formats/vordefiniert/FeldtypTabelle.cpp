#include "rules/formats/vordefiniert/FeldtypTabelle.h"

#include <vector>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/verifiers/FeldtypNamen.h"
#include "rules/verifiers/allgemein/EMailVerifier.h"
#include "rules/verifiers/allgemein/IdNrVerifier.h"
#include "rules/verifiers/allgemein/KurzdatumVerifier.h"
#include "rules/verifiers/bank/BICVerifier.h"
#include "rules/verifiers/bank/IBANVerifier.h"
#include "rules/verifiers/ewaz/EWAzVerifier.h"
#include "rules/verifiers/steuernummer/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifiers/steuernummer/BundessteuernummerVerifier.h"
#include "rules/verifiers/steuernummer/LaenderkuerzelVerifier.h"
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"
#include "rules/verifiers/ustid/UStIdNrVerifier.h"

namespace talvekrules_42_0 {
namespace {

template <class Verifier>
const IFeldtypVordefiniert* instanz() {
    return Verifier::getInstance();
}

/// In the order in which names are looked up.
const std::vector<FeldtypEintrag>& feldtypen() {
    static const std::vector<FeldtypEintrag> tabelle = {
        {FELDTYP_IDNR, FehlerKey::ungueltigeIDNummer, &instanz<IdNrVerifier>},
        {FELDTYP_STEUERNUMMER, FehlerKey::ungueltigeSteuernummer, &instanz<SteuernummerVerifier>},
        {FELDTYP_BUNDESFINANZAMTSNUMMER, FehlerKey::ungueltigeBundesfinanzamtsnummer,
         &instanz<BundesfinanzamtsnummerVerifier>},
        {FELDTYP_LAENDERKUERZEL, FehlerKey::ungueltigesLaenderkuerzel,
         &instanz<LaenderkuerzelVerifier>},
        {FELDTYP_USTIDNR, FehlerKey::ungueltigeUStIDNr, &instanz<UStIdNrVerifier>},
        {FELDTYP_BUNDESSTEUERNUMMER, FehlerKey::ungueltigeBundessteuernummer,
         &instanz<BundessteuernummerVerifier>},
        {FELDTYP_EMAIL, FehlerKey::ungueltigeEmail, &instanz<EMailVerifier>},
        {FELDTYP_IBAN, FehlerKey::ungueltigeIBAN, &instanz<IBANVerifier>},
        {FELDTYP_BIC, FehlerKey::ungueltigeBIC, &instanz<BICVerifier>},
        {FELDTYP_DATUM_MMJJ, FehlerKey::ungueltigesDatumMMJJ, &instanz<DatumMMJJVerifier>},
        {FELDTYP_DATUM_TTMMJJ, FehlerKey::ungueltigesDatumTTMMJJ, &instanz<DatumTTMMJJVerifier>},
        {FELDTYP_DEUTSCHE_USTIDNR, FehlerKey::ungueltigeDeutscheUStIDNr,
         &instanz<DeutscheUStIdNrVerifier>},
        {FELDTYP_EINHEITSWERT_AKTENZEICHEN, FehlerKey::ungueltigesEinheitswertAktenzeichen,
         &instanz<EWAzVerifier>},
    };
    return tabelle;
}

}  // namespace

const FeldtypEintrag* findeFeldtyp(const std::string& typName) {
    for (const FeldtypEintrag& typ : feldtypen()) {
        if (typ.name == typName) {
            return &typ;
        }
    }
    return nullptr;
}

}  // namespace talvekrules_42_0
