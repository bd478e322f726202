// Numbers carried into fields of other decimals and separators.

#include <algorithm>
#include <stdexcept>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/transformation/FeldEigenschaft.h"
#include "rules/formats/transformation/KonvertierungsArten.h"
#include "rules/formats/transformation/WertTransformationen.h"
#include "rules/model/conversion/Konvertierung.h"
#include "rules/model/numbers/RationalNumber.h"
#include "rules/model/numbers/ZahlText.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

using K = MetaFeldSchluessel;

/// The rounding modes of RationalNumber::runde.
enum Rundung { halbWeg = 0, aufwaerts = 1, abwaerts = 2 };

struct Ziel {
    bool istZahl = false;
    int nachkommastellen = 0;
    int maxNachkommastellen = 0;
};

Ziel zielAus(const IMetaFeld* ziel) {
    const std::string& feldtyp = feldEigenschaft<std::string>(ziel, K::KEY_Feldtyp);
    if (feldtyp != "Zahl" && feldtyp != "GeldBetragMitCent" && feldtyp != "GeldBetragOhneCent") {
        return Ziel{};
    }
    return Ziel{true, feldEigenschaft<int>(ziel, K::KEY_Nachkommastellen),
                feldEigenschaft<int>(ziel, K::KEY_MaxNachkommastellen)};
}

/// The value with n decimals, zeros appended; a value without separator gets the target's.
std::string aufNachkommastellen(std::string wert, int n, char zielTrenner) {
    if (n < 1) {
        return wert;
    }
    std::size_t trenner = wert.find('.');
    if (trenner == std::string::npos) {
        trenner = wert.find(',');
    }
    if (trenner == std::string::npos) {
        trenner = wert.size();
        wert += zielTrenner;
    }
    const std::size_t vorhanden = wert.size() - trenner - 1;
    if (vorhanden < static_cast<std::size_t>(n)) {
        wert.append(static_cast<std::size_t>(n) - vorhanden, '0');
    }
    return wert;
}

/// As many decimals as the value shows, within the target's maximum.
int gezeigteNachkommastellen(const std::string& wert, char quellTrenner, const Ziel& ziel) {
    if (ziel.nachkommastellen != 0) {
        return ziel.nachkommastellen;
    }
    const std::size_t trenner = wert.find(quellTrenner);
    int stellen = trenner == std::string::npos ? 0 : static_cast<int>(wert.size() - trenner - 1);
    if (ziel.istZahl && ziel.maxNachkommastellen >= 0) {
        stellen = std::min(stellen, ziel.maxNachkommastellen);
    }
    return stellen;
}

std::string gerundet(const RationalNumber& zahl, int modus, bool vorzeichenWechsel, int n) {
    const RationalNumber ganz = zahl.runde(0, modus);
    return (vorzeichenWechsel ? -ganz : ganz).toString(n, modus);
}

}  // namespace

WertTransformationZahl::WertTransformationZahl()
    : WertTransformation(
          arten({Konvertierungsart::NONE, Konvertierungsart::ABRUNDEN,
                 Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL, Konvertierungsart::AUFRUNDEN,
                 Konvertierungsart::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, Konvertierungsart::RUNDEN,
                 Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL,
                 Konvertierungsart::VORZEICHEN_WECHSEL})) {}

std::string WertTransformationZahl::transform(const std::string& wert,
                                              const Konvertierung& konvertierung,
                                              const IMetaFeld* quelle,
                                              const IMetaFeld* ziel) const {
    const Ziel form = zielAus(ziel);
    const int n = form.nachkommastellen;
    const char s = feldEigenschaft<char>(quelle, K::KEY_DezimalTrenner);
    const char t = feldEigenschaft<char>(ziel, K::KEY_DezimalTrenner);
    const RationalNumber zahl(StringUtil::replaceChar(wert, s, '.'));
    std::string ergebnis;
    switch (konvertierung.getArt()) {
        case Konvertierungsart::RUNDEN:
            ergebnis = gerundet(zahl, halbWeg, false, n);
            break;
        case Konvertierungsart::AUFRUNDEN:
            ergebnis = gerundet(zahl, aufwaerts, false, n);
            break;
        case Konvertierungsart::ABRUNDEN:
            ergebnis = gerundet(zahl, abwaerts, false, n);
            break;
        case Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL:
            ergebnis = gerundet(zahl, halbWeg, true, n);
            break;
        case Konvertierungsart::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
            ergebnis = gerundet(zahl, aufwaerts, true, n);
            break;
        case Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
            ergebnis = gerundet(zahl, abwaerts, true, n);
            break;
        case Konvertierungsart::VORZEICHEN_WECHSEL:
            ergebnis = entferneNachfolgendeNullen(
                (-zahl).toString(gezeigteNachkommastellen(wert, s, form), halbWeg), n);
            break;
        case Konvertierungsart::KONSTANTE_ZUORDNUNG:
            ergebnis = konvertierung.getKonstante();
            break;
        case Konvertierungsart::NONE:
            ergebnis = StringUtil::replaceChar(aufNachkommastellen(wert, n, t), s, t);
            break;
        default:
            throw std::runtime_error(
                "Konvertierungsart '" + std::to_string(static_cast<int>(konvertierung.getArt())) +
                "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    if (konvertierung.getNegativAlsNull() && ergebnis.find('-') != std::string::npos) {
        ergebnis = aufNachkommastellen("0", n, t);
    }
    return StringUtil::replaceChar(ergebnis, ',', t);
}

const std::set<int>& WertTransformationZahl::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

}  // namespace talvekrules_42_0
