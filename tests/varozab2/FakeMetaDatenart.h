/*
 * Provides metadata trees that tests assemble by hand. A test registers fields and containers by
 * path on the data type, sets further keys on the references it gets back, and passes the data
 * type on, which serves as both the metadata and its source. Readers fetch values as boost::any
 * and cast them, so the stored type must match the type they ask for exactly.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaContainer.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "varozab2/print/IMetaDatenQuelle.h"

namespace testhilfe {

/// The key/value part of a made-up metadata entity: a key that was never set is outside the
/// entity's keys and throws, as the runtime's metadata does.
template <class Basis>
class FakeEntity : public Basis {
public:
    // Set and map are updated together, so the listed keys are exactly those getWert answers.
    // Setting a key again overwrites its value.
    void setze(const std::string& schluessel, boost::any wert) {
        schluesselMenge.insert(schluessel);
        werte[schluessel] = std::move(wert);
    }
    const std::set<std::string>& getSchluessel() const override { return schluesselMenge; }
    const std::string& getName() const override { return name; }
    // An empty value under a known key is returned like any other; only a missing key throws.
    const boost::any& getWert(const std::string& schluessel) const override {
        const auto eintrag = werte.find(schluessel);
        if (eintrag == werte.end()) {
            throw std::runtime_error("Unbekannter Schluessel '" + schluessel + "'");
        }
        return eintrag->second;
    }

private:
    std::string name = "fake";
    std::set<std::string> schluesselMenge;
    std::map<std::string, boost::any> werte;
};

/// A field: its keys, one "SbKz" entry per index-field value, and a conversion that writes an
/// enumeration's display text as "Text(<value>)" when the display information asks for it.
class FakeFeld : public FakeEntity<talvekrules_42_0::IMetaFeld> {
public:
    std::map<std::string, SbKzEintrag> sbKz;
    // Gains one index list per lookup, hit or miss, including those made through getSbKz. It is
    // mutable because the lookups are const.
    mutable std::vector<std::vector<long>> sbKzAnfragen;

    const std::string& getSbKz(const std::vector<long>& indizes,
                               const std::string& wert) const override {
        return getSbKzEintrag(indizes, wert).second;
    }
    const SbKzEintrag& getSbKzEintrag(const std::vector<long>& indizes,
                                      const std::string& wert) const override {
        // Static, so that the reference returned for an unknown value stays valid after the call.
        static const SbKzEintrag kLeer;
        sbKzAnfragen.push_back(indizes);
        const auto eintrag = sbKz.find(wert);
        return eintrag == sbKz.end() ? kLeer : eintrag->second;
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>&) const override {
        return getWert(schluessel);
    }
    // With the setting at "j", "3" becomes "Text(3)"; with another setting or no display
    // information it stays "3".
    std::string convert(const std::string& wert,
                        const talvekrules_42_0::DarstellungsInformation* darstellung, bool,
                        const talvekrules_42_0::IDefdatenSteuernummer*) const override {
        return darstellung != nullptr && darstellung->getWert("KonvertiereEnumerationen") == "j"
                   ? "Text(" + wert + ")"
                   : wert;
    }
};

class FakeContainer : public FakeEntity<talvekrules_42_0::IMetaContainer> {};

/// A data type that owns its fields and containers and answers "MetaFeld" and "MetaContainer"
/// by path.
class FakeDatenart : public FakeEntity<talvekrules_42_0::IMetaDatenartVZApp>,
                     public varo::zab2::IMetaDatenQuelle {
public:
    // Registering a path again destroys the earlier field, so pointers and references to it
    // dangle. Adding other paths moves nothing, since each field has its own heap allocation.
    FakeFeld& feld(const std::string& pfad, const std::string& typ = "String") {
        auto& feld = felder[pfad];
        feld = std::make_unique<FakeFeld>();
        feld->setze("PfadName", pfad);
        feld->setze("Feldtyp", typ);
        return *feld;
    }
    // Sets only the path; a test must add "FelderListe" and "ContainerListe" itself before code
    // reads them.
    FakeContainer& container(const std::string& pfad) {
        auto& container = containerListe[pfad];
        container = std::make_unique<FakeContainer>();
        container->setze("PfadName", pfad);
        return *container;
    }
    // Throws on an unregistered path, so a typo in a test shows up at once, whereas the "MetaFeld"
    // query answers null.
    const talvekrules_42_0::IMetaFeld* feldZeiger(const std::string& pfad) const {
        return felder.at(pfad).get();
    }
    const talvekrules_42_0::IMetaContainer* containerZeiger(const std::string& pfad) const {
        return containerListe.at(pfad).get();
    }

    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        // Read before the query name is checked, so every query needs a std::string as its first
        // parameter.
        const auto pfad = boost::any_cast<std::string>(parameter.at(0));
        if (schluessel == "MetaFeld") {
            const auto eintrag = felder.find(pfad);
            // The cast fixes the type held in the any. Without it a FakeFeld pointer would be
            // stored, and a reader casting to the interface pointer would fail. An unknown path
            // gives a null pointer inside a non-empty any.
            return static_cast<const talvekrules_42_0::IMetaFeld*>(
                eintrag == felder.end() ? nullptr : eintrag->second.get());
        }
        if (schluessel == "MetaContainer") {
            const auto eintrag = containerListe.find(pfad);
            return static_cast<const talvekrules_42_0::IMetaContainer*>(
                eintrag == containerListe.end() ? nullptr : eintrag->second.get());
        }
        throw std::runtime_error("Unbekannte Abfrage " + schluessel);
    }
    const talvekrules_42_0::IMetaDatenartVZApp& getMetaDatenart() const override { return *this; }

private:
    std::map<std::string, std::unique_ptr<FakeFeld>> felder;
    std::map<std::string, std::unique_ptr<FakeContainer>> containerListe;
};

}  // namespace testhilfe
