/*
 * Sums amounts given as text and trims the zeros of the result. summiereWerte adds exact
 * fractions, writes the sum with a fixed number of decimals and lets entferneNachfolgendeNullen
 * shorten it before the field's separator goes in.
 */
#include "rules/model/numbers/ZahlText.h"

#include <boost/any.hpp>

#include "rules/model/numbers/RationalNumber.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

std::string entferneNachfolgendeNullen(const std::string& zahl, int minNachkommastellen) {
    std::size_t trenner = zahl.find('.');
    if (trenner == std::string::npos) {
        trenner = zahl.find(',');
    }
    if (trenner == std::string::npos) {
        return zahl;
    }
    // Zeros may be cut only behind the decimals that must stay.
    const long untergrenze = static_cast<long>(trenner) + minNachkommastellen;
    std::size_t ende = zahl.size();
    // For "12,5000" with 2 the limit is index 4, so the zeros at 6 and 5 go and "12,50" remains.
    while (ende > 0 && zahl[ende - 1] == '0' && static_cast<long>(ende - 1) > untergrenze) {
        --ende;
    }
    std::string ergebnis = zahl.substr(0, ende);
    if (!ergebnis.empty() && (ergebnis.back() == '.' || ergebnis.back() == ',')) {
        ergebnis.pop_back();
    }
    return ergebnis;
}

std::string summiereWerte(const IMetaEntity& feld, const std::vector<std::string>& werte) {
    const char trenner = boost::any_cast<char>(feld.getWert("DezimalTrenner"));
    const int nachkommastellen = boost::any_cast<int>(feld.getWert("Nachkommastellen"));
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!StringUtil::isNullOrEmpty(wert)) {
            summe += RationalNumber(StringUtil::replaceChar(wert, trenner, '.'));
        }
    }
    // toString writes a ',', so the separator is exchanged only after trimming. The text of an
    // invalid sum has no separator and passes through both steps unchanged.
    const std::string text = entferneNachfolgendeNullen(summe.toString(4, 0), nachkommastellen);
    return StringUtil::replaceChar(text, ',', trenner);
}

}  // namespace talvekrules_42_0
