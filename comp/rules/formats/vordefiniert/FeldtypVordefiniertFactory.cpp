#include "rules/formats/vordefiniert/FeldtypVordefiniertFactory.h"

#include <stdexcept>

#include "rules/formats/vordefiniert/FeldtypTabelle.h"

namespace talvekrules_42_0 {

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::getInstance() {
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert* FeldtypVordefiniertFactory::getVerifier(
    const std::string& typName) const {
    const FeldtypEintrag* typ = findeFeldtyp(typName);
    if (typ == nullptr) {
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    }
    return typ->verifier();
}

}  // namespace talvekrules_42_0
