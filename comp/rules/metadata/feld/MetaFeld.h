#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaContainer.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/api/metadata/records/GeneratedFeldRecord.h"
#include "rules/metadata/entity/MetaEntity.h"

namespace talvekrules_42_0 {

class FormatDefinitionString;
class KonvertierungsInformation;
class MetaDatenartVZApp;

/// The metadata of one field of a data type: its path and names, print and form attributes,
/// index and mandatory-field data, and its format definition, which it owns. Built by the
/// data-type root from a generated record and completed once by the root; read-only afterwards.
/// A few values are computed on first use under once-flags, so threads may share a field.
///
/// Key types: "Name", "PfadName", "UniqueName" and the print texts std::string; "MaxZeile" long;
/// "Validierung" and "HierarchyLevel4UsbMapping" int; the flags bool; "MaxIndices" and
/// "SbKzRepetition1" std::vector<long>; "SbKz" SbKzTabelle; "IndexFieldRequired4SbKzQuery"
/// const IMetaFeld*; "DezimalTrenner" char (the root's); the 22 format keys as the format answers
/// them. "Zusatzpruefung" is answered by the format although it is not in the key set.
class MetaFeld : public IMetaFeld, public MetaFeldSchluessel {
public:
    using SbKzTabelle = std::map<std::vector<long>, SbKzEintrag>;

    /// Creates the format from the record's format kind and parameters. A record that breaks the
    /// contract (a null text, an unknown format kind, a list without entries) is refused with
    /// std::invalid_argument naming the field; errors of the format's construction pass.
    MetaFeld(const MetaDatenartVZApp* owner, const GeneratedFeldRecord& record);
    ~MetaFeld() override;

    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    /// The field's "Name": the last component of its path. Lives as long as the field.
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getSbKz(const std::vector<long>& indices,
                               const std::string& value) const override;
    boost::any getWertParams(const std::string& key,
                             const std::vector<boost::any>& params) const override;
    const SbKzEintrag& getSbKzEintrag(const std::vector<long>& indices,
                                      const std::string& value) const override;
    std::string convert(const std::string& value, const DarstellungsInformation* display,
                        bool toDisplay, const IDefdatenSteuernummer* taxData) const override;

    /// The owned format. Lives as long as the field.
    IFormatDefinition* getFormatDefinition() const { return format_.get(); }
    /// Sets "MaxIndices" and "SbKz" from the root's containers, once all of them exist. A path
    /// prefix that names no container, or an SbKz record with too few index values, is refused
    /// with std::invalid_argument.
    void berechneIndexDaten(const MetaDatenartVZApp* root);
    /// The group that holds the field, asked from the owner; null for an empty path.
    const IMetaContainer* getOberstenContainer() const;
    /// Whether the key is one of the 22 keys that the format answers.
    static bool istFormatSchluessel(const std::string& key);

    const std::string& getPfadName() const { return pfadName_; }
    const std::string& getUniqueName() const { return uniqueName_; }
    const std::string& getFeldtyp() const { return feldtyp_; }
    /// "MaxIndices"; boost::bad_any_cast, as for the unset key, until the root has completed the
    /// field.
    const std::vector<long>& getMaxIndices() const;
    /// The record's lists; a field is a candidate for them when they are not empty.
    const std::vector<unsigned long>& getPflichtfeldListe() const { return pflichtListe_; }
    const std::vector<unsigned long>& getVordruckPflichtfeldListe() const {
        return vordruckPflichtListe_;
    }

    /// The value carried into target by the named conversion kind; std::runtime_error when it
    /// cannot be carried or is not valid there.
    std::string transformiereWert(const std::string& value, const IMetaFeld* target,
                                  const std::string& art, const std::string& konstante,
                                  bool negativAlsNull) const;
    /// Whether target accepts the value; always for a tax-number source field.
    bool istGueltigFuerZielfeld(const std::string& value, const IMetaFeld* target) const;
    /// The formal error text of the value under info, empty when it passes.
    std::string pruefeEinzelwert(const std::string& value, const KonvertierungsInformation* info,
                                 const IDefdatenSteuernummer* taxData) const;
    /// New conversion settings from the root's separator, display (null: none) and getVZ().
    std::unique_ptr<KonvertierungsInformation> erzeugeKonvertierungsInformation(
        const DarstellungsInformation* display) const;
    /// The root's "VZ" as a number; 2000 when it is unset.
    int getVZ() const;

private:
    /// A value computed on first use.
    struct Einmalig {
        std::once_flag flag;
        boost::any wert;
    };

    void setzeRecordWerte(const GeneratedFeldRecord& record, const std::string& recordName);
    const boost::any& getFormatWert(const std::string& key) const;
    const boost::any& getEnumerationLaenge(const std::string& key) const;
    const boost::any& getStringLaenge(const std::string& key) const;

    boost::any pruefeWertParam(const std::vector<boost::any>& params) const;
    boost::any transformiereParam(const std::vector<boost::any>& params) const;
    boost::any laengeParam(const std::string& key, const std::vector<boost::any>& params) const;
    boost::any wertZuordnungParam(const std::vector<boost::any>& params) const;
    int getDarstellungsLaenge(const DarstellungsInformation& display, const std::string& key) const;
    int pruefeFormal(const std::string& value, const std::string& feldName, int usb,
                     const KonvertierungsInformation& info, const IDefdatenSteuernummer* taxData,
                     std::string* fehlertext) const;

    bool pruefeSbKzIndizes(const std::vector<long>& indices, const std::string& value,
                           const IMetaFeld* indexFeld) const;
    std::vector<long> baueSbKzSchluessel(const std::vector<long>& indices, const std::string& value,
                                         const IMetaFeld* indexFeld) const;
    const SbKzEintrag& sucheSbKzEintrag(const std::vector<long>& indices,
                                        const std::string& value) const;

    mutable Einmalig enumerationLaengen_;  // a std::pair<int, int>: MinLaenge, MaxLaenge
    mutable Einmalig enumerationFehlertext_;
    mutable Einmalig stringMinLaenge_;
    mutable Einmalig stringMaxLaenge_;
    mutable Einmalig kategorieWerte_;
    mutable Einmalig indexFeld_;
    mutable boost::any enumerationMinLaenge_;
    mutable boost::any enumerationMaxLaenge_;

    const MetaDatenartVZApp* owner_;
    std::unique_ptr<IFormatDefinition> format_;
    const FormatDefinitionString* stringFormat_ = nullptr;  // the format, when it is one
    MetaEntity entity_;
    std::uint64_t anzahlSbKz_;
    const GeneratedSbKzRecord* sbKz_;

    std::string pfadName_;
    std::string uniqueName_;
    std::string feldtyp_;
    std::string indexFeldPfad_;
    std::vector<long> maxIndices_;
    bool indexDatenBerechnet_ = false;
    std::vector<unsigned long> pflichtListe_;
    std::vector<unsigned long> vordruckPflichtListe_;
    boost::any pflichtfeld_;
    boost::any vordruckPflichtfeld_;
};

}  // namespace talvekrules_42_0
