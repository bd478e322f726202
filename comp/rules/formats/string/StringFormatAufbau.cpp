// Construction of the four variants of the string format from their generated records.

#include <stdexcept>

#include "rules/formats/RecordLesen.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {
namespace {

/// The length property reports a missing minimum as 1, and as a `long`, unlike every other
/// length; readers cast to that type.
boost::any minLaengeEigenschaft(int minLaenge) {
    return minLaenge == -1 ? boost::any(1L) : boost::any(minLaenge);
}

// An empty text becomes a property without a value, which a cast to std::string cannot read.
boost::any textOderKeinWert(const std::string& text) {
    return text.empty() ? boost::any() : boost::any(text);
}

}  // namespace

// The shared start of every variant. feldtyp_ copies feldtypText_, which must therefore stay
// declared first. Property values that the delegating constructor does not set afterwards remain
// empty.
FormatDefinitionString::FormatDefinitionString(const char* feldtyp)
    : feldtypText_(feldtyp), feldtyp_(feldtypText_), noValueValidationWert_(false) {}

// Defined here because the header only forward-declares Regex, and destroying the unique_ptr needs
// the complete type.
FormatDefinitionString::~FormatDefinitionString() = default;

FormatDefinitionString::FormatDefinitionString(const StringParameter& p)
    : FormatDefinitionString("String") {
    setzeLaengen(p.minLaenge, p.maxLaenge, p.minLaengeFeld, p.maxLaengeFeld);
    minLaengeWert_ = minLaengeEigenschaft(p.minLaenge);
    muster_ = textAus(p.muster);
    musterWert_ = textOderKeinWert(muster_);
    fehlertext_ = textAus(p.fehlertext);
    fehlertextWert_ = textOderKeinWert(fehlertext_);
    zeilenumbruch_ = p.zeilenumbruch != 0;
    zeilenumbruchWert_ = zeilenumbruch_;
    noValueValidation_ = p.noValueValidation != 0;
    noValueValidationWert_ = noValueValidation_;
    if (!muster_.empty()) {
        // Compiled once; a pattern that does not compile is the check's failure, not ours.
        try {
            regex_ = std::make_unique<Regex>(muster_, 0);
        } catch (const std::runtime_error& fehler) {
            // A non-empty muster_ with a null regex_ marks the failure; validate then throws this
            // text as std::runtime_error.
            musterFehler_ = fehler.what();
        }
    }
}

FormatDefinitionString::FormatDefinitionString(const EnumerationParameter& p)
    : FormatDefinitionString("Enumeration") {
    if (p.werte == nullptr) {
        throw std::invalid_argument("Die Werteliste einer Enumeration fehlt.");
    }
    // No length limit applies to the closed enumeration, since membership decides; the property
    // still reports a minimum of 1.
    setzeLaengen(-1, -1, -1, -1);
    minLaengeWert_ = 1;
    fehlertext_ = textAus(p.fehlertext);
    fehlertextWert_ = fehlertext_;
    const std::vector<std::string> werte = listeAus(p.werte);
    const std::vector<std::string> texte = listeAus(p.oberflaechenwerte);
    werteMenge_.insert(werte.begin(), werte.end());
    // Values and texts pair by index up to the shorter list, so with three values and two texts
    // the third value has no display text.
    for (std::size_t i = 0; i < werte.size() && i < texte.size(); ++i) {
        ordneZu(werte[i], texte[i]);
    }
    leseKategorien(p, werte);
    // boost::any stores a copy, so this has to follow leseKategorien.
    kategorieWerteWert_ = kategorieWerte_;
    const std::string sValue = textAus(p.sValue);
    sValueWert_ = textOderKeinWert(sValue);
    setzeWerte(werte);
    setzeOberflaechenwerte(texte);
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationParameter& p)
    : FormatDefinitionString("NichtAbgeschlosseneEnumeration") {
    setzeLaengen(-1, p.maxLaenge, -1, p.maxLaenge);
    minLaengeWert_ = 1;
    // The list serves properties only. werteMenge_ stays empty, and values outside the list are
    // accepted up to maxLaenge.
    setzeWerte(listeAus(p.werte));
}

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationParameter& p,
                                               const Tabelle& tabelle)
    : FormatDefinitionString("Enumeration") {
    // The minimum of 1 is really checked here: a table without rows leaves no members to test
    // against, and the length check then still rejects an empty value.
    setzeLaengen(1, -1, -1, -1);
    minLaengeWert_ = 1;
    musterWert_ = std::string();
    fehlertext_ = textAus(p.fehlertext);
    fehlertextWert_ = fehlertext_;
    zeilenumbruchWert_ = false;
    schluesselSpalte_ = textAus(p.schluesselSpalte);
    kategorieSpalten_ = listeAus(p.kategorieSpalten);
    tabelle_ = &tabelle;
    // Reads schluesselSpalte_ and kategorieSpalten_, so both must be set before this call.
    leseTabelle(tabelle);
}

// minLaengeWert_ is deliberately absent: each constructor sets it itself, as the reported minimum
// can differ from the checked one.
void FormatDefinitionString::setzeLaengen(int minLaenge, int maxLaenge, int minLaengeFeld,
                                          int maxLaengeFeld) {
    minLaenge_ = minLaenge;
    maxLaenge_ = maxLaenge;
    maxLaengeWert_ = maxLaenge;
    minLaengeFeld_ = minLaengeFeld;
    maxLaengeFeld_ = maxLaengeFeld;
}

void FormatDefinitionString::setzeWerte(std::vector<std::string> werte) {
    werte_ = std::move(werte);
    for (std::size_t i = 0; i < werte_.size(); ++i) {
        // try_emplace keeps the first position of a repeated value: in A, B, A the value A stays
        // at 0.
        positionen_.try_emplace(werte_[i], static_cast<long>(i));
    }
    werteWert_ = werte_;
}

void FormatDefinitionString::setzeOberflaechenwerte(std::vector<std::string> texte) {
    oberflaechenwerte_ = std::move(texte);
    oberflaechenwerteWert_ = oberflaechenwerte_;
}

// The first pairing wins in both directions. If "1" and "2" both show "Ja", each converts to "Ja",
// but "Ja" converts back to "1".
void FormatDefinitionString::ordneZu(const std::string& wert, const std::string& text) {
    wertZuOberflaeche_.try_emplace(wert, text);
    oberflaecheZuWert_.try_emplace(text, wert);
}

void FormatDefinitionString::leseKategorien(const EnumerationParameter& p,
                                            const std::vector<std::string>& werte) {
    const std::vector<std::string> kategorien = listeAus(p.kategorien);
    if (!kategorien.empty() && p.kategorieWerte == nullptr) {
        throw std::invalid_argument("Die Kategoriewerte einer Enumeration fehlen.");
    }
    const std::vector<std::string> kategorieWerte = listeAus(p.kategorieWerte);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        auto& eintrag = kategorieWerte_[werte[i]];
        for (std::size_t j = 0; j < kategorien.size(); ++j) {
            // The flat list runs value by value. With two categories, the second value's second
            // category is at 1 * 2 + 1 = 3. Surplus entries are ignored, and a repeated value
            // takes the later texts.
            eintrag[kategorien[j]] = kategorieWerte.at(i * kategorien.size() + j);
        }
    }
}

}  // namespace talvekrules_42_0
