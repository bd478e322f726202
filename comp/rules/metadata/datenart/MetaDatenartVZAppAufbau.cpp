/*
 * Turns the generated record arrays into linked containers, fields and rules. Each object is
 * created, checked against the entries already present, linked to its parent and handed to a map
 * by path that owns it, while the other maps and lists hold plain pointers to it. Containers must
 * come first and parents before children, because fields, rules and subgroups find their parent by
 * path. The last steps derive lists from the finished fields. A record that does not fit ends the
 * build through verwirfRecord.
 */
#include <boost/any.hpp>

#include "rules/formats/RecordLesen.h"
#include "rules/metadata/Pfadteile.h"
#include "rules/metadata/RecordVertrag.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/struktur/MetaContainer.h"
#include "rules/metadata/struktur/MetaRegel.h"
#include "rules/model/identifiers/Pfade.h"

// The steps of building a root from generated records, in the order the constructors take them.

namespace talvekrules_42_0 {
namespace {

std::string containerName(const std::string& pfad) {
    return "Container '" + pfad + "'";
}

int maxUsbDerGruppe(const MetaContainer* gruppe) {
    // The pointer form of any_cast gives null instead of throwing when the value is empty or not a
    // long. That case and an unknown group both end in -2.
    const auto* maxUsb = gruppe != nullptr
                             ? boost::any_cast<long>(&gruppe->getWert(MetaContainer::KEY_MaxUSB))
                             : nullptr;
    return maxUsb != nullptr ? static_cast<int>(*maxUsb) : -2;
}

}  // namespace

// Gives the build steps a container they can change, while getContainer hands out a const one.
MetaContainer* MetaDatenartVZApp::gefundenerContainer(const std::string& pfad) const {
    const auto it = containerNachPfad_.find(pfad);
    return it == containerNachPfad_.end() ? nullptr : it->second.get();
}

MetaContainer* MetaDatenartVZApp::gefundeneGruppe(const std::string& name) const {
    const auto it = gruppeNachName_.find(name);
    return it == gruppeNachName_.end() ? nullptr : it->second;
}

std::string MetaDatenartVZApp::bildeName(const GeneratedDatenartRecord& record) {
    const std::string name = "Datenart '" + textAus(record.datenart) + "'";
    // A period-based data type takes its year and needs no AppVersion. Application "A", type "D",
    // vz 2024 and JWVersion "7" give "A_D_2024_7"; without period and with AppVersion "3.1" the
    // name is "A_D_3.1_7".
    const std::string version = record.vzBasiert != 0
                                    ? std::to_string(record.vz)
                                    : pflichtText(record.appVersion, name, "AppVersion");
    return pflichtText(record.anwendung, name, "Anwendung") + "_" +
           pflichtText(record.datenart, name, "Datenart") + "_" + version + "_" +
           pflichtText(record.jwVersion, name, "JWVersion");
}

void MetaDatenartVZApp::legeContainerAn(const GeneratedContainerRecord* records) {
    // The array ends at the record with a null path, and a null array simply means no containers.
    for (const GeneratedContainerRecord* r = records; r != nullptr && r->pfadName != nullptr; ++r) {
        auto container = std::make_unique<MetaContainer>(*r);
        const std::string pfad = r->pfadName;
        // Tested before linking, so that a duplicate does not reach the parent's list or replace a
        // group in the name map.
        if (containerNachPfad_.count(pfad) != 0) {
            verwirfRecord(containerName(pfad), "der Pfad ist doppelt.");
        }
        // Linked before it is entered in the map, so the parent must come from an earlier record:
        // "/A/B" listed ahead of "/A" is refused. The plain pointers stored here stay valid, as
        // moving the unique_ptr below does not move the container.
        ordneContainerEin(*container, *r);
        // One container with a non-empty index field text is enough; the result is later stored
        // under KEY_IndexFields.
        hatIndexFields_ = hatIndexFields_ || (r->indexFelder != nullptr && *r->indexFelder != '\0');
        containerNachPfad_.emplace(pfad, std::move(container));
    }
    for (const auto& [pfad, container] : containerNachPfad_) {
        // A container takes the maximum of its top-level group, so "/A/B" gets the one of "/A".
        // Containers are keyed by path here, while ordneFeldEin enters fields in the same map by
        // unique name.
        maxUsb_[pfad] = maxUsbDerGruppe(gefundeneGruppe(getErsterPfadteil(pfad)));
    }
}

// A group below another is linked to it; a top-level group is one of the data type's groups.
void MetaDatenartVZApp::ordneContainerEin(MetaContainer& container,
                                          const GeneratedContainerRecord& record) {
    const std::string pfad = record.pfadName;
    const std::string elternPfad = getElternPfad(pfad);
    if (elternPfad.empty()) {
        topContainer_.push_back(&container);
        // For a top-level path the last part is also the first, which is why lookups with
        // getErsterPfadteil find the group under this name.
        gruppeNachName_[getLetzterPfadteil(pfad)] = &container;
        // Only top-level groups take over an index field path; on a deeper record the text is not
        // read.
        container.setUsbIndexFeldPfad(textAus(record.usbIndexFeld));
        container.berechneMaxIndices(nullptr, record.maxIndex);
        return;
    }
    MetaContainer* eltern = gefundenerContainer(elternPfad);
    if (eltern == nullptr) {
        verwirfRecord(containerName(pfad),
                      "die Gruppe '" + elternPfad + "' ist nicht vorher angegeben.");
    }
    eltern->fuegeContainerHinzu(&container);
    // The parent's own maxima are already computed, because its record went through this method
    // earlier.
    container.berechneMaxIndices(eltern, record.maxIndex);
}

void MetaDatenartVZApp::legeFelderAn(const GeneratedFeldRecord* const* arrays, bool mitStruktur) {
    // Two levels with different ends: a null pointer closes the outer array, a record with a null
    // path closes each inner one.
    for (const GeneratedFeldRecord* const* array = arrays; array != nullptr && *array != nullptr;
         ++array) {
        for (const GeneratedFeldRecord* r = *array; r->pfadName != nullptr; ++r) {
            MetaFeld& feld = legeFeldAn(*r);
            if (mitStruktur) {
                ordneFeldEin(feld, *r);
            }
        }
    }
}

MetaFeld& MetaDatenartVZApp::legeFeldAn(const GeneratedFeldRecord& record) {
    auto feld = std::make_unique<MetaFeld>(this, record);
    const std::string& pfad = feld->getPfadName();
    const std::string& uniqueName = feld->getUniqueName();
    const std::string name = "Feld '" + pfad + "'";
    // All three checks come before the first insertion, so the maps by path, unique name and
    // number always describe the same set of fields.
    if (felderNachPfad_.count(pfad) != 0) {
        verwirfRecord(name, "der Pfad ist doppelt.");
    }
    if (felderNachUniqueName_.count(uniqueName) != 0) {
        verwirfRecord(name, "der UniqueName '" + uniqueName + "' ist doppelt.");
    }
    if (felderNachValidierung_.count(record.validierung) != 0) {
        verwirfRecord(name, "die Nummer " + std::to_string(record.validierung) + " ist doppelt.");
    }
    // Taken before the move, which leaves the unique_ptr empty. The path map becomes the owner;
    // the other two maps only point to the field.
    MetaFeld* f = feld.get();
    felderNachPfad_.emplace(pfad, std::move(feld));
    felderNachUniqueName_.emplace(uniqueName, f);
    felderNachValidierung_.emplace(record.validierung, f);
    return *f;
}

void MetaDatenartVZApp::ordneFeldEin(MetaFeld& feld, const GeneratedFeldRecord& record) {
    const std::string& pfad = feld.getPfadName();
    // Left empty when names are not declared unique; getFeldEindeutig then falls back to the
    // unique-name map.
    if (feldnamenEindeutig_) {
        pfadNachUniqueName_.emplace(feld.getUniqueName(), pfad);
    }
    MetaContainer* eltern = gefundenerContainer(getElternPfad(pfad));
    if (eltern == nullptr) {
        verwirfRecord("Feld '" + pfad + "'",
                      "die Gruppe '" + getElternPfad(pfad) + "' ist unbekannt.");
    }
    const std::string gruppe = getErsterPfadteil(pfad);
    // Grouped by the top-level group and kept in record order; lesePflichtKandidaten walks these
    // lists later.
    felderNachGruppe_[gruppe].push_back(&feld);
    eltern->fuegeFeldHinzu(&feld);
    // Flagged fields enter here, ahead of those that lesePflichtKandidaten appends, and that step
    // does not look for fields already present.
    if (record.pflichtKandidat) {
        pflichtKandidaten_.push_back(&feld);
    }
    feld.berechneIndexDaten(this);
    maxUsb_[feld.getUniqueName()] = maxUsbDerGruppe(gefundeneGruppe(gruppe));
    maxZeile_[feld.getUniqueName()] = static_cast<int>(record.maxZeile);
}

void MetaDatenartVZApp::setzeUsbIndexFelder() {
    for (MetaContainer* gruppe : topContainer_) {
        const std::string& pfad = gruppe->getUsbIndexFeldPfad();
        // Declared with the interface type and preset to null, so each top-level group gets the
        // key, with a null field when it names no path or the path is unknown.
        const IMetaFeld* feld = nullptr;
        if (!pfad.empty()) {
            feld = getFeldNachPfad(pfad);
            // Only the last part is collected, so "/A/Nr" adds "Nr", whether or not the field was
            // found.
            usbIndexFelder_.push_back(getLetzterPfadteil(pfad));
        }
        gruppe->setWert(MetaContainer::KEY_USBIndexFeld, feld);
    }
}

void MetaDatenartVZApp::legeRegelnAn(const GeneratedRegelRecord* const* arrays) {
    for (const GeneratedRegelRecord* const* array = arrays; array != nullptr && *array != nullptr;
         ++array) {
        for (const GeneratedRegelRecord* r = *array; r->pfadName != nullptr; ++r) {
            auto regel = std::make_unique<MetaRegel>(this, *r);
            const std::string pfad = r->pfadName;
            const std::string name = r->name;
            const std::string recordName = "Regel '" + pfad + "'";
            MetaContainer* eltern = gefundenerContainer(getElternPfad(pfad));
            if (eltern == nullptr) {
                verwirfRecord(recordName,
                              "die Gruppe '" + getElternPfad(pfad) + "' ist unbekannt.");
            }
            // Name and path must both be new, because getWertParams finds a rule by either one.
            if (regelnNachPfad_.count(pfad) != 0 || regelnNachName_.count(name) != 0) {
                verwirfRecord(recordName, "Name oder Pfad ist doppelt.");
            }
            // The container and the name map take the plain pointer while the unique_ptr still
            // holds it; the move into the path map comes last.
            eltern->fuegeRegelHinzu(regel.get());
            regelnNachName_.emplace(name, regel.get());
            regelnNachPfad_.emplace(pfad, std::move(regel));
        }
    }
}

void MetaDatenartVZApp::leseBedingungenUndSortierung(const GeneratedDatenartRecord& record) {
    for (const char* const* text = record.applikationsBedingungen;
         text != nullptr && *text != nullptr; ++text) {
        // The target is a set, so a condition given twice counts once.
        applikationsBedingungen_.emplace(*text);
    }
    for (const GeneratedSortGruppe* gruppe = record.sortInfo;
         gruppe != nullptr && gruppe->gruppenName != nullptr; ++gruppe) {
        // A group without sort keys still gets an entry, and a group listed twice has its keys
        // appended to the first ones.
        auto& schluessel = sortInfo_[gruppe->gruppenName];
        for (const GeneratedSortSchluessel* s = gruppe->schluessel;
             s != nullptr && s->feldName != nullptr; ++s) {
            schluessel.emplace_back(s->feldName, s->richtung);
        }
    }
}

void MetaDatenartVZApp::lesePflichtKandidaten() {
    for (const auto& [gruppe, felder] : felderNachGruppe_) {
        // Creates the entry even if no field qualifies, so each group that has fields is present,
        // possibly with an empty list.
        auto& vordruckPflicht = vordruckPflichtNachGruppe_[gruppe];
        for (const IMetaFeld* f : felder) {
            // The cast holds because ordneFeldEin puts only MetaFeld objects into these lists.
            const auto* feld = static_cast<const MetaFeld*>(f);
            if (!feld->getPflichtfeldListe().empty()) {
                pflichtKandidaten_.push_back(feld);
            }
            if (!feld->getVordruckPflichtfeldListe().empty()) {
                vordruckPflicht.push_back(feld);
            }
        }
    }
}

}  // namespace talvekrules_42_0
