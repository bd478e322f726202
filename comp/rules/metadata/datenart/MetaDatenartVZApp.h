#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/api/metadata/IXMLReader.h"
#include "rules/api/metadata/IXMLWriter.h"
#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"
#include "rules/api/metadata/records/GeneratedContainerRecord.h"
#include "rules/api/metadata/records/GeneratedDatenartRecord.h"
#include "rules/api/metadata/records/GeneratedFeldRecord.h"
#include "rules/api/metadata/records/GeneratedRegelRecord.h"
#include "rules/metadata/ITableCache.h"
#include "rules/metadata/entity/MetaEntity.h"

namespace talvekrules_42_0 {

class DatenartDescriptor;
class IZuordnungsDaten;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
class MetaLokalePflichtInfo;
class MetaRegel;
class RtInternalIdentifier;

/// The metadata root of one data type (Datenart) of one assessment period or application
/// version: it owns the data type's fields, containers and rules and its query object
/// (getValidierung), answers the data type's keys, and keeps the table cache of its table-backed
/// enumerations. A target root is built from generated records; a source root, the data type
/// values are carried from, from a descriptor, its target root and the assignment data.
///
/// Built by one thread; after the setters that generated code calls right after construction,
/// it is read-only and threads may share it. Fields, containers and rules point to their root and
/// must not outlive it; the table cache, a source root's target root, assignment data and
/// descriptor must outlive it.
class MetaDatenartVZApp : public IMetaDatenartVZApp, public MetaDatenartVZAppSchluessel {
public:
    /// A pair of field path and the other field's path, keying a value-assignment table.
    using WertZuordnungen = std::map<std::string, std::map<std::string, std::string>>;

    /// Target root. felder and regeln are arrays of record arrays, each ended by a null pointer;
    /// container is one array. A record that breaks the contract (a null text, an unknown format
    /// kind, a parent group given later or not at all, two fields with one path, unique name or
    /// number, two rules with one name or path, no AppVersion for a data type without assessment
    /// period) is refused with std::invalid_argument naming the record; a date-completion year
    /// outside 1400..9999 throws boost::gregorian::bad_year. Nothing is left behind then.
    MetaDatenartVZApp(const GeneratedDatenartRecord& record,
                      const GeneratedFeldRecord* const* felder,
                      const GeneratedRegelRecord* const* regeln,
                      const GeneratedContainerRecord* container, const ITableCache* cache);
    /// Source root of the target root's data; it has fields but no containers or rules.
    MetaDatenartVZApp(const DatenartDescriptor& descriptor, const IMetaDatenartVZApp* target,
                      const IZuordnungsDaten* zuordnungsDaten,
                      const GeneratedFeldRecord* const* felder);
    ~MetaDatenartVZApp() override;

    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    /// The published keys: all 46 for a source data type, fewer otherwise.
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    /// Anwendung_Datenart_(VZ or AppVersion)_JWVersion; empty for a source root.
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key,
                             const std::vector<boost::any>& params) const override;

    /// Stores a copy of the local mandatory-field rules under "AdditivPflichtfeld"; the key
    /// "PflichtFelder" answers nothing until they are set (an empty list is fine).
    void setAdditivPflichtfelder(const std::vector<MetaLokalePflichtInfo>& regeln);
    /// Replaces the value-assignment tables.
    void setWertZuordnungen(const WertZuordnungen& tabellen);
    /// The root takes the reader over and deletes it with itself, or when another one replaces
    /// it.
    void setXMLReader(const IXMLReader* reader);
    /// As setXMLReader.
    void setXMLWriter(const IXMLWriter* writer);

    /// The query object. Lives as long as the root.
    IMetaDataValidierung* getValidierung() const;
    /// The cache given to the constructor; std::runtime_error when there is none.
    const ITableCache* getTableCache() const;
    /// A copy of the table stored for (pfad, anderesFeld); empty when there is none.
    std::map<std::string, std::string> getWertZuordnung(const std::string& pfad,
                                                        const std::string& anderesFeld) const;

    // Lookups of the metadata classes; null when nothing matches. The objects live as long as
    // the root.
    const MetaContainer* getContainer(const std::string& pfad) const;
    const MetaFeld* getFeldUnique(const std::string& uniqueName) const;
    const MetaFeld* getFeldNachPfad(const std::string& pfad) const;
    const MetaFeld* getFeldNachValidierung(std::int32_t nummer) const;
    const MetaRegel* getRegelNachName(const std::string& name) const;
    const MetaRegel* getRegelNachPfad(const std::string& pfad) const;
    /// The field of a text as "MetaFeld" finds it: a path when it begins with '/', else a unique
    /// name.
    const MetaFeld* getFeld(const std::string& pfadOderName) const;
    /// The field as "MetaFeldEindeutig" finds it.
    const MetaFeld* getFeldEindeutig(const std::string& name) const;
    /// The name of the group that holds the identifier's field (by unique name, else by path);
    /// empty when there is no such field.
    std::string getGruppenName(const RtInternalIdentifier& id) const;
    /// The fields with a "Pflichtfeld" list or the mandatory-candidate flag; a field may stand
    /// twice. Lives as long as the root.
    const std::vector<const MetaFeld*>& getPflichtKandidaten() const { return pflichtKandidaten_; }
    /// The group's fields with a "VordruckPflichtfeld" list; none for an unknown group.
    std::vector<const MetaFeld*> getVordruckPflichtfelder(const std::string& gruppe) const;

private:
    template <class T>
    using NachText = std::unordered_map<std::string, T>;

    static std::string bildeName(const GeneratedDatenartRecord& record);
    MetaContainer* gefundenerContainer(const std::string& pfad) const;
    MetaContainer* gefundeneGruppe(const std::string& name) const;
    void legeContainerAn(const GeneratedContainerRecord* records);
    void ordneContainerEin(MetaContainer& container, const GeneratedContainerRecord& record);
    void legeFelderAn(const GeneratedFeldRecord* const* arrays, bool mitStruktur);
    MetaFeld& legeFeldAn(const GeneratedFeldRecord& record);
    void ordneFeldEin(MetaFeld& feld, const GeneratedFeldRecord& record);
    void setzeUsbIndexFelder();
    void legeRegelnAn(const GeneratedRegelRecord* const* arrays);
    void leseBedingungenUndSortierung(const GeneratedDatenartRecord& record);
    void lesePflichtKandidaten();
    void speichereZielSchluessel(const GeneratedDatenartRecord& record);
    void speichereQuellSchluessel(const DatenartDescriptor& descriptor,
                                  const IMetaDatenartVZApp& target);
    void veroeffentlicheSchluessel();
    void pruefeQuelldatenart(const std::string& key) const;
    boost::any sortiereDaten(const std::vector<boost::any>& params) const;
    boost::any pflichtFelder(const std::vector<boost::any>& params) const;

    std::string name_;
    MetaEntity entity_;
    const IZuordnungsDaten* zuordnungsDaten_ = nullptr;
    NachText<std::unique_ptr<MetaContainer>> containerNachPfad_;
    std::vector<MetaContainer*> topContainer_;
    NachText<MetaContainer*> gruppeNachName_;
    std::map<std::string, std::vector<const IMetaFeld*>> felderNachGruppe_;
    std::set<std::string> applikationsBedingungen_;
    bool hatIndexFields_ = false;
    std::vector<std::string> usbIndexFelder_;
    std::unordered_map<std::int32_t, MetaFeld*> felderNachValidierung_;
    NachText<std::unique_ptr<MetaFeld>> felderNachPfad_;
    NachText<MetaFeld*> felderNachUniqueName_;
    NachText<std::unique_ptr<MetaRegel>> regelnNachPfad_;
    NachText<MetaRegel*> regelnNachName_;
    NachText<std::string> pfadNachUniqueName_;
    std::map<std::string, std::vector<const IMetaFeld*>> vordruckPflichtNachGruppe_;
    std::vector<const MetaFeld*> pflichtKandidaten_;
    bool feldnamenEindeutig_ = false;
    bool istQuellDatenart_ = false;
    bool zuordnungsSchluesselSichtbar_ = false;
    WertZuordnungen wertZuordnungen_;
    std::unique_ptr<MetaDataValidierungIntern> validierung_;
    boost::posix_time::ptime zeitpunktDatumsErgaenzung_;
    NachText<int> maxUsb_;
    NachText<int> maxZeile_;
    std::set<std::string> schluessel_;
    IMetaDataValidierung::SortInfo sortInfo_;
    const ITableCache* tableCache_ = nullptr;
    std::unique_ptr<const IXMLReader> xmlReader_;
    std::unique_ptr<const IXMLWriter> xmlWriter_;
};

}  // namespace talvekrules_42_0
