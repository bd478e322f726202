/*
 * Translates conversion kinds to and from their names. One table serves both directions, so a kind
 * without an entry can be neither parsed nor printed; both cases throw std::runtime_error.
 */
#include "rules/model/conversion/Konvertierung.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <stdexcept>
#include <string_view>

namespace talvekrules_42_0 {
namespace {

struct ArtName {
    Konvertierungsart art;
    std::string_view name;
};

// In the order in which a text is compared; the first match decides.
constexpr ArtName kNamen[] = {
    {Konvertierungsart::NONE, "NONE"},
    {Konvertierungsart::RUNDEN, "RUNDEN"},
    {Konvertierungsart::AUFRUNDEN, "AUFRUNDEN"},
    {Konvertierungsart::ABRUNDEN, "ABRUNDEN"},
    {Konvertierungsart::TRUNCATE, "TRUNCATE"},
    {Konvertierungsart::VORZEICHEN_WECHSEL, "VORZEICHEN_WECHSEL"},
    {Konvertierungsart::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL, "RUNDEN_UND_VORZEICHEN_WECHSEL"},
    {Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL, "ABRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {Konvertierungsart::FOLGE_JAHR, "FOLGE_JAHR"},
    {Konvertierungsart::WERTE_ZUORDNUNG, "WERTE_ZUORDNUNG"},
    {Konvertierungsart::KONSTANTE_ZUORDNUNG, "KONSTANTE_ZUORDNUNG"},
};

// Works character by character with the global C++ locale in force at the time of the call.
std::string grossgeschrieben(const std::string& text) {
    const std::locale global;
    std::string ergebnis = text;
    for (char& zeichen : ergebnis) {
        zeichen = std::toupper(zeichen, global);
    }
    return ergebnis;
}

}  // namespace

// Case is ignored but the whole name must match: "runden" gives RUNDEN, while " runden" with a
// leading space throws. Only the truly empty text stands for NONE; a blank one is refused.
Konvertierungsart parseKonvertierungsart(const std::string& text) {
    if (text.empty()) {
        return Konvertierungsart::NONE;
    }
    const std::string gross = grossgeschrieben(text);
    for (const auto& [art, name] : kNamen) {
        if (gross == name) {
            return art;
        }
    }
    // Quotes the text as it was passed in, not the upper-case copy.
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterstuetzt.");
}

std::string konvertierungsartToString(Konvertierungsart art) {
    const auto* const gefunden =
        std::find_if(std::begin(kNamen), std::end(kNamen),
                     [art](const ArtName& eintrag) { return eintrag.art == art; });
    // Reached by a value without a table entry, such as one cast from an unlisted number.
    if (gefunden == std::end(kNamen)) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return std::string(gefunden->name);
}

}  // namespace talvekrules_42_0
