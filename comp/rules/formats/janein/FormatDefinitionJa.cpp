/*
 * Handles a field with one permitted value, the text for "true". The parameter record supplies the
 * internal text and the conversion settings may supply another one for display; a check accepts
 * just the one that applies. As there is only one value, conversion swaps one text for the other
 * and comparison has nothing to order.
 */
#include "rules/formats/janein/FormatDefinitionJa.h"

#include <algorithm>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/RecordLesen.h"
#include "rules/formats/janein/JaNeinWerte.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

// wahrWert_ and laenge_ are built from wahr_, so wahr_ must stay declared before them. The length
// counts bytes.
FormatDefinitionJa::FormatDefinitionJa(const JaParameter& p)
    : feldtyp_(std::string("Ja")),
      wahr_(textAus(p.WertWahr)),
      wahrWert_(wahr_),
      laenge_(static_cast<int>(wahr_.size())) {}

int FormatDefinitionJa::validate(const FormatPruefungKontext& kontext,
                                 const IMetaDataValidierung* /*meta*/) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    const std::string& erwartet = erwarteterWert(info.getWertWahr(), wahr_);
    // The match is exact, including case; an empty value passes only if the expected text is empty
    // itself. The metadata are not used and may be null.
    if (kontext.getWert() == erwartet) {
        return 0;
    }
    return meldeFormatFehler(FehlerKey::feldJaFalsch, kontext, [&] {
        return StringUtil::replaceAll(
            getFormalerFehlertext(FormalerFehler::feldJaFalsch, kontext.isQuovTexte()),
            "<trueValue>", erwartet);
    });
}

const boost::any* FormatDefinitionJa::getWert(const std::string& key) const {
    if (key == MetaFeldSchluessel::KEY_MinLaenge || key == MetaFeldSchluessel::KEY_MaxLaenge) {
        return &laenge_;
    }
    if (key == MetaFeldSchluessel::KEY_Feldtyp) {
        return &feldtyp_;
    }
    return key == MetaFeldSchluessel::KEY_WertWahr ? &wahrWert_ : keinWert();
}

std::string FormatDefinitionJa::getLeerwert(const IMetaDataValidierung* /*meta*/,
                                            const DarstellungsInformation* /*d*/) const {
    return std::string();
}

int FormatDefinitionJa::getFormatArt() const {
    return FormatArtJa;
}

std::string FormatDefinitionJa::convert(const std::string& wert,
                                        const KonvertierungsInformation* info, bool zurOberflaeche,
                                        const IDefdatenSteuernummer* /*defdaten*/) const {
    // Without a display text in the settings both forms are the same, so the value stays as it is.
    if (wert.empty() || info == nullptr || !istGegeben(info->getWertWahr())) {
        return wert;
    }
    // The result does not depend on which non-empty text came in, so convert does not replace a
    // check.
    return zurOberflaeche ? info->getWertWahr() : wahr_;
}

// Any two values count as equal, so sorting by this format gives no order.
int FormatDefinitionJa::compare(const std::string& /*a*/, const std::string& /*b*/) const {
    return 0;
}

}  // namespace talvekrules_42_0
