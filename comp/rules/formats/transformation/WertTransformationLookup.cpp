#include <map>
#include <stdexcept>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/api/verifiers/FeldtypNamen.h"
#include "rules/formats/transformation/FeldEigenschaft.h"
#include "rules/formats/transformation/WertTransformation.h"
#include "rules/formats/transformation/WertTransformationen.h"
#include "rules/model/conversion/Konvertierung.h"

namespace talvekrules_42_0 {
namespace {

/// The eight singletons, built together on first use and never changed.
struct Transformationen {
    WertTransformationString string;
    WertTransformationZahl zahl;
    WertTransformationDatum datum;
    WertTransformationDatumBereich datumBereich;
    WertTransformationJa ja;
    WertTransformationJaNein jaNein;
    WertTransformationEnumeration enumeration;
    WertTransformationVordefiniert vordefiniert;
};

const std::map<std::string, const WertTransformation*>& nachFeldtyp() {
    static const Transformationen t;
    static const std::map<std::string, const WertTransformation*> tabelle = {
        {"String", &t.string},
        {"NichtAbgeschlosseneEnumeration", &t.string},
        {"Zahl", &t.zahl},
        {"GeldBetragOhneCent", &t.zahl},
        {"GeldBetragMitCent", &t.zahl},
        {"Datum", &t.datum},
        {"DatumBereich", &t.datumBereich},
        {"Ja", &t.ja},
        {"JaNein", &t.jaNein},
        {"Enumeration", &t.enumeration},
        // Twelve of the predefined types; the unit-value file number has no transformation.
        {FELDTYP_EMAIL, &t.vordefiniert},
        {FELDTYP_BIC, &t.vordefiniert},
        {FELDTYP_IBAN, &t.vordefiniert},
        {FELDTYP_BUNDESFINANZAMTSNUMMER, &t.vordefiniert},
        {FELDTYP_LAENDERKUERZEL, &t.vordefiniert},
        {FELDTYP_STEUERNUMMER, &t.vordefiniert},
        {FELDTYP_USTIDNR, &t.vordefiniert},
        {FELDTYP_DATUM_MMJJ, &t.vordefiniert},
        {FELDTYP_DATUM_TTMMJJ, &t.vordefiniert},
        {FELDTYP_BUNDESSTEUERNUMMER, &t.vordefiniert},
        {FELDTYP_DEUTSCHE_USTIDNR, &t.vordefiniert},
        {FELDTYP_IDNR, &t.vordefiniert},
    };
    return tabelle;
}

}  // namespace

const WertTransformation& getWertTransformation(const std::string& feldtyp) {
    const auto& tabelle = nachFeldtyp();
    const auto eintrag = tabelle.find(feldtyp);
    if (eintrag == tabelle.end()) {
        throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstuetzt.");
    }
    return *eintrag->second;
}

void pruefeKonvertierungsart(const WertTransformation& transformation,
                             const Konvertierung& konvertierung, const std::string& feldName) {
    const int art = static_cast<int>(konvertierung.getArt());
    if (transformation.getErlaubteKonvertierungsarten().count(art) == 0) {
        throw std::runtime_error("Die Konvertierungsart '" +
                                 konvertierungsartToString(konvertierung.getArt()) +
                                 "' wird fuer das Feld '" + feldName + "' nicht unterstuetzt\n");
    }
}

std::string wendeKonvertierungAn(const WertTransformation& transformation, const std::string& wert,
                                 const Konvertierung& konvertierung, const IMetaFeld* quelle,
                                 const IMetaFeld* ziel) {
    if (konvertierung.getArt() == Konvertierungsart::KONSTANTE_ZUORDNUNG) {
        return konvertierung.getKonstante();
    }
    pruefeKonvertierungsart(transformation, konvertierung,
                            feldEigenschaft<std::string>(quelle, MetaFeldSchluessel::KEY_Name));
    return transformation.transform(wert, konvertierung, quelle, ziel);
}

}  // namespace talvekrules_42_0
