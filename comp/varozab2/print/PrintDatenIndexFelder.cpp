// The renumbering of a block by the values of its containers' index fields, before it is printed.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include "plugin2/IHostLogger.h"
#include "rules/api/metadata/keys/MetaContainerSchluessel.h"
#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "util/text/StringUtils.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/IndexFeldInfo.h"
#include "varozab2/print/MetaWerte.h"
#include "varozab2/print/PrintDaten.h"

namespace varo::zab2 {

using talvekrules_42_0::IMetaContainer;
using talvekrules_42_0::IMetaDatenartVZApp;
using talvekrules_42_0::IMetaFeld;
using Feld = talvekrules_42_0::MetaFeldSchluessel;
using Container = talvekrules_42_0::MetaContainerSchluessel;
using Stufe = plugin2::iface::IHostLogger::Stufe;

namespace {

// Counts slashes, so "/A/B" has depth 2. A container at depth d has its index in slot d - 1 of an
// identifier's index list, which indiziereUm relies on.
std::uint32_t tiefe(const std::string& pfad) {
    return static_cast<std::uint32_t>(util::countChar(pfad, '/'));
}

// For keys that must hold a text: any_cast throws boost::bad_any_cast when the entry has another
// type. Keys that may be unset are read through gesetzterWert instead.
std::string text(const talvekrules_42_0::IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<std::string>(entity.getWert(schluessel));
}

/// The paths of the containers around a value named `name`, outermost first: its prefixes that
/// end before a '/' after the first character.
std::vector<std::string> umgebendeContainer(const std::string& name) {
    std::vector<std::string> pfade;
    // Starting at 1 skips a leading slash, and the part after the last slash is not added:
    // "/A/B/c" gives "/A" and "/A/B".
    for (auto ende = name.find('/', 1); ende != std::string::npos;
         ende = name.find('/', ende + 1)) {
        pfade.push_back(name.substr(0, ende));
    }
    return pfade;
}

/// Sorts number texts by their value, keeping equal values in their order. A text that is not
/// an integer throws boost::bad_lexical_cast.
void sortiereAlsZahlen(std::vector<std::string>& werte) {
    std::vector<std::pair<long long, std::string>> zahlen;
    zahlen.reserve(werte.size());
    for (std::string& wert : werte) {
        // std::move is just a cast here; the text is moved inside emplace_back, after lexical_cast
        // has read it. If a later text fails to convert, the earlier ones are already moved out,
        // so the list must not be used after an exception.
        zahlen.emplace_back(boost::lexical_cast<long long>(wert), std::move(wert));
    }
    // Texts such as "7" and "07" have the same number but stay separate keys later, so the stable
    // sort decides which of them comes first.
    std::stable_sort(zahlen.begin(), zahlen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < werte.size(); ++k) {
        werte[k] = std::move(zahlen[k].second);
    }
}

/// Values present in the block, in print order: numbers by value, other texts by their bytes.
/// A repeated value keeps the position of its first occurrence.
void positionenAusWerten(std::vector<std::string> werte, bool alsZahl,
                         std::map<std::string, std::uint32_t>& positionen) {
    if (alsZahl) {
        sortiereAlsZahlen(werte);
    } else {
        std::sort(werte.begin(), werte.end());
    }
    // The counter also runs over repeats, which emplace ignores, so positions can have gaps: 5,
    // 10, 5 sorts to 5, 5, 10 and gives 5 position 1 and 10 position 3.
    for (std::size_t k = 0; k < werte.size(); ++k) {
        positionen.emplace(werte[k], static_cast<std::uint32_t>(k + 1));
    }
}

// Compares the name alone, so the values of all instances and sub-areas come together, repeats
// included.
std::vector<std::string> werteDesFeldes(const ZABDaten& block, const std::string& pfad) {
    std::vector<std::string> werte;
    for (const auto& [id, wert] : block.getFelder()) {
        if (id.getName() == pfad) {
            werte.push_back(wert);
        }
    }
    return werte;
}

/// The position of an index-field value; a value that is not listed gets the next free
/// position after the listed ones, so that its instance keeps a place of its own.
std::uint32_t positionVon(IndexFeldInfo& info, const std::string& wert) {
    // Inserts just when the value is unknown. The counter then moves on, and a later field of the
    // same instance finds the position stored here, which is why the info is changed during the
    // renumbering.
    const auto [eintrag, neu] = info.positionen.try_emplace(wert, info.naechstePosition);
    if (neu) {
        ++info.naechstePosition;
    }
    return eintrag->second;
}

/// The container's index fields in metadata order; the container holds the address of its list.
const std::vector<const IMetaFeld*>* indexFelderVon(const IMetaContainer& container) {
    const boost::any* wert = gesetzterWert(container, Container::KEY_IndexFields);
    // The cast copies the pointer, not the list; the list still belongs to the metadata. A null
    // result means that the key is not set.
    return wert == nullptr ? nullptr : boost::any_cast<const std::vector<const IMetaFeld*>*>(*wert);
}

// A non-empty key is itself the sub-area number and throws boost::bad_lexical_cast if it is not an
// integer. Otherwise the zero-based level picks an entry of the index list, and a level beyond its
// end throws std::out_of_range.
int usbNummer(const std::string& letzterSchluessel, const std::vector<int>& indizes, int ebene) {
    return letzterSchluessel.empty() ? indizes.at(static_cast<std::size_t>(ebene))
                                     : boost::lexical_cast<int>(letzterSchluessel);
}

}  // namespace

// Works in three steps whose order matters: positions are built from the values already in the
// block, then defaults are added, then the fields are renumbered by looking up the index values. A
// default missing from the positions is thus placed after the listed values.
void PrintDaten::bereiteIndexFelderVor(ZABDaten& block, const IMetaDatenQuelle& quelle) {
    const IMetaDatenartVZApp& meta = quelle.getMetaDatenart();
    IndexFeldInfos infos;
    sammleIndexFeldInfos(block, meta, infos);
    if (infos.empty()) {
        return;
    }
    ergaenzeStandardwerte(block, meta, infos);
    // The new fields grow in a container of their own, because the lookups of index values need
    // the old numbering in the block until the last field is done.
    ZABDaten::Felder neueFelder;
    indiziereUm(block, neueFelder, infos, quelle);
    block.ersetzeFelder(std::move(neueFelder));
}

void PrintDaten::sammleIndexFeldInfos(const ZABDaten& block, const IMetaDatenartVZApp& meta,
                                      IndexFeldInfos& infos) {
    const auto container = listeOderLeer<const IMetaContainer*>(
        meta, talvekrules_42_0::MetaDatenartVZAppSchluessel::KEY_ContainerListe);
    for (std::size_t k = 0; k < container.size(); ++k) {
        if (container[k] == nullptr) {
            hostLog(Stufe::kFehler,
                    "Unerwarteter Fehler: MetaContainer[" + std::to_string(k) + "] ist NULL.");
        } else {
            erfasseContainer(block, text(*container[k], Container::KEY_PfadName), meta, infos);
        }
    }
}

// Records the container's index field under the container's path and then descends into its
// children. A container without an index field gets no entry, but its children are still visited.
void PrintDaten::erfasseContainer(const ZABDaten& block, const std::string& containerPfad,
                                  const IMetaDatenartVZApp& meta, IndexFeldInfos& infos) {
    const IMetaContainer* container = metaContainerMitPfad(meta, containerPfad);
    if (container == nullptr) {
        hostLog(Stufe::kFehler,
                "Unerwarteter Fehler: MetaContainer für Kontext " + containerPfad + " ist NULL.");
        return;
    }
    const std::vector<const IMetaFeld*>* indexFelder = indexFelderVon(*container);
    // The first index field alone decides the order; further ones in the list are not read.
    if (indexFelder != nullptr && !indexFelder->empty() && indexFelder->front() != nullptr) {
        const IMetaFeld& feld = *indexFelder->front();
        IndexFeldInfo info;
        info.indexFeldPfad = text(feld, Feld::KEY_PfadName);
        info.indexFeldTiefe = tiefe(info.indexFeldPfad);
        info.containerTiefe = tiefe(containerPfad);
        const boost::any* standard = gesetzterWert(feld, Feld::KEY_SValue);
        // An empty text stands for "no default", and ergaenzeStandardwerte skips such containers.
        info.standardwert =
            standard == nullptr ? std::string() : boost::any_cast<std::string>(*standard);
        const std::string typ = text(feld, Feld::KEY_Feldtyp);
        const boost::any* aufzaehlung = gesetzterWert(feld, Feld::KEY_EnumerationWerte);
        bool speichern = true;
        if (typ == "Enumeration") {
            // Without its list of values an enumeration has no order, so no entry is stored and
            // the instances keep their old index.
            speichern = aufzaehlung != nullptr;
            if (speichern) {
                const auto& werte = boost::any_cast<const std::vector<std::string>&>(*aufzaehlung);
                // Positions follow the metadata list, not the data: the third listed value gets
                // position 3 even if it is the only one in the block.
                for (std::size_t k = 0; k < werte.size(); ++k) {
                    info.positionen.emplace(werte[k], static_cast<std::uint32_t>(k + 1));
                }
            }
        } else {
            positionenAusWerten(werteDesFeldes(block, info.indexFeldPfad), typ == "Zahl",
                                info.positionen);
        }
        if (speichern) {
            // The map is sorted by value text, not by position, so its last entry need not hold
            // the highest position and all are compared. Positions 1 and 3 raise the next free one
            // to at least 4.
            for (const auto& [wert, position] : info.positionen) {
                info.naechstePosition = std::max(info.naechstePosition, position + 1);
            }
            infos.emplace(containerPfad, std::move(info));
        }
    }
    for (const IMetaContainer* kind :
         listeOderLeer<const IMetaContainer*>(*container, Container::KEY_ContainerListe)) {
        if (kind == nullptr) {
            hostLog(Stufe::kFehler, "Unerwarteter Fehler: MetaContainer in Kontext " +
                                        containerPfad + " ist NULL.");
        } else {
            erfasseContainer(block, text(*kind, Container::KEY_PfadName), meta, infos);
        }
    }
}

// Looks, for each field inside a container with a default, at the index field of the same instance
// and schedules the default where that field reads as empty.
void PrintDaten::ergaenzeStandardwerte(ZABDaten& block, const IMetaDatenartVZApp& /*meta*/,
                                       const IndexFeldInfos& infos) {
    // Additions are collected first so that the walk over the block's fields is not disturbed by
    // insertions. Several fields of one instance lead to the same identifier, which the map keeps
    // once.
    std::map<ZABIdentifier, std::string, ZABIdentifierLess> zusaetze;
    for (const auto& [id, wert] : block.getFelder()) {
        for (const std::string& containerPfad : umgebendeContainer(id.getName())) {
            const auto info = infos.find(containerPfad);
            if (info == infos.end() || info->second.standardwert.empty()) {
                continue;
            }
            ZABIdentifier indexId =
                indexFeldIdentifier(info->second.indexFeldPfad, info->second.indexFeldTiefe,
                                    info->second.containerTiefe, id.getIndizes(), id.getUsb());
            if (block.getWert(&indexId).empty()) {
                zusaetze.try_emplace(std::move(indexId), info->second.standardwert);
            }
        }
    }
    for (auto& [id, wert] : zusaetze) {
        block.fuegeWertEin(&id, std::move(wert));
    }
}

void PrintDaten::indiziereUm(const ZABDaten& block, ZABDaten::Felder& neueFelder,
                             IndexFeldInfos& infos, const IMetaDatenQuelle& quelle) {
    for (const auto& [id, wert] : block.getFelder()) {
        std::vector<int> indizes = id.getIndizes();
        std::string letzterSchluessel;
        for (const std::string& containerPfad : umgebendeContainer(id.getName())) {
            const auto info = infos.find(containerPfad);
            if (info == infos.end()) {
                continue;
            }
            // Built from the field's original indexes, not from the list being changed: otherwise
            // the new number of an outer container would send the lookup for an inner one to the
            // wrong instance.
            const ZABIdentifier indexId =
                indexFeldIdentifier(info->second.indexFeldPfad, info->second.indexFeldTiefe,
                                    info->second.containerTiefe, id.getIndizes(), id.getUsb());
            // The walk goes from the outside in, so after the loop this holds the value for the
            // innermost container that has an index field, or stays empty if there is none.
            letzterSchluessel = block.getWert(&indexId);
            // For container "/A/B" at depth 2, slot 1 is replaced. If its index value is "10" and
            // the positions are 5 to 1 and 10 to 2, the slot becomes 2. An index list that is too
            // short throws std::out_of_range.
            indizes.at(info->second.containerTiefe - 1) =
                static_cast<int>(positionVon(info->second, letzterSchluessel));
        }
        // A value keeps its own sub-area unless its field maps an index level to one: dropping
        // it would merge the sub-areas and lose all values of one identifier but the first.
        int usb = id.getUsb();
        if (const IMetaFeld* feld = metaFeldMitPfad(quelle.getMetaDatenart(), id.getName())) {
            const boost::any* ebene = gesetzterWert(*feld, Feld::KEY_HierarchyLevel4UsbMapping);
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // such an entry, like a negative level, leaves the sub-area as it is.
            const int* level = ebene == nullptr ? nullptr : boost::any_cast<int>(ebene);
            if (level != nullptr && *level >= 0) {
                // Receives the index list after renumbering, so a level yields the new position
                // and not the old index.
                usb = usbNummer(letzterSchluessel, indizes, *level);
            }
        }
        // Two instances with the same index value get the same position. Where their fields then
        // share name, indexes and sub-area, the one visited first stays.
        neueFelder.try_emplace(ZABIdentifier(id.getName(), std::move(indizes), usb), wert);
    }
}

}  // namespace varo::zab2
