#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/formats/FormatArt.h"
#include "rules/api/formats/IEnumerationKategorien.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"

namespace talvekrules_42_0::testing {

/// A format with a default value ("SValue"), a kind, and enumeration categories keyed by
/// value and category. Conversion towards display puts the value in brackets, so tests see that
/// it ran.
class FakeFormat : public IFormatDefinition, public IEnumerationKategorien {
public:
    explicit FakeFormat(int art = FormatArtString, std::string standardWert = "")
        : art_(art),
          standardWert_(standardWert.empty() ? boost::any() : boost::any(standardWert)) {}

    void kategorie(const std::string& wert, const std::string& kategorie, const std::string& text) {
        kategorien_[wert + "." + kategorie] = text;
    }

    int validate(const FormatPruefungKontext&, const IMetaDataValidierung*) const override {
        return 0;
    }
    const boost::any* getWert(const std::string& key) const override {
        return key == MetaFeldSchluessel::KEY_SValue ? &standardWert_ : keinWert();
    }
    std::string getLeerwert(const IMetaDataValidierung*,
                            const DarstellungsInformation*) const override {
        return "";
    }
    int getFormatArt() const override { return art_; }
    std::string convert(const std::string& wert, const KonvertierungsInformation*, bool anzeige,
                        const IDefdatenSteuernummer*) const override {
        return anzeige ? "[" + wert + "]" : wert;
    }
    int compare(const std::string& a, const std::string& b) const override {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    const std::string& getEnumerationKategorieWert(const std::string& wert,
                                                   const std::string& kategorie) const override {
        static const std::string kLeer;
        const auto it = kategorien_.find(wert + "." + kategorie);
        return it == kategorien_.end() ? kLeer : it->second;
    }

private:
    int art_;
    boost::any standardWert_;
    std::map<std::string, std::string> kategorien_;
};

/// A field's metadata that answers only its names ("Name", "UniqueName", "PfadName").
class FakeMetaFeld : public IMetaFeld {
public:
    FakeMetaFeld(const std::string& uniqueName, const std::string& pfad)
        : text_(uniqueName), name_(uniqueName), uniqueName_(uniqueName), pfad_(pfad) {}

    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> kSchluessel{MetaFeldSchluessel::KEY_Name,
                                                       MetaFeldSchluessel::KEY_UniqueName,
                                                       MetaFeldSchluessel::KEY_PfadName};
        return kSchluessel;
    }
    const std::string& getName() const override { return text_; }
    const boost::any& getWert(const std::string& key) const override {
        if (key == MetaFeldSchluessel::KEY_UniqueName) {
            return uniqueName_;
        }
        if (key == MetaFeldSchluessel::KEY_PfadName) {
            return pfad_;
        }
        if (key == MetaFeldSchluessel::KEY_Name) {
            return name_;
        }
        throw std::runtime_error("Unbekannter Schluessel '" + key + "'");
    }
    const std::string& getSbKz(const std::vector<long>&, const std::string&) const override {
        static const std::string kLeer;
        return kLeer;
    }
    boost::any getWertParams(const std::string& key,
                             const std::vector<boost::any>&) const override {
        return getWert(key);
    }
    const SbKzEintrag& getSbKzEintrag(const std::vector<long>&, const std::string&) const override {
        static const SbKzEintrag kLeer;
        return kLeer;
    }
    std::string convert(const std::string& value, const DarstellungsInformation*, bool,
                        const IDefdatenSteuernummer*) const override {
        return value;
    }

private:
    std::string text_;
    boost::any name_;
    boost::any uniqueName_;
    boost::any pfad_;
};

/// Metadata of a small made-up data type, described field by field and container by container.
/// Answers the queries of the identifier, index and iteration code; the others give neutral
/// values.
class FakeMetaDaten : public IMetaDataValidierung {
public:
    struct Feld {
        std::string uniqueName{};
        std::string pfad{};
        std::vector<long> maxIndices{};
        int maxUsb = -2;
        bool indexFeld = false;
        bool explizitPflicht = false;
        IFormatDefinition* format = nullptr;
    };
    struct Container {
        std::string pfad{};
        std::vector<long> maxIndices{};
        int maxUsb = -2;
        std::vector<std::string> indexFelder{};  ///< unique names of fields declared with feld()
    };

    FakeMetaDaten& feld(Feld f) {
        felderNachPfad_[f.pfad] = f.uniqueName;
        felder_[f.uniqueName] = std::move(f);
        return *this;
    }
    FakeMetaDaten& container(Container c) {
        std::vector<const IMetaFeld*>& liste = indexFelder_[c.pfad];
        for (const std::string& name : c.indexFelder) {
            metaFelder_.push_back(std::make_unique<FakeMetaFeld>(name, felder_.at(name).pfad));
            liste.push_back(metaFelder_.back().get());
        }
        container_[c.pfad] = std::move(c);
        return *this;
    }
    FakeMetaDaten& usbIndexFelder(std::vector<std::string> namen) {
        usbIndexFelder_ = std::move(namen);
        return *this;
    }
    FakeMetaDaten& dezimaltrenner(char c) {
        dezimaltrenner_ = c;
        return *this;
    }

    void setZeichensatz(const Zeichensatz& zeichen) override { zeichensatz_ = zeichen; }
    const Zeichensatz& getZeichensatz() const override { return zeichensatz_; }
    const std::vector<std::string>& getUsbIndexFelder() const override { return usbIndexFelder_; }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { return zeit_; }
    const std::string& getAnwendung() const override { return leer_; }
    const std::string& getDatenart() const override { return leer_; }
    bool isVZbasiert() const override { return false; }
    const std::string& getVZ() const override { return leer_; }
    const std::string& getAppVersion() const override { return leer_; }
    const std::string& getVersion() const override { return leer_; }
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getJahr() const override { return 2000; }

    const std::string& getPfadName(const std::string& name) const override {
        if (const auto f = felder_.find(name); f != felder_.end()) {
            return f->second.pfad;
        }
        if (const auto c = container_.find(name); c != container_.end()) {
            return c->second.pfad;
        }
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    const std::string& getUniqueName(const std::string& path) const override {
        if (const auto f = felderNachPfad_.find(path); f != felderNachPfad_.end()) {
            return f->second;
        }
        if (container_.count(path) > 0) {
            return path;
        }
        throw std::invalid_argument("Feld <" + path + "> in Regelmenge nicht definiert");
    }
    bool hatMetaFeld(const std::string& path) const override {
        return felderNachPfad_.count(path) > 0;
    }
    bool hatMetaContainer(const std::string& path) const override {
        return container_.count(path) > 0;
    }
    const std::vector<long>& getMaxIndices(const IMetaEntity*) const override {
        throw std::logic_error("FakeMetaDaten::getMaxIndices");
    }
    const std::vector<long>& getMaxIndicesFeld(const std::string& name) const override {
        const auto f = felder_.find(name);
        if (f == felder_.end()) {
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        }
        return f->second.maxIndices;
    }
    const std::vector<long>& getMaxIndicesContainer(const std::string& path) const override {
        const auto c = container_.find(path);
        if (c == container_.end()) {
            throw std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
        }
        return c->second.maxIndices;
    }
    int getValidierung(const std::string&) const override { return 0; }
    bool istQuellDatenart() const override { return false; }
    bool hatMetaFeldEindeutig(const std::string& name) const override {
        return felder_.count(name) > 0;
    }
    bool isFeldnamenEindeutig() const override { return false; }
    const std::vector<const IMetaFeld*>* getContainerIndexFields(
        const std::string& path) const override {
        const auto it = indexFelder_.find(path);
        if (it == indexFelder_.end()) {
            throw std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
        }
        return &it->second;
    }
    bool isIndexField(const std::string& name) const override {
        const auto f = felder_.find(name);
        return f != felder_.end() && f->second.indexFeld;
    }
    bool hatIndexFields() const override {
        for (const auto& eintrag : indexFelder_) {
            if (!eintrag.second.empty()) {
                return true;
            }
        }
        return false;
    }
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string&) const override {
        return referenzen_;
    }
    bool isExplicitlyMandatory(const std::string& path) const override {
        const auto name = felderNachPfad_.find(path);
        return name != felderNachPfad_.end() && felder_.at(name->second).explizitPflicht;
    }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getAlleNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerNamen(const std::string&) const override { return {}; }
    std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
    int getMaxUsb(const std::string& name) const override {
        if (const auto f = felder_.find(name); f != felder_.end()) {
            return f->second.maxUsb;
        }
        if (const auto c = container_.find(name); c != container_.end()) {
            return c->second.maxUsb;
        }
        return -2;
    }
    IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto f = felder_.find(name);
        return f == felder_.end() ? nullptr : f->second.format;
    }
    int getMaxZeile(const std::string&) const override { return 0; }
    const SortInfo& getSortInfo() const override { return sortInfo_; }

private:
    std::map<std::string, Feld> felder_;
    std::map<std::string, std::string> felderNachPfad_;
    std::map<std::string, Container> container_;
    std::map<std::string, std::vector<const IMetaFeld*>> indexFelder_;
    std::vector<std::unique_ptr<FakeMetaFeld>> metaFelder_;
    std::vector<std::string> usbIndexFelder_;
    char dezimaltrenner_ = ',';
    Zeichensatz zeichensatz_;
    boost::posix_time::ptime zeit_;
    std::string leer_;
    std::set<const RtInternalIdentifier*> referenzen_;
    SortInfo sortInfo_;
};

}  // namespace talvekrules_42_0::testing
