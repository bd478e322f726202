// The check of a string value, in the order in which its errors are reported.

#include <algorithm>
#include <stdexcept>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/Regex.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

// The first failing step ends the check. Pattern and membership exclude each other, as only the
// plain string fills muster_; line breaks and length follow for every variant.
int FormatDefinitionString::validate(const FormatPruefungKontext& kontext,
                                     const IMetaDataValidierung* /*meta*/) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    const std::string& wert = kontext.getWert();
    if (!muster_.empty()) {
        if (!regex_) {
            throw std::runtime_error(musterFehler_);
        }
        RegexMatcher matcher(*regex_, wert);
        // The pattern must cover the entire value: "[0-9]+" refuses "12a" although a part of it
        // matches.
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
    // An empty set means there is nothing to belong to, as for a plain string without a pattern.
    if (werteMenge_.empty() || istOffen()) {
        return true;
    }
    // With conversion switched on, the value under check is expected in its display form. If "1"
    // is shown as "Ja", "Ja" passes and "1" does not.
    if (info.isKonvertiereEnumerationen() && !wertZuOberflaeche_.empty()) {
        return std::find(oberflaechenwerte_.begin(), oberflaechenwerte_.end(), wert) !=
               oberflaechenwerte_.end();
    }
    return werteMenge_.count(wert) != 0;
}

/// Line breaks, then the length in characters.
int FormatDefinitionString::pruefeZeichen(const FormatPruefungKontext& kontext) const {
    const std::string& wert = kontext.getWert();
    // Either character alone counts as a line break. Only a plain string can permit them, because
    // the enumerations leave zeilenumbruch_ false.
    if (!zeilenumbruch_ && wert.find_first_of("\n\r") != std::string::npos) {
        return meldeFormatFehler(FehlerKey::stringMitNewline, kontext, [&] {
            return getFormalerFehlertext(FormalerFehler::stringMitNewline, kontext.isQuovTexte());
        });
    }
    // Zero and -1 both mean "no limit", and without limits the characters need not be counted.
    if (minLaenge_ <= 0 && maxLaenge_ <= 0) {
        return 0;
    }
    // Counts characters rather than bytes, so "Grün" has length 4 although UTF-8 stores it in 5
    // bytes.
    const int laenge = StringUtil::utf8Length(wert);
    // Shared by both limits; the violated limit replaces the placeholder in the error text.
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
    // Both limits are inclusive: with 2 and 4, lengths 2 to 4 pass.
    if (maxLaenge_ > 0 && laenge > maxLaenge_) {
        return meldeLaenge(FehlerKey::stringZuLang, FormalerFehler::stringZuLang, "<maxLength>",
                           maxLaenge_);
    }
    return 0;
}

}  // namespace talvekrules_42_0
