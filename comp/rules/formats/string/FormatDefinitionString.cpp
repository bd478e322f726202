#include "rules/formats/string/FormatDefinitionString.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatEigenschaft.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/FormatVergleich.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/Regex.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

const std::string& leererText() {
    static const std::string leer;
    return leer;
}

int vorzeichen(long differenz) {
    return differenz < 0 ? -1 : (differenz > 0 ? 1 : 0);
}

}  // namespace

int FormatDefinitionString::validate(const FormatPruefungKontext& kontext,
                                     const IMetaDataValidierung* /*meta*/) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    const std::string& wert = kontext.getWert();
    if (!muster_.empty()) {
        if (!regex_) {
            throw std::runtime_error(musterFehler_);
        }
        RegexMatcher matcher(*regex_, wert);
        if (!matcher.matchesWhole()) {
            return meldeFormatFehler(FehlerKey::stringFalschesMuster, kontext,
                                     [&] { return replaceFeldPlatzhalter(fehlertext_, kontext); });
        }
    } else if (!pruefeMitglied(wert, info)) {
        return meldeFormatFehler(FehlerKey::stringFalschesMuster, kontext, [&] {
            return replaceFeldPlatzhalter(getFehlertext(kontext.isQuovTexte()), kontext);
        });
    }
    return pruefeZeichen(kontext);
}

bool FormatDefinitionString::pruefeMitglied(const std::string& wert,
                                            const KonvertierungsInformation& info) const {
    if (werteMenge_.empty() || istOffen()) {
        return true;
    }
    if (info.isKonvertiereEnumerationen() && !wertZuOberflaeche_.empty()) {
        return std::find(oberflaechenwerte_.begin(), oberflaechenwerte_.end(), wert) !=
               oberflaechenwerte_.end();
    }
    return werteMenge_.count(wert) != 0;
}

/// Line breaks, then the length in characters.
int FormatDefinitionString::pruefeZeichen(const FormatPruefungKontext& kontext) const {
    const std::string& wert = kontext.getWert();
    if (!zeilenumbruch_ && wert.find_first_of("\n\r") != std::string::npos) {
        return meldeFormatFehler(FehlerKey::stringMitNewline, kontext, [&] {
            return getFormalerFehlertext(FormalerFehler::stringMitNewline, kontext.isQuovTexte());
        });
    }
    if (minLaenge_ <= 0 && maxLaenge_ <= 0) {
        return 0;
    }
    const int laenge = StringUtil::utf8Length(wert);
    const auto meldeLaenge = [&](const char* key, unsigned id, const char* platzhalter,
                                 int grenze) {
        return meldeFormatFehler(key, kontext, [&] {
            return StringUtil::replaceAll(getFormalerFehlertext(id, kontext.isQuovTexte()),
                                          platzhalter, std::to_string(grenze));
        });
    };
    if (minLaenge_ > 0 && laenge < minLaenge_) {
        return meldeLaenge(FehlerKey::stringZuKurz, FormalerFehler::stringZuKurz, "<minLength>",
                           minLaenge_);
    }
    if (maxLaenge_ > 0 && laenge > maxLaenge_) {
        return meldeLaenge(FehlerKey::stringZuLang, FormalerFehler::stringZuLang, "<maxLength>",
                           maxLaenge_);
    }
    return 0;
}

const boost::any* FormatDefinitionString::getWert(const std::string& key) const {
    using K = MetaFeldSchluessel;
    static const Eigenschaft<FormatDefinitionString> eigenschaften[] = {
        {&K::KEY_MinLaenge, &FormatDefinitionString::minLaengeWert_},
        {&K::KEY_MaxLaenge, &FormatDefinitionString::maxLaengeWert_},
        {&K::KEY_Feldtyp, &FormatDefinitionString::feldtyp_},
        {&K::KEY_Fehlertext, &FormatDefinitionString::fehlertextWert_},
        {&K::KEY_Muster, &FormatDefinitionString::musterWert_},
        {&K::KEY_Zeilenumbruch, &FormatDefinitionString::zeilenumbruchWert_},
        {&K::KEY_NoValueValidation, &FormatDefinitionString::noValueValidationWert_},
        {&K::KEY_EnumerationWerte, &FormatDefinitionString::werteWert_},
        {&K::KEY_EnumerationOberflaechenwerte, &FormatDefinitionString::oberflaechenwerteWert_},
        {&K::KEY_EnumerationCategoryValues, &FormatDefinitionString::kategorieWerteWert_},
        {&K::KEY_SValue, &FormatDefinitionString::sValueWert_},
    };
    const boost::any* wert = findeEigenschaft(*this, key, eigenschaften);
    return wert != nullptr ? wert : keinWert();
}

std::string FormatDefinitionString::getLeerwert(const IMetaDataValidierung* /*meta*/,
                                                const DarstellungsInformation* /*d*/) const {
    return std::string();
}

int FormatDefinitionString::getFormatArt() const {
    return FormatArtString;
}

std::string FormatDefinitionString::convert(const std::string& wert,
                                            const KonvertierungsInformation* info,
                                            bool zurOberflaeche,
                                            const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wertZuOberflaeche_.empty() || info == nullptr || !info->isKonvertiereEnumerationen()) {
        return wert;
    }
    const auto& zuordnung = zurOberflaeche ? wertZuOberflaeche_ : oberflaecheZuWert_;
    const auto it = zuordnung.find(wert);
    return it != zuordnung.end() ? it->second : wert;
}

int FormatDefinitionString::compare(const std::string& a, const std::string& b) const {
    if (werte_.empty() || istOffen() || werteWert_.empty()) {
        return vergleicheOhneGrossKlein(a, b);
    }
    // A value that is not in the list sorts after all that are.
    const auto position = [this](const std::string& wert) {
        const auto it = positionen_.find(wert);
        return it != positionen_.end() ? it->second : static_cast<long>(werte_.size());
    };
    return vorzeichen(position(a) - position(b));
}

std::string FormatDefinitionString::getFehlertext(bool quovTexte) const {
    return !fehlertext_.empty()
               ? fehlertext_
               : getFormalerFehlertext(FormalerFehler::stringFalschesMuster, quovTexte);
}

bool FormatDefinitionString::istOffen() const {
    return feldtypText_ == "NichtAbgeschlosseneEnumeration";
}

const std::string& FormatDefinitionString::getEnumerationKategorieWert(
    const std::string& wert, const std::string& kategorie) const {
    if (tabelle_ != nullptr) {
        const auto zeile = ersteZeile_.find(wert);
        const auto spalte = tabelle_->find(schluesselSpalte_ + "." + kategorie);
        if (zeile == ersteZeile_.end() || spalte == tabelle_->end() ||
            zeile->second >= spalte->second.size()) {
            return leererText();
        }
        return spalte->second[zeile->second];
    }
    const auto eintrag = kategorieWerte_.find(wert);
    if (eintrag == kategorieWerte_.end()) {
        return leererText();
    }
    const auto text = eintrag->second.find(kategorie);
    return text != eintrag->second.end() ? text->second : leererText();
}

std::set<std::string> FormatDefinitionString::getEnumerationWerteZuKategorie(
    const std::vector<std::string>& kategorieWerte) const {
    std::set<std::string> werte;
    const auto gruppe = zeilenNachKategorie_.find(kategorieWerte);
    if (tabelle_ == nullptr || gruppe == zeilenNachKategorie_.end()) {
        return werte;
    }
    for (const Zeile& zeile : gruppe->second) {
        const auto schluessel = zeile.find(schluesselSpalte_);
        if (schluessel != zeile.end()) {
            werte.insert(schluessel->second);
        }
    }
    return werte;
}

}  // namespace talvekrules_42_0
