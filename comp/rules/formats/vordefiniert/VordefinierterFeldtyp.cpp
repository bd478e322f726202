/*
 * Finds the verifier by type name at each use and wraps its answer in a VordefiniertPruefErgebnis,
 * which tells a verifier's error id from a result reached without it. The two tax-number types may
 * first be converted to their internal form, if the settings ask for it. Since the name is looked
 * up at use, an unknown one shows up at the first check and not at construction.
 */
#include "rules/formats/vordefiniert/VordefinierterFeldtyp.h"

#include <stdexcept>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/api/verifiers/FeldtypNamen.h"
#include "rules/api/verifiers/IFeldtypVordefiniert.h"
#include "rules/api/verifiers/VerifierFehler.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/vordefiniert/FeldtypTabelle.h"
#include "rules/formats/vordefiniert/FeldtypVordefiniertFactory.h"
#include "rules/model/conversion/KonvertierungsInformation.h"

namespace talvekrules_42_0 {
namespace {

// The dereference relies on getVerifier throwing for an unknown name instead of returning null.
const IFeldtypVordefiniert& verifierFuer(const std::string& typName) {
    return *FeldtypVordefiniertFactory::getInstance().getVerifier(typName);
}

// Missing settings count as "do not convert".
bool konvertiereSteuernummer(const KonvertierungsInformation* info) {
    return info != nullptr && info->isKonvertiereSteuernummer();
}

// Both the empty text and the literal "null" in a conversion result mean that no error occurred.
bool istFehlertext(const std::string& text) {
    return !text.empty() && text != "null";
}

}  // namespace

VordefinierterFeldtyp::VordefinierterFeldtyp(std::string&& typName)
    : typName_(std::move(typName)) {}

// The types whose values have a display form to convert; brauchtDefdaten covers more types than
// these two.
bool VordefinierterFeldtyp::istSteuernummer() const {
    return typName_ == FELDTYP_STEUERNUMMER || typName_ == FELDTYP_BUNDESSTEUERNUMMER;
}

/// The types that the definition data describe; the second text family leaves them unchecked.
bool VordefinierterFeldtyp::brauchtDefdaten() const {
    return typName_ == FELDTYP_STEUERNUMMER || typName_ == FELDTYP_EINHEITSWERT_AKTENZEICHEN ||
           typName_ == FELDTYP_BUNDESFINANZAMTSNUMMER || typName_ == FELDTYP_BUNDESSTEUERNUMMER ||
           typName_ == FELDTYP_LAENDERKUERZEL;
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::validate(
    const FormatPruefungKontext& kontext) const {
    const IFeldtypVordefiniert& verifier = verifierFuer(typName_);
    // The 0 reads as "valid" to the caller, which returns it at once without a report.
    if (kontext.isQuovTexte() && brauchtDefdaten()) {
        return VordefiniertPruefErgebnis::ohnePruefung(0);
    }
    if (!istSteuernummer() || !konvertiereSteuernummer(kontext.getKonvertierungsInformation())) {
        return runVerifier(kontext.getWert(), kontext.getDefdaten());
    }
    const IFeldtypVordefiniert::Konvertierung intern =
        verifier.convertToIntern(kontext.getWert(), kontext.getDefdaten());
    const std::string& fehlertext = intern.second;
    if (istFehlertext(fehlertext)) {
        // istSteuernummer let only two names through, so whatever is not the first must be the
        // second.
        const char* key = typName_ == FELDTYP_STEUERNUMMER
                              ? FehlerKey::ungueltigeSteuernummer
                              : FehlerKey::ungueltigeBundessteuernummer;
        // The report is made here, and its result travels on as the return code, so the caller
        // must not report again.
        return VordefiniertPruefErgebnis::ohnePruefung(
            meldeFormatFehler(key, kontext, [&] { return fehlertext; }));
    }
    // The verifier gets the internal form, not the context's text as entered.
    return runVerifier(intern.first, kontext.getDefdaten());
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::verifyValue(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    return runVerifier(wert, defdaten);
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::runVerifier(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    return VordefiniertPruefErgebnis::mitFehlerId(verifierFuer(typName_).verify(wert, defdaten));
}

std::pair<std::string, std::string> VordefinierterFeldtyp::convert(
    const std::string& wert, const KonvertierungsInformation* info, bool zurOberflaeche,
    const IDefdatenSteuernummer* defdaten) const {
    // Comes before the type test, so an empty value yields this text for every type, even those
    // that are never converted.
    if (wert.empty()) {
        return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!istSteuernummer() || !konvertiereSteuernummer(info)) {
        return {wert, ""};
    }
    // The verifier's pair is passed on unfiltered; whoever reads the text should judge it as
    // istFehlertext does.
    const IFeldtypVordefiniert& verifier = verifierFuer(typName_);
    return zurOberflaeche ? verifier.convertToOberflaeche(wert, defdaten)
                          : verifier.convertToIntern(wert, defdaten);
}

const std::string& VordefinierterFeldtyp::getFehlerSchluessel(int fehlerId) const {
    // Static because the function returns a reference; a local string would be gone by then. The
    // test number is handled before the table lookup, so its key does not depend on the type.
    static const std::string testIdNummer = FehlerKey::testIDNummer;
    if (fehlerId == VerifierFehler::IDNR_TESTNUMMER) {
        return testIdNummer;
    }
    const FeldtypEintrag* typ = findeFeldtyp(typName_);
    if (typ == nullptr) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return typ->fehlerSchluessel;
}

}  // namespace talvekrules_42_0
