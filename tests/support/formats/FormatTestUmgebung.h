#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IErgebnis.h"
#include "rules/api/data/IIdentifier.h"
#include "rules/api/display/DarstellungsInformation.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/logging/ValidationLogger.h"

// Small stand-ins for the data set, result sink, identifier, metadata and field metadata that
// format checks and value transformations talk to.

namespace talvekrules_42_0::test {

[[noreturn]] inline void nichtBenutzt() {
    throw std::logic_error("not used by format tests");
}

class TestIdentifier : public IIdentifier {
public:
    explicit TestIdentifier(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return -2; }
    IIdentifier* clone() const override { return new TestIdentifier(*this); }

private:
    std::string name_;
    std::vector<int> indizes_;
};

/// A data set that holds no values and names every field by one path text.
class TestDaten : public IDaten {
public:
    explicit TestDaten(std::string pfadText) : pfadText_(std::move(pfadText)) {}
    std::string getWert(const IIdentifier*) const override { return ""; }
    std::string getPfadText(const IIdentifier*) const override { return pfadText_; }
    IDatenIterator* getIterator() const override { nichtBenutzt(); }

private:
    std::string pfadText_;
};

struct Meldung {
    std::string kategorie;
    std::string key;
    const IIdentifier* feld;
    std::string text;
    unsigned art;
    IErgebnis::FeldMenge betroffen;
    bool restLeer;
};

class TestErgebnis : public IErgebnis {
public:
    void addMeldung(const std::string&, const std::string&, const IIdentifier*, const std::string&,
                    unsigned, const FeldMenge&, const FeldMenge&, const FeldMenge&) override {
        nichtBenutzt();
    }
    void addFormaleMeldung(const std::string& kategorie, const std::string& key,
                           const IIdentifier* feld, const std::string& text, unsigned art,
                           const FeldMenge& menge1, const FeldMenge& menge2,
                           const FeldMenge& menge3) override {
        meldungen.push_back(
            {kategorie, key, feld, text, art, menge1, menge2.empty() && menge3.empty()});
    }
    unsigned getAnzahl(unsigned art) const override {
        unsigned anzahl = 0;
        for (const Meldung& m : meldungen) {
            anzahl += m.art == art ? 1 : 0;
        }
        return anzahl;
    }

    std::vector<Meldung> meldungen;
};

/// Metadata that answers only what formats read: year, decimal separator, text family.
class TestMetaDaten : public IMetaDataValidierung {
public:
    int jahr = 2021;
    char dezimaltrenner = ',';
    bool quellDatenart = false;

    int getJahr() const override { return jahr; }
    char getDezimaltrenner() const override { return dezimaltrenner; }
    bool istQuellDatenart() const override { return quellDatenart; }

    void setZeichensatz(const Zeichensatz&) override { nichtBenutzt(); }
    const Zeichensatz& getZeichensatz() const override { nichtBenutzt(); }
    const std::vector<std::string>& getUsbIndexFelder() const override { nichtBenutzt(); }
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override { nichtBenutzt(); }
    const std::string& getAnwendung() const override { nichtBenutzt(); }
    const std::string& getDatenart() const override { nichtBenutzt(); }
    bool isVZbasiert() const override { nichtBenutzt(); }
    const std::string& getVZ() const override { nichtBenutzt(); }
    const std::string& getAppVersion() const override { nichtBenutzt(); }
    const std::string& getVersion() const override { nichtBenutzt(); }
    const std::string& getPfadName(const std::string&) const override { nichtBenutzt(); }
    const std::string& getUniqueName(const std::string&) const override { nichtBenutzt(); }
    bool hatMetaFeld(const std::string&) const override { nichtBenutzt(); }
    bool hatMetaContainer(const std::string&) const override { nichtBenutzt(); }
    const std::vector<long>& getMaxIndices(const IMetaEntity*) const override { nichtBenutzt(); }
    const std::vector<long>& getMaxIndicesFeld(const std::string&) const override {
        nichtBenutzt();
    }
    const std::vector<long>& getMaxIndicesContainer(const std::string&) const override {
        nichtBenutzt();
    }
    int getValidierung(const std::string&) const override { nichtBenutzt(); }
    bool hatMetaFeldEindeutig(const std::string&) const override { nichtBenutzt(); }
    bool isFeldnamenEindeutig() const override { nichtBenutzt(); }
    const std::vector<const IMetaFeld*>* getContainerIndexFields(
        const std::string&) const override {
        nichtBenutzt();
    }
    bool isIndexField(const std::string&) const override { nichtBenutzt(); }
    bool hatIndexFields() const override { nichtBenutzt(); }
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string&) const override {
        nichtBenutzt();
    }
    bool isExplicitlyMandatory(const std::string&) const override { nichtBenutzt(); }
    const IMetaFeld* getMetaFeld(const std::string&) const override { nichtBenutzt(); }
    std::set<std::string> getAlleNamen(const std::string&) const override { nichtBenutzt(); }
    std::set<std::string> getContainerNamen(const std::string&) const override { nichtBenutzt(); }
    std::set<std::string> getFeldNamen(const std::string&) const override { nichtBenutzt(); }
    int getMaxUsb(const std::string&) const override { nichtBenutzt(); }
    IFormatDefinition* getFormatDefinition(const std::string&) const override { nichtBenutzt(); }
    int getMaxZeile(const std::string&) const override { nichtBenutzt(); }
    const SortInfo& getSortInfo() const override { nichtBenutzt(); }
};

/// A field given by its properties; "WertZuordnung" answers one map for any target.
class TestMetaFeld : public IMetaFeld {
public:
    TestMetaFeld(std::initializer_list<std::pair<const std::string, boost::any>> werte)
        : werte_(werte) {}

    std::map<std::string, std::string> wertZuordnung;

    const std::set<std::string>& getSchluessel() const override { nichtBenutzt(); }
    const std::string& getName() const override { nichtBenutzt(); }
    const boost::any& getWert(const std::string& key) const override {
        static const boost::any leer;
        const auto it = werte_.find(key);
        return it != werte_.end() ? it->second : leer;
    }
    const std::string& getSbKz(const std::vector<long>&, const std::string&) const override {
        nichtBenutzt();
    }
    boost::any getWertParams(const std::string& key,
                             const std::vector<boost::any>&) const override {
        if (key != "WertZuordnung") {
            nichtBenutzt();
        }
        return wertZuordnung;
    }
    const SbKzEintrag& getSbKzEintrag(const std::vector<long>&, const std::string&) const override {
        nichtBenutzt();
    }
    std::string convert(const std::string&, const DarstellungsInformation*, bool,
                        const IDefdatenSteuernummer*) const override {
        nichtBenutzt();
    }

private:
    std::map<std::string, boost::any> werte_;
};

inline DarstellungsInformation darstellung(
    std::initializer_list<std::pair<std::string, std::string>> werte) {
    DarstellungsInformation d;
    for (const auto& [key, wert] : werte) {
        d.setWert(key, wert);
    }
    return d;
}

/// What one check returned and reported.
struct Pruefung {
    int ergebnis;
    std::vector<Meldung> meldungen;

    std::string key() const { return meldungen.empty() ? "" : meldungen.front().key; }
    std::string text() const { return meldungen.empty() ? "" : meldungen.front().text; }
};

/// Runs checks of single values against a format, with a fresh result sink each time. The
/// data set names every field "P", so messages carry "$P$".
class PruefUmgebung {
public:
    explicit PruefUmgebung(const DarstellungsInformation& d = DarstellungsInformation(),
                           char internerTrenner = ',')
        : info(internerTrenner, d, 2021) {
        meta.dezimaltrenner = internerTrenner;
    }

    Pruefung pruefe(const IFormatDefinition& format, std::string wert, bool keineMeldung = false,
                    bool quovTexte = false) {
        TestErgebnis ergebnis;
        const FormatPruefungKontext kontext(std::move(wert), &feld, &ergebnis, keineMeldung, &info,
                                            nullptr, logger, &daten, quovTexte);
        const int rc = format.validate(kontext, &meta);
        return {rc, ergebnis.meldungen};
    }

    TestMetaDaten meta;
    ValidationLogger* logger = nullptr;
    TestIdentifier feld{"/Gruppe/Feld"};
    TestDaten daten{"P"};
    KonvertierungsInformation info;
};

}  // namespace talvekrules_42_0::test
