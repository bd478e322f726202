// The table-backed enumeration: values, display texts and categories from a reference table.

#include <stdexcept>

#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

/// A column that the record names; its absence is an error of the generated data.
const std::vector<std::string>& spalte(const Tabelle& tabelle, const std::string& name) {
    const auto it = tabelle.find(name);
    if (it == tabelle.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

const std::string& eintrag(const std::vector<std::string>& spalte, std::size_t zeile) {
    if (zeile >= spalte.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return spalte[zeile];
}

}  // namespace

void FormatDefinitionString::leseTabelle(const Tabelle& tabelle) {
    const std::vector<std::string>& schluessel = spalte(tabelle, schluesselSpalte_);
    const std::string anzeigeName = schluesselSpalte_ + "_Display";
    anzeigeSpalte_ = tabelle.count(anzeigeName) != 0 ? anzeigeName : schluesselSpalte_;

    std::vector<std::string> werte;
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        // The row keeps the key column, the display column and the category-value columns
        // "key.category", which all begin with the key column's name.
        Zeile zeile;
        for (const auto& [name, werteDerSpalte] : tabelle) {
            if (StringUtil::startsWith(name, schluesselSpalte_)) {
                zeile.emplace(name, eintrag(werteDerSpalte, i));
            }
        }
        std::vector<std::string> gruppe;
        for (const std::string& kategorie : kategorieSpalten_) {
            gruppe.push_back(eintrag(spalte(tabelle, kategorie), i));
        }
        zeilenNachKategorie_[gruppe].push_back(std::move(zeile));
        werteMenge_.insert(schluessel[i]);
        if (ersteZeile_.try_emplace(schluessel[i], i).second) {
            werte.push_back(schluessel[i]);
        }
    }
    setzeWerte(std::move(werte));

    std::vector<std::string> texte;
    if (anzeigeSpalte_ != schluesselSpalte_) {
        const std::vector<std::string>& anzeige = spalte(tabelle, anzeigeSpalte_);
        if (anzeige.size() != schluessel.size()) {
            throw std::invalid_argument("Inconsistent table for columns " + schluesselSpalte_ +
                                        " and " + anzeigeSpalte_);
        }
        for (std::size_t i = 0; i < schluessel.size(); ++i) {
            if (ersteZeile_.at(schluessel[i]) == i) {
                texte.push_back(anzeige[i]);
            }
            ordneZu(schluessel[i], anzeige[i]);
        }
    }
    setzeOberflaechenwerte(std::move(texte));
}

}  // namespace talvekrules_42_0
