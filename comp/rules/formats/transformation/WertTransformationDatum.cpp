// Dates and date ranges rewritten from the source's form (letters T, M, J) into the target's.

#include <algorithm>
#include <stdexcept>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/transformation/FeldEigenschaft.h"
#include "rules/formats/transformation/KonvertierungsArten.h"
#include "rules/formats/transformation/WertTransformationen.h"
#include "rules/model/conversion/Konvertierung.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

using K = MetaFeldSchluessel;

/// The `laenge` characters of the value under the first `buchstabe` of its form. A form without
/// the letter, or a value too short for it, throws std::invalid_argument.
std::string teilAus(const std::string& wert, const std::string& form, char buchstabe,
                    std::size_t laenge) {
    const std::size_t stelle = form.find(buchstabe);
    if (stelle == std::string::npos || stelle + laenge > wert.size()) {
        throw std::invalid_argument("Der Wert '" + wert + "' passt nicht zum Datumsformat '" +
                                    form + "'.");
    }
    return wert.substr(stelle, laenge);
}

bool istSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int jahresZahl(const std::string& jahr) {
    if (jahr.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument("Das Jahr '" + jahr + "' ist keine Zahl.");
    }
    return std::stoi(jahr);
}

/// The value written in the target form; FOLGE_JAHR moves it into the following year.
std::string wandleDatum(const std::string& wert, const std::string& quellForm,
                        const std::string& zielForm, const Konvertierung& konvertierung) {
    std::string ergebnis = zielForm;
    if (zielForm.find('T') != std::string::npos) {
        ergebnis = StringUtil::replaceAll(ergebnis, "TT", teilAus(wert, quellForm, 'T', 2));
    }
    std::string monat;
    if (zielForm.find('M') != std::string::npos) {
        monat = teilAus(wert, quellForm, 'M', 2);
        ergebnis = StringUtil::replaceAll(ergebnis, "MM", monat);
    }
    if (zielForm.find('J') == std::string::npos) {
        return ergebnis;
    }
    std::string jahr = teilAus(wert, quellForm, 'J', 4);
    if (konvertierung.getArt() == Konvertierungsart::FOLGE_JAHR && jahr != "0000") {
        const int zahl = jahresZahl(jahr);
        if (istSchaltjahr(zahl) && monat == "02") {
            ergebnis = StringUtil::replaceAll(ergebnis, "29", "28");
        }
        jahr = std::to_string(zahl + 1);
    }
    if (zielForm.find("JJJJ") != std::string::npos) {
        return StringUtil::replaceAll(ergebnis, "JJJJ", jahr);
    }
    return StringUtil::replaceAll(ergebnis, "JJ",
                                  jahr.substr(std::min<std::size_t>(2, jahr.size())));
}

/// The target form of a date field type; empty for types that take no date.
std::string zielFormFuer(const IMetaFeld* ziel) {
    const std::string& feldtyp = feldEigenschaft<std::string>(ziel, K::KEY_Feldtyp);
    if (feldtyp == "Datum") {
        return feldEigenschaft<std::string>(ziel, K::KEY_Format);
    }
    if (feldtyp == "DATUM_MMJJ") {
        return "MM.JJ";
    }
    return feldtyp == "DATUM_TTMMJJ" ? "TT.MM.JJ" : "";
}

/// A range form in two halves around its middle character, which an odd length has.
struct Haelften {
    std::string erste;
    std::string mitte;
    std::string zweite;
};

Haelften teile(const std::string& form) {
    const std::size_t haelfte = form.size() / 2;
    const bool ungerade = form.size() % 2 != 0;
    return {form.substr(0, haelfte), ungerade ? form.substr(haelfte, 1) : "",
            form.substr(haelfte + (ungerade ? 1 : 0))};
}

}  // namespace

WertTransformationDatum::WertTransformationDatum()
    : WertTransformationDatum(arten({Konvertierungsart::NONE, Konvertierungsart::FOLGE_JAHR,
                                     Konvertierungsart::KONSTANTE_ZUORDNUNG})) {}

WertTransformationDatum::WertTransformationDatum(std::set<int> erlaubteArten)
    : WertTransformation(std::move(erlaubteArten)) {}

std::string WertTransformationDatum::transform(const std::string& wert,
                                               const Konvertierung& konvertierung,
                                               const IMetaFeld* quelle,
                                               const IMetaFeld* ziel) const {
    const std::string zielForm = zielFormFuer(ziel);
    if (zielForm.empty()) {
        return wert;
    }
    return wandleDatum(wert, feldEigenschaft<std::string>(quelle, K::KEY_Format), zielForm,
                       konvertierung);
}

const std::set<int>& WertTransformationDatum::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

WertTransformationDatumBereich::WertTransformationDatumBereich()
    : eigeneArten_(arten({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG})) {}

std::string WertTransformationDatumBereich::transform(const std::string& wert,
                                                      const Konvertierung& konvertierung,
                                                      const IMetaFeld* quelle,
                                                      const IMetaFeld* ziel) const {
    if (feldEigenschaft<std::string>(ziel, K::KEY_Feldtyp) != "DatumBereich") {
        return wert;
    }
    const Haelften q = teile(feldEigenschaft<std::string>(quelle, K::KEY_Format));
    const Haelften z = teile(feldEigenschaft<std::string>(ziel, K::KEY_Format));
    const std::size_t zweiteAb = q.erste.size() + q.mitte.size();
    if (wert.size() < zweiteAb) {
        throw std::invalid_argument("Der Wert '" + wert + "' passt nicht zum Datumsformat.");
    }
    return wandleDatum(wert.substr(0, q.erste.size()), q.erste, z.erste, konvertierung) + z.mitte +
           wandleDatum(wert.substr(zweiteAb), q.zweite, z.zweite, konvertierung);
}

const std::set<int>& WertTransformationDatumBereich::getErlaubteKonvertierungsarten() const {
    return eigeneArten_;
}

}  // namespace talvekrules_42_0
