// The messages of the number format: error keys, message ids and placeholders.

#include <array>
#include <string>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// Says how a table entry becomes a message id. The two computed rules occur only in the table for
// plain numbers, which is why getFehlerIdZahl alone has to tell them apart.
enum class Regel { fest, mitVorzeichenPlusEins, nachkommaRegel, vorkommaRegel };

/// A message id of a kind; `mitVorzeichenPlusEins` adds one when a sign is allowed.
struct FehlerIdEintrag {
    unsigned id;
    Regel regel;
};

constexpr FehlerIdEintrag fest(unsigned id) {
    return {id, Regel::fest};
}
// vPlus(7) yields 7 when no sign is allowed and 8 when one is.
constexpr FehlerIdEintrag vPlus(unsigned id) {
    return {id, Regel::mitVorzeichenPlusEins};
}
// The 0 is no message id; getFehlerIdZahl replaces it with the result of the member function of
// the same name.
constexpr FehlerIdEintrag regelR() {
    return {0, Regel::nachkommaRegel};
}

using FehlerIdTabelle = std::array<FehlerIdEintrag, 15>;

// Indexed by kind; row 0 stands for any kind without a row of its own.
constexpr FehlerIdTabelle kZahl = {
    fest(5),   regelR(), fest(19), fest(7),  vPlus(7),
    vPlus(15), fest(17), fest(9),  regelR(), {0, Regel::vorkommaRegel},
    regelR(),  fest(10), fest(18), fest(20), fest(21)};
// The position is the enum value: `zuKlein` is 13 and finds 44 here. A row moved or left out
// shifts the messages of all kinds after it.
constexpr FehlerIdTabelle kGeldbetragMitCent = {
    fest(34),  vPlus(34), fest(43),  fest(36), vPlus(36), vPlus(15), fest(41), fest(34),
    vPlus(34), vPlus(39), vPlus(34), fest(38), fest(42),  fest(44),  fest(45)};
// `istNull` has vPlus(15) in all three tables, so a forbidden zero gets the same message for every
// kind of number.
constexpr FehlerIdTabelle kGeldbetrag = {vPlus(22), vPlus(22), fest(31),  fest(24),  vPlus(24),
                                         vPlus(15), fest(29),  vPlus(22), vPlus(22), vPlus(27),
                                         vPlus(22), fest(26),  fest(30),  fest(32),  fest(33)};

// Must keep the order of ZahlFehlerArt. The array takes its size from this list, so the compiler
// does not notice a missing key; a new kind needs a row here and in each id table, and a larger
// table size.
const char* const kFehlerKeys[] = {
    "",
    FehlerKey::zahlHatUngueltigeZeichen,
    FehlerKey::zahlZuLang,
    FehlerKey::zahlMitVorzeichen,
    FehlerKey::zahlMitPlus,
    FehlerKey::zahlIstNull,
    FehlerKey::zahlHatFuehrendeNullen,
    FehlerKey::zahlHatDezimalTrenner,
    FehlerKey::zahlOhneDezimalTrenner,
    FehlerKey::zahlZuvieleVorkommastellen,
    FehlerKey::zahlFalscheAnzahlNachkommastellen,
    FehlerKey::zahlNullEnthaeltVorzeichen,
    FehlerKey::zahlZuKurz,
    FehlerKey::zahlZuKlein,
    FehlerKey::zahlZuGross,
};

// A negative value turns into a huge index in the cast and so ends at row 0 like any other unknown
// kind. The bound of the id table also guards the key list.
std::size_t zeile(ZahlFehlerArt art) {
    const auto index = static_cast<std::size_t>(art);
    return index < kZahl.size() ? index : 0;
}

// The limit texts use '.', so with the separator ',' a limit "0.5" is shown as "0,5".
std::string mitTrenner(const std::string& zahlText, char trenner) {
    return trenner == '.' ? zahlText : StringUtil::replaceChar(zahlText, '.', trenner);
}

}  // namespace

const char* getFehlerKey(ZahlFehlerArt art) {
    return kFehlerKeys[zeile(art)];
}

// Picks the message by the shape of the decimals, and the order of the tests matters. Count 0 with
// maximum 0 or -1 gives 1; count 0 with maximum 2, or 2 with 4, gives 4; count -1 without a
// maximum gives 5.
unsigned FormatDefinitionZahl::regelR() const {
    const int n = nachkommastellen_;
    const int m = maxNachkommastellen_;
    if (n == 0 && (m == 0 || m == -1)) {
        return 1;
    }
    if (m >= 1 && m != n) {
        return 4;
    }
    if (n <= 0) {
        return 5;
    }
    // The count is at least 1 here. Count 2 with maximum 2 or -1 gives 2, or 3 when a sign is
    // allowed.
    return (m == n || m == -1) ? (vorzeichen_ ? 3 : 2) : 5;
}

namespace {

unsigned idAus(const FehlerIdEintrag& eintrag, bool vorzeichen) {
    return eintrag.id + (eintrag.regel == Regel::mitVorzeichenPlusEins && vorzeichen ? 1 : 0);
}

}  // namespace

unsigned FormatDefinitionZahl::getFehlerIdZahl(ZahlFehlerArt art) const {
    const FehlerIdEintrag& eintrag = kZahl[zeile(art)];
    switch (eintrag.regel) {
        case Regel::nachkommaRegel:
            return regelR();
        case Regel::vorkommaRegel: {
            // Whole numbers get 13, others 11, plus one when a sign is allowed. A count of -1 does
            // not make a whole number here and leads to 11.
            const bool ganzzahl = nachkommastellen_ == 0 && maxNachkommastellen_ < 1;
            return idAus(vPlus(ganzzahl ? 13 : 11), vorzeichen_);
        }
        default:
            return idAus(eintrag, vorzeichen_);
    }
}

unsigned FormatDefinitionZahl::getFehlerIdGeldbetragMitCent(ZahlFehlerArt art) const {
    return idAus(kGeldbetragMitCent[zeile(art)], vorzeichen_);
}

unsigned FormatDefinitionZahl::getFehlerIdGeldbetrag(ZahlFehlerArt art) const {
    return idAus(kGeldbetrag[zeile(art)], vorzeichen_);
}

std::string FormatDefinitionZahl::erzeugeFehlertext(ZahlFehlerArt art,
                                                    const FormatPruefungKontext& kontext) const {
    // A money amount is judged by its required count alone: count 2 with maximum 4 still uses the
    // table for two decimals, while count 3 uses the general one.
    const unsigned id = istZahl_                 ? getFehlerIdZahl(art)
                        : nachkommastellen_ == 2 ? getFehlerIdGeldbetragMitCent(art)
                                                 : getFehlerIdGeldbetrag(art);
    const char trenner = pruefeKontext(kontext).getDezimalTrenner();
    // The closing ">" belongs to each name, so replacing "<decimalSeparator>" leaves
    // "<decimalSeparatorInvalid>" intact. The latter names the separator that is not in use:
    // "Kommata" when it is '.'.
    const std::pair<const char*, std::string> platzhalter[] = {
        {"<decimalSeparator>", std::string(1, trenner)},
        {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
        {"<zeros>", nullen_},
        {"<numberOfDecimalPlaces>", std::to_string(nachkommastellen_)},
        {"<maxNumberOfDecimalPlaces>", std::to_string(maxNachkommastellen_)},
        {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(vorkommastellen_)},
        {"<minLength>", std::to_string(minLaenge_)},
        {"<maxLength>", std::to_string(maxLaenge_)},
        {"<minValue>", mitTrenner(minWertText_, trenner)},
        {"<maxValue>", mitTrenner(maxWertText_, trenner)},
    };
    std::string text = getFormalerFehlertext(id, kontext.isQuovTexte());
    for (const auto& [name, wert] : platzhalter) {
        text = StringUtil::replaceAll(std::move(text), name, wert);
    }
    // The field name goes in last, so a name that happens to contain a text such as "<zeros>" is
    // not altered by the loop.
    return ersetzeFeldName(text, kontext);
}

}  // namespace talvekrules_42_0
