/*
 * Checks, converts and orders the values of a two-valued marker field. The constructor takes the
 * internal true and false texts and derives the property values from them once, so the const
 * methods only read. The check and the conversion combine these texts with display texts that
 * arrive with each call, whereas the property lookup and the ordering know the internal texts
 * alone.
 */
#include <algorithm>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatEigenschaft.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/RecordLesen.h"
#include "rules/formats/janein/FormatDefinitionJa.h"
#include "rules/formats/janein/JaNeinWerte.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

// wahr_ and falsch_ must stay declared before the members built from them, because initialisation
// follows declaration order. The lengths count bytes of the internal texts: "Ja" and "Nein" would
// give 2 and 4.
FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinParameter& p)
    : feldtyp_(std::string("JaNein")),
      wahr_(textAus(p.WertWahr)),
      falsch_(textAus(p.WertFalsch)),
      wahrWert_(wahr_),
      falschWert_(falsch_),
      minLaenge_(static_cast<int>(std::min(wahr_.size(), falsch_.size()))),
      maxLaenge_(static_cast<int>(std::max(wahr_.size(), falsch_.size()))) {}

int FormatDefinitionJaNein::validate(const FormatPruefungKontext& kontext,
                                     const IMetaDataValidierung* /*meta*/) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    // Each side falls back separately. With internal "1" and "2" and only a display text "Ja" for
    // true, "Ja" and "2" pass and "1" fails.
    const std::string& wahr = erwarteterWert(info.getWertWahr(), wahr_);
    const std::string& falsch = erwarteterWert(info.getWertFalsch(), falsch_);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) {
        return 0;
    }
    return meldeFormatFehler(FehlerKey::feldJaNeinFalsch, kontext, [&] {
        const std::string text = StringUtil::replaceAll(
            getFormalerFehlertext(FormalerFehler::feldJaNeinFalsch, kontext.isQuovTexte()),
            "<trueValue>", wahr);
        return StringUtil::replaceAll(text, "<falseValue>", falsch);
    });
}

const boost::any* FormatDefinitionJaNein::getWert(const std::string& key) const {
    using K = MetaFeldSchluessel;
    static const Eigenschaft<FormatDefinitionJaNein> eigenschaften[] = {
        {&K::KEY_MinLaenge, &FormatDefinitionJaNein::minLaenge_},
        {&K::KEY_MaxLaenge, &FormatDefinitionJaNein::maxLaenge_},
        {&K::KEY_Feldtyp, &FormatDefinitionJaNein::feldtyp_},
        {&K::KEY_WertWahr, &FormatDefinitionJaNein::wahrWert_},
        {&K::KEY_WertFalsch, &FormatDefinitionJaNein::falschWert_},
    };
    const boost::any* wert = findeEigenschaft(*this, key, eigenschaften);
    return wert != nullptr ? wert : keinWert();
}

std::string FormatDefinitionJaNein::getLeerwert(const IMetaDataValidierung* /*meta*/,
                                                const DarstellungsInformation* /*d*/) const {
    return std::string();
}

int FormatDefinitionJaNein::getFormatArt() const {
    return FormatArtJaNein;
}

std::string FormatDefinitionJaNein::convert(const std::string& wert,
                                            const KonvertierungsInformation* info,
                                            bool zurOberflaeche,
                                            const IDefdatenSteuernummer* /*defdaten*/) const {
    // Returning empty input here also guarantees that the replacement further down never searches
    // for an empty text.
    if (wert.empty() || info == nullptr) {
        return wert;
    }
    const std::string& wahr = info->getWertWahr();
    const std::string& falsch = info->getWertFalsch();
    if (zurOberflaeche) {
        // Both tests look at the input, not at the first result, so display texts that swap the
        // internal ones still convert once: with "1" shown as "2" and "2" shown as "1", "1"
        // becomes "2" and stays so.
        std::string ergebnis = istGegeben(wahr) && wert == wahr_ ? wahr : wert;
        return istGegeben(falsch) && wert == falsch_ ? falsch : ergebnis;
    }
    std::string ergebnis = istGegeben(wahr) && wert == wahr ? wahr_ : wert;
    if (istGegeben(falsch) && wert == falsch) {
        // Kept as the callers know it: the display false value is replaced inside the result.
        ergebnis = StringUtil::replaceAll(ergebnis, falsch, falsch_);
    }
    return ergebnis;
}

// Only the internal true text counts, so display texts must be converted back before sorting. With
// "1" as true, ("1", "2") gives -1, ("2", "1") gives 1 and ("2", "x") gives 0.
int FormatDefinitionJaNein::compare(const std::string& a, const std::string& b) const {
    const bool aWahr = a == wahr_;
    const bool bWahr = b == wahr_;
    if (aWahr && !bWahr) {
        return -1;
    }
    return bWahr && !aWahr ? 1 : 0;
}

}  // namespace talvekrules_42_0
