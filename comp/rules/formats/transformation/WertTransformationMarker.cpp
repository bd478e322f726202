// Transformations of yes, yes/no, enumeration and predefined-type fields.

#include <map>
#include <vector>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/transformation/FeldEigenschaft.h"
#include "rules/formats/transformation/KonvertierungsArten.h"
#include "rules/formats/transformation/WertTransformationen.h"
#include "rules/model/conversion/Konvertierung.h"

namespace talvekrules_42_0 {
namespace {

using K = MetaFeldSchluessel;

std::set<int> nurKonstante() {
    return arten({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG});
}

const std::string& feldtyp(const IMetaFeld* feld) {
    return feldEigenschaft<std::string>(feld, K::KEY_Feldtyp);
}

}  // namespace

WertTransformationJa::WertTransformationJa() : WertTransformation(nurKonstante()) {}

std::string WertTransformationJa::transform(const std::string& wert, const Konvertierung&,
                                            const IMetaFeld* quelle, const IMetaFeld* ziel) const {
    const std::string& typ = feldtyp(ziel);
    if ((typ == "Ja" || typ == "JaNein") &&
        wert == feldEigenschaft<std::string>(quelle, K::KEY_WertWahr)) {
        return feldEigenschaft<std::string>(ziel, K::KEY_WertWahr);
    }
    return wert;
}

const std::set<int>& WertTransformationJa::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

WertTransformationJaNein::WertTransformationJaNein() : WertTransformation(nurKonstante()) {}

std::string WertTransformationJaNein::transform(const std::string& wert, const Konvertierung&,
                                                const IMetaFeld* quelle,
                                                const IMetaFeld* ziel) const {
    if (feldtyp(ziel) != "JaNein") {
        return wert;
    }
    if (wert == feldEigenschaft<std::string>(quelle, K::KEY_WertWahr)) {
        return feldEigenschaft<std::string>(ziel, K::KEY_WertWahr);
    }
    if (wert == feldEigenschaft<std::string>(quelle, K::KEY_WertFalsch)) {
        return feldEigenschaft<std::string>(ziel, K::KEY_WertFalsch);
    }
    return wert;
}

const std::set<int>& WertTransformationJaNein::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

WertTransformationEnumeration::WertTransformationEnumeration()
    : WertTransformation(arten({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG,
                                Konvertierungsart::WERTE_ZUORDNUNG})) {}

std::string WertTransformationEnumeration::transform(const std::string& wert,
                                                     const Konvertierung& konvertierung,
                                                     const IMetaFeld* quelle,
                                                     const IMetaFeld* ziel) const {
    const std::string& typ = feldtyp(ziel);
    if ((typ != "String" && typ != "Enumeration") ||
        konvertierung.getArt() != Konvertierungsart::WERTE_ZUORDNUNG) {
        return wert;
    }
    const std::vector<boost::any> zielName{feldEigenschaft<std::string>(ziel, K::KEY_Name)};
    const boost::any zuordnung = feldAus(quelle).getWertParams(K::KEY_WertZuordnung, zielName);
    const auto& werte = boost::any_cast<const std::map<std::string, std::string>&>(zuordnung);
    const auto eintrag = werte.find(wert);
    return eintrag != werte.end() ? eintrag->second : wert;
}

const std::set<int>& WertTransformationEnumeration::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

WertTransformationVordefiniert::WertTransformationVordefiniert()
    : WertTransformation(nurKonstante()) {}

std::string WertTransformationVordefiniert::transform(const std::string& wert, const Konvertierung&,
                                                      const IMetaFeld*, const IMetaFeld*) const {
    return wert;
}

const std::set<int>& WertTransformationVordefiniert::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

}  // namespace talvekrules_42_0
