// The categories that enumerations file for their values.

#include "rules/formats/string/FormatDefinitionString.h"

namespace talvekrules_42_0 {
namespace {

// The lookup returns a reference, so its "nothing found" text has to outlive the call.
const std::string& leererText() {
    static const std::string leer;
    return leer;
}

}  // namespace

const std::string& FormatDefinitionString::getEnumerationKategorieWert(
    const std::string& wert, const std::string& kategorie) const {
    if (tabelle_ != nullptr) {
        const auto zeile = ersteZeile_.find(wert);
        // Category columns are named "key.category". The cell is read from the borrowed table
        // itself, at the first row that holds the value.
        const auto spalte = tabelle_->find(schluesselSpalte_ + "." + kategorie);
        if (zeile == ersteZeile_.end() || spalte == tabelle_->end() ||
            zeile->second >= spalte->second.size()) {
            return leererText();
        }
        return spalte->second[zeile->second];
    }
    // Without a table, the categories collected at construction answer; an unknown value or
    // category gives the empty text.
    const auto eintrag = kategorieWerte_.find(wert);
    if (eintrag == kategorieWerte_.end()) {
        return leererText();
    }
    const auto text = eintrag->second.find(kategorie);
    return text != eintrag->second.end() ? text->second : leererText();
}

std::set<std::string> FormatDefinitionString::getEnumerationWerteZuKategorie(
    const std::vector<std::string>& kategorieWerte) const {
    std::set<std::string> werte;
    // The whole list must match, in number and order. A table format without category columns
    // files its rows under the empty list, which then finds every key. The set merges keys that
    // occur in several rows.
    const auto gruppe = zeilenNachKategorie_.find(kategorieWerte);
    if (tabelle_ == nullptr || gruppe == zeilenNachKategorie_.end()) {
        return werte;
    }
    for (const Zeile& zeile : gruppe->second) {
        const auto schluessel = zeile.find(schluesselSpalte_);
        if (schluessel != zeile.end()) {
            werte.insert(schluessel->second);
        }
    }
    return werte;
}

}  // namespace talvekrules_42_0
