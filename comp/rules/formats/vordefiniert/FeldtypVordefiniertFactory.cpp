#include "rules/formats/vordefiniert/FeldtypVordefiniertFactory.h"

#include <stdexcept>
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

struct Feldtyp {
    std::string name;
    std::string fehlerSchluessel;
    const IFeldtypVordefiniert* (*verifier)();
};

template <class Verifier>
const IFeldtypVordefiniert* instanz() {
    return Verifier::getInstance();
}

/// In the order in which names are looked up.
const std::vector<Feldtyp>& feldtypen() {
    static const std::vector<Feldtyp> tabelle = {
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

const Feldtyp* finde(const std::string& typName) {
    for (const Feldtyp& typ : feldtypen()) {
        if (typ.name == typName) {
            return &typ;
        }
    }
    return nullptr;
}

}  // namespace

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert* FeldtypVordefiniertFactory::getVerifier(
    const std::string& typName) const {
    const Feldtyp* typ = finde(typName);
    if (typ == nullptr) {
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    }
    return typ->verifier();
}

const std::string* FeldtypVordefiniertFactory::getFehlerSchluessel(
    const std::string& typName) const {
    const Feldtyp* typ = finde(typName);
    return typ != nullptr ? &typ->fehlerSchluessel : nullptr;
}

}  // namespace talvekrules_42_0
