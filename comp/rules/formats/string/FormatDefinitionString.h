#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/formats/IEnumerationKategorien.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/formats/StringParameter.h"
#include "rules/api/formats/Tabelle.h"

namespace talvekrules_42_0 {

class Regex;

/// The format of text fields and enumerations. One class serves four variants: the plain string
/// ("String"), the closed enumeration ("Enumeration"), the open enumeration
/// ("NichtAbgeschlosseneEnumeration") and the enumeration whose values come from a reference
/// table ("Enumeration"). It checks a pattern or membership, line breaks and the length in
/// characters, maps enumeration values to display texts and back, orders enumeration values by
/// their list position and answers category lookups.
///
/// Immutable once built; threads may share it. The table-backed variant borrows its table, which
/// must outlive it.
class FormatDefinitionString : public IFormatDefinition, public IEnumerationKategorien {
public:
    /// Plain string. A pattern that does not compile throws from every check, not here.
    explicit FormatDefinitionString(const StringParameter& parameter);
    /// Closed enumeration. A category-value list too short for the values and categories
    /// throws std::out_of_range; a null value list std::invalid_argument.
    explicit FormatDefinitionString(const EnumerationParameter& parameter);
    /// Open enumeration.
    explicit FormatDefinitionString(const OffeneEnumerationParameter& parameter);
    /// Table-backed enumeration over the table that the record names, looked up by the caller.
    /// A column that is not there throws std::out_of_range, a display column of another length
    /// than the key column std::invalid_argument.
    FormatDefinitionString(const TabellenEnumerationParameter& parameter, const Tabelle& tabelle);
    ~FormatDefinitionString() override;

    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    std::string getLeerwert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;
    int getFormatArt() const override;
    /// Enumeration values to display texts and back, when the settings ask for it.
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    /// Enumeration values by list position; other texts case-insensitively.
    int compare(const std::string& a, const std::string& b) const override;

    /// The own error text, else the template of formal id 86.
    std::string getFehlertext(bool quovTexte) const;
    int getMinLaengeFeld() const { return minLaengeFeld_; }
    int getMaxLaengeFeld() const { return maxLaengeFeld_; }
    /// Callers skip the value checks of such a field.
    bool isNoValueValidation() const { return noValueValidation_; }

    const std::string& getEnumerationKategorieWert(const std::string& wert,
                                                   const std::string& kategorie) const override;
    /// The key values of the table rows whose category columns hold exactly these values, in the
    /// order of the category columns; empty without a table.
    std::set<std::string> getEnumerationWerteZuKategorie(
        const std::vector<std::string>& kategorieWerte) const;

private:
    using Zeile = std::map<std::string, std::string>;

    explicit FormatDefinitionString(const char* feldtyp);
    void setzeLaengen(int minLaenge, int maxLaenge, int minLaengeFeld, int maxLaengeFeld);
    void setzeWerte(std::vector<std::string> werte);
    void setzeOberflaechenwerte(std::vector<std::string> texte);
    void ordneZu(const std::string& wert, const std::string& text);
    void leseKategorien(const EnumerationParameter& parameter,
                        const std::vector<std::string>& werte);
    void leseTabelle(const Tabelle& tabelle);
    bool istOffen() const;
    bool pruefeMitglied(const std::string& wert, const KonvertierungsInformation& info) const;
    int pruefeZeichen(const FormatPruefungKontext& kontext) const;

    std::string feldtypText_;
    boost::any feldtyp_;
    int minLaenge_ = -1;
    boost::any minLaengeWert_;
    int maxLaenge_ = -1;
    boost::any maxLaengeWert_;
    int minLaengeFeld_ = -1;
    int maxLaengeFeld_ = -1;
    std::string muster_;
    boost::any musterWert_;
    std::unique_ptr<Regex> regex_;
    std::string musterFehler_;  ///< why the pattern did not compile
    std::string fehlertext_;
    boost::any fehlertextWert_;
    bool zeilenumbruch_ = false;
    boost::any zeilenumbruchWert_;
    bool noValueValidation_ = false;
    boost::any noValueValidationWert_;
    std::vector<std::string> werte_;
    boost::any werteWert_;
    std::unordered_map<std::string, long> positionen_;  ///< first position of each value
    std::vector<std::string> oberflaechenwerte_;
    boost::any oberflaechenwerteWert_;
    std::map<std::string, std::string> wertZuOberflaeche_;
    std::map<std::string, std::string> oberflaecheZuWert_;
    std::map<std::string, std::map<std::string, std::string>> kategorieWerte_;
    boost::any kategorieWerteWert_;
    boost::any sValueWert_;
    const Tabelle* tabelle_ = nullptr;
    std::unordered_map<std::string, std::size_t> ersteZeile_;  ///< key value -> first row
    std::map<std::vector<std::string>, std::vector<Zeile>> zeilenNachKategorie_;
    std::vector<std::string> kategorieSpalten_;
    std::string schluesselSpalte_;
    std::string anzeigeSpalte_;
    std::unordered_set<std::string> werteMenge_;
};

}  // namespace talvekrules_42_0
