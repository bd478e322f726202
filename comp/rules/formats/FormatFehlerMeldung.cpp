/*
 * Builds the message for a failed format check and puts it into the result sink as a formal entry.
 * The text comes from one of two lookups, the path text of the field is filled in, and the
 * reporting functions add the entry and hand the caller a return code. A silent context skips the
 * sink and the path text but gets the same code. Checks call pruefeKontext first, so that the
 * later steps find the objects they need.
 */
#include "rules/formats/FormatFehlerMeldung.h"

#include <set>
#include <stdexcept>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IErgebnis.h"
#include "rules/api/formats/FormaleFehler.h"
#include "rules/model/errors/DefaultFehlerLookup.h"
#include "rules/model/errors/QuovFehlerLookup.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

/// Formal messages are art 1 in the result sink.
constexpr unsigned kArtFormal = 1;

const DefaultFehlerLookup& lookup(bool quovTexte) {
    if (quovTexte) {
        return QuovFehlerLookup::getInstance();
    }
    return DefaultFehlerLookup::getInstance();
}

}  // namespace

std::string getFormalerFehlertext(unsigned fehlerId, bool quovTexte) {
    return lookup(quovTexte).getFehlertextFormal(fehlerId);
}

std::string getVordefinierterFehlertext(const std::string& errorKey, unsigned fehlerId,
                                        bool quovTexte) {
    return lookup(quovTexte).getFehlertextVordefiniert(errorKey, fehlerId);
}

std::string getFeldPfadText(const FormatPruefungKontext& kontext) {
    if (kontext.getDaten() == nullptr || kontext.getFeld() == nullptr) {
        throw std::invalid_argument(
            "Ohne Datensatz und Feld kann ein Formatfehler nicht gemeldet werden.");
    }
    return kontext.getDaten()->getPfadText(kontext.getFeld());
}

std::string ersetzeFeldName(const std::string& text, const FormatPruefungKontext& kontext) {
    return StringUtil::replaceAll(text, "<fieldName>", getFeldPfadText(kontext));
}

// With the path "A/B" and the value "12", "$Feld$ hat $Feld.Wert$" becomes "$A/B$ hat 12". The
// search for "$Feld$" cannot hit "$Feld.Wert$", because a dot follows "Feld" there.
std::string replaceFeldPlatzhalter(const std::string& fehlertext,
                                   const FormatPruefungKontext& kontext) {
    const std::string mitWert =
        StringUtil::replaceAll(fehlertext, "$Feld.Wert$", kontext.getWert());
    return StringUtil::replaceAll(mitWert, "$Feld$", "$" + getFeldPfadText(kontext) + "$");
}

int reportFormatFehler(IErgebnis* ergebnis, const std::string& fehlerKey, const IIdentifier* feld,
                       const std::string& text, bool keineMeldung) {
    // The sink is looked at only when reporting, so silent callers may pass null for it.
    if (!keineMeldung) {
        if (ergebnis == nullptr) {
            throw std::invalid_argument(
                "Ohne Ergebnis kann ein Formatfehler nicht gemeldet werden.");
        }
        const IErgebnis::FeldMenge betroffen{feld};
        const IErgebnis::FeldMenge leer;
        ergebnis->addFormaleMeldung(KATEGORIE_FormalePruefung, fehlerKey, feld, text, kArtFormal,
                                    betroffen, leer, leer);
    }
    return fehlerKey == FehlerKey::testIDNummer ? 2 : 1;
}

int reportFormatFehlerImKontext(const std::string& fehlerKey, const std::string& text,
                                const FormatPruefungKontext& kontext) {
    // The silent case has to be settled before ersetzeFeldName runs, which throws when the context
    // has no data set or field; a silent context may lack both.
    if (kontext.isKeineMeldung()) {
        return reportFormatFehler(nullptr, fehlerKey, kontext.getFeld(), text, true);
    }
    return reportFormatFehler(kontext.getErgebnis(), fehlerKey, kontext.getFeld(),
                              ersetzeFeldName(text, kontext), false);
}

const KonvertierungsInformation& pruefeKontext(const FormatPruefungKontext& kontext) {
    if (kontext.getKonvertierungsInformation() == nullptr) {
        throw std::invalid_argument("Eine Formatpruefung braucht die Konvertierungsinformation.");
    }
    // A silent context passes with sink, field and data set all null; only the conversion settings
    // are required of it.
    const bool meldet = !kontext.isKeineMeldung();
    if (meldet && (kontext.getErgebnis() == nullptr || kontext.getFeld() == nullptr ||
                   kontext.getDaten() == nullptr)) {
        throw std::invalid_argument(
            "Eine meldende Formatpruefung braucht Ergebnis, Feld und Datensatz.");
    }
    return *kontext.getKonvertierungsInformation();
}

}  // namespace talvekrules_42_0
