#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "rules/api/metadata/IMetaDataValidierung.h"

namespace talvekrules_42_0 {

class MetaDatenartVZApp;
class MetaFeld;

/// IMetaDataValidierung over one data-type root, which creates it, keeps it and hands it its
/// own members by reference. Lookups by path and unique name are hash lookups of the root.
///
/// setZeichensatz is called once while a check is prepared; all else only reads, and then
/// threads may share the object.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    using Zahlen = std::unordered_map<std::string, int>;

    /// The references must stay valid as long as the object.
    MetaDataValidierungIntern(const MetaDatenartVZApp& root, char dezimaltrenner,
                              const std::vector<std::string>& usbIndexFelder, unsigned vz,
                              const boost::posix_time::ptime& zeitpunktDatumsErgaenzung,
                              bool istQuellDatenart, const Zahlen& maxUsb, const Zahlen& maxZeile);

    void setZeichensatz(const Zeichensatz& zeichen) override { zeichensatz_ = zeichen; }
    const Zeichensatz& getZeichensatz() const override { return zeichensatz_; }
    const std::vector<std::string>& getUsbIndexFelder() const override { return usbIndexFelder_; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override {
        return zeitpunkt_;
    }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getJahr() const override;
    const std::string& getPfadName(const std::string& name) const override;
    const std::string& getUniqueName(const std::string& path) const override;
    bool hatMetaFeld(const std::string& path) const override;
    bool hatMetaContainer(const std::string& path) const override;
    const std::vector<long>& getMaxIndices(const IMetaEntity* entity) const override;
    const std::vector<long>& getMaxIndicesFeld(const std::string& name) const override;
    const std::vector<long>& getMaxIndicesContainer(const std::string& path) const override;
    int getValidierung(const std::string& name) const override;
    bool istQuellDatenart() const override { return istQuellDatenart_; }
    bool hatMetaFeldEindeutig(const std::string& name) const override;
    bool isFeldnamenEindeutig() const override;
    const std::vector<const IMetaFeld*>* getContainerIndexFields(
        const std::string& path) const override;
    bool isIndexField(const std::string& name) const override;
    bool hatIndexFields() const override;
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string& regel) const override;
    /// A path that names no field throws std::invalid_argument.
    bool isExplicitlyMandatory(const std::string& path) const override;
    const IMetaFeld* getMetaFeld(const std::string& path) const override;
    std::set<std::string> getAlleNamen(const std::string& path) const override;
    std::set<std::string> getContainerNamen(const std::string& path) const override;
    std::set<std::string> getFeldNamen(const std::string& path) const override;
    int getMaxUsb(const std::string& name) const override;
    IFormatDefinition* getFormatDefinition(const std::string& name) const override;
    int getMaxZeile(const std::string& name) const override;
    const SortInfo& getSortInfo() const override;

private:
    const std::string& rootText(const std::string& key) const;
    /// The field of a unique name; std::invalid_argument when there is none.
    const MetaFeld& feldEindeutig(const std::string& name) const;
    const IMetaEntity& container(const std::string& path) const;

    const MetaDatenartVZApp& root_;
    char dezimaltrenner_;
    Zeichensatz zeichensatz_;
    const std::vector<std::string>& usbIndexFelder_;
    unsigned vz_;
    const boost::posix_time::ptime& zeitpunkt_;
    bool istQuellDatenart_;
    const Zahlen& maxUsb_;
    const Zahlen& maxZeile_;
    const std::set<const RtInternalIdentifier*> keineIdentifier_;
};

}  // namespace talvekrules_42_0
