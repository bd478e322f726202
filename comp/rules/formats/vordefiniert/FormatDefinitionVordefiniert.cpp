/*
 * Checks a value by letting the companion `vordefinierterFeldtyp_` run the type's verifier, then
 * turns the outcome into a return code and, where needed, a report. validate hands on a result
 * that came without a verifier run, reports a verifier error under the type's key, and checks the
 * length of an accepted e-mail address. pruefeWert uses the same verifier but answers with a bare
 * code. The members are set at construction and only read afterwards, so the calls need no order.
 */
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/api/verifiers/FeldtypNamen.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/FormatVergleich.h"
#include "rules/formats/RecordLesen.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertParameter& p)
    : FormatDefinitionVordefiniert(p.MinLaenge, p.MaxLaenge, textAus(p.Feldtyp)) {}

// Each limit is kept twice: as an int for pruefeLaenge and as a boost::any whose address getWert
// hands out. The companion takes an rvalue, hence the explicit copy of the name.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge, int maxLaenge,
                                                           const std::string& typName)
    : feldtyp_(typName),
      minLaenge_(minLaenge),
      minLaengeWert_(minLaenge),
      maxLaenge_(maxLaenge),
      maxLaengeWert_(maxLaenge),
      typName_(typName),
      vordefinierterFeldtyp_(std::string(typName)) {}

int FormatDefinitionVordefiniert::validate(const FormatPruefungKontext& kontext,
                                           const IMetaDataValidierung* /*meta*/) const {
    pruefeKontext(kontext);
    const VordefiniertPruefErgebnis ergebnis = vordefinierterFeldtyp_.validate(kontext);
    // Without a verifier run the code is final: 0 for a skipped check, or the result of a
    // conversion error that the companion has already reported. Going on would report it twice.
    if (!ergebnis.geprueft()) {
        return ergebnis.rueckgabe();
    }
    if (ergebnis.fehlerId() != 0) {
        // Resolved before the report starts, so a type without a usable key throws instead of
        // being reported.
        const std::string& key = fehlerSchluessel(ergebnis.fehlerId());
        return meldeFormatFehler(key, kontext, [&] {
            return getVordefinierterFehlertext(key, static_cast<unsigned>(ergebnis.fehlerId()),
                                               kontext.isQuovTexte());
        });
    }
    return typName_ == FELDTYP_EMAIL ? pruefeLaenge(kontext) : 0;
}

// Takes the companion's key and rejects the empty text and the literal "null", which both mean
// that there is no key. The reference does not point into this object's own members.
const std::string& FormatDefinitionVordefiniert::fehlerSchluessel(int fehlerId) const {
    const std::string& key = vordefinierterFeldtyp_.getFehlerSchluessel(fehlerId);
    if (key.empty() || key == "null") {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + typName_ +
                                 "' wird nicht unterstuetzt.");
    }
    return key;
}

/// The e-mail address's length in characters, after the verifier accepted it.
int FormatDefinitionVordefiniert::pruefeLaenge(const FormatPruefungKontext& kontext) const {
    // Counts characters, not bytes: an "ö" takes two bytes in UTF-8 but uses up one place of the
    // limit.
    const int laenge = StringUtil::utf8Length(kontext.getWert());
    const auto melde = [&](const char* key, unsigned id, const char* platzhalter, int grenze) {
        return meldeFertigenFormatFehler(key, kontext, [&] {
            const std::string text =
                ersetzeFeldName(getFormalerFehlertext(id, kontext.isQuovTexte()), kontext);
            return StringUtil::replaceAll(text, platzhalter, std::to_string(grenze));
        });
    };
    // A limit below 1 means no limit, so the -1 of rule code switches the check off. The bounds
    // are inclusive: with a minimum of 6, length 5 is reported and length 6 passes.
    if (minLaenge_ >= 1 && laenge < minLaenge_) {
        return melde(FehlerKey::stringZuKurz, FormalerFehler::stringZuKurz, "<minLength>",
                     minLaenge_);
    }
    if (maxLaenge_ >= 1 && laenge > maxLaenge_) {
        return melde(FehlerKey::stringZuLang, FormalerFehler::stringZuLang, "<maxLength>",
                     maxLaenge_);
    }
    return 0;
}

// Unlike validate, it neither converts a tax number first nor skips types in the second text
// family, and it leaves the length limits of "EMail" unchecked.
int FormatDefinitionVordefiniert::pruefeWert(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten) const {
    const VordefiniertPruefErgebnis ergebnis = vordefinierterFeldtyp_.verifyValue(wert, defdaten);
    if (!ergebnis.geprueft()) {
        return ergebnis.rueckgabe();
    }
    if (ergebnis.fehlerId() == 0) {
        return 0;
    }
    // Called for its exception alone: an error id without a usable key throws here rather than
    // answering 1.
    fehlerSchluessel(ergebnis.fehlerId());
    return 1;
}

// The pointers lead into this object and hold as long as it lives. The limits are stored as int
// and the type name as std::string, and boost::any_cast needs exactly these types.
const boost::any* FormatDefinitionVordefiniert::getWert(const std::string& key) const {
    if (key == MetaFeldSchluessel::KEY_MinLaenge) {
        return &minLaengeWert_;
    }
    if (key == MetaFeldSchluessel::KEY_MaxLaenge) {
        return &maxLaengeWert_;
    }
    return key == MetaFeldSchluessel::KEY_Feldtyp ? &feldtyp_ : keinWert();
}

std::string FormatDefinitionVordefiniert::getLeerwert(const IMetaDataValidierung* /*meta*/,
                                                      const DarstellungsInformation* /*d*/) const {
    return std::string();
}

int FormatDefinitionVordefiniert::getFormatArt() const {
    return FormatArtVordefiniert;
}

std::string FormatDefinitionVordefiniert::convert(const std::string& wert,
                                                  const KonvertierungsInformation* info,
                                                  bool zurOberflaeche,
                                                  const IDefdatenSteuernummer* defdaten) const {
    // Drops the companion's error text. An empty value, for one, comes back empty, and the text
    // saying that it was not converted is lost.
    return vordefinierterFeldtyp_.convert(wert, info, zurOberflaeche, defdaten).first;
}

int FormatDefinitionVordefiniert::compare(const std::string& a, const std::string& b) const {
    return vergleicheOhneGrossKlein(a, b);
}

}  // namespace talvekrules_42_0
