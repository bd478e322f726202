#include "rules/metadata/zuordnung/Zuordnungsaufbau.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "rules/metadata/zuordnung/Gruppenschritt.h"
#include "rules/metadata/zuordnung/ZuordnungsGruppen.h"

namespace talvekrules_42_0 {
namespace {

/// The index lists of the source values by path.
using IndizesNachPfad = std::unordered_map<std::string, std::vector<const std::vector<int>*>>;

std::vector<std::vector<RtInternalIdentifier>> interneGruppen(
    const std::vector<ZuordnungsRegel::Gruppe>& gruppen) {
    std::vector<std::vector<RtInternalIdentifier>> intern;
    intern.reserve(gruppen.size());
    for (const ZuordnungsRegel::Gruppe& gruppe : gruppen) {
        std::vector<RtInternalIdentifier>& ids = intern.emplace_back();
        for (const IIdentifier* id : gruppe) {
            ids.emplace_back(std::string(id->getName()), std::vector<int>(id->getIndizes()),
                             id->getUsb());
        }
    }
    return intern;
}

const std::vector<ZielGruppe>& zielVariante(const ZuordnungsRegel& regel, std::int32_t variante) {
    const auto& varianten = regel.getZielVarianten();
    if (variante < 0 || static_cast<std::size_t>(variante) >= varianten.size()) {
        throw std::out_of_range("Die Zuordnungsregel " + std::to_string(regel.getId()) +
                                " hat keine Zielvariante " + std::to_string(variante) + ".");
    }
    return varianten[static_cast<std::size_t>(variante)];
}

IndizesNachPfad indizesNachPfad(const ZuordnungsWerte& werte) {
    IndizesNachPfad nachPfad;
    for (const auto& [id, wert] : werte) {
        nachPfad[id.getName()].push_back(&id.getIndizes());
    }
    return nachPfad;
}

// The indices that the source values of the group hold at its position.
void sammleIndizes(const std::vector<RtInternalIdentifier>& gruppe, std::uint64_t position,
                   const IndizesNachPfad& nachPfad, std::set<std::int32_t>& out) {
    for (const RtInternalIdentifier& id : gruppe) {
        const auto werte = nachPfad.find(id.getName());
        if (werte == nachPfad.end()) {
            continue;
        }
        for (const std::vector<int>* indizes : werte->second) {
            if (position < indizes->size()) {
                out.insert((*indizes)[position]);
            }
        }
    }
}

// The indices present in the groups that repeat; failing those, the smallest one present in
// the groups of kind 0.
std::set<std::int32_t> vorhandeneIndizes(const ZuordnungsRegelInstanz& instanz,
                                         const IndizesNachPfad& nachPfad) {
    std::set<std::int32_t> wiederholt;
    std::set<std::int32_t> ersteIndizes;
    for (std::size_t i = 0; i < instanz.quellGruppen.size(); ++i) {
        const bool ersterIndex = instanz.wiederholungsarten.at(i) == WIEDERHOLUNG_ERSTER_INDEX;
        sammleIndizes(instanz.quellGruppen[i], instanz.positionen.at(i), nachPfad,
                      ersterIndex ? ersteIndizes : wiederholt);
    }
    if (wiederholt.empty() && !ersteIndizes.empty()) {
        wiederholt.insert(*ersteIndizes.begin());
    }
    return wiederholt;
}

void beschraenkeIndizes(ZuordnungsRegelInstanz& instanz, const IndizesNachPfad& nachPfad) {
    const std::set<std::int32_t> vorhanden = vorhandeneIndizes(instanz, nachPfad);
    std::vector<std::int32_t>& indizes = instanz.indizes;
    indizes.erase(std::remove_if(indizes.begin(), indizes.end(),
                                 [&vorhanden](std::int32_t i) { return vorhanden.count(i) == 0; }),
                  indizes.end());
}

std::int32_t kleinsterErsterIndex(const std::vector<ZuordnungsRegelInstanz>& instanzen) {
    std::int32_t kleinster = std::numeric_limits<std::int32_t>::max();
    for (const ZuordnungsRegelInstanz& instanz : instanzen) {
        if (!instanz.indizes.empty()) {
            kleinster = std::min(kleinster, instanz.indizes.front());
        }
    }
    return kleinster;
}

// The path of the first instance of every summing group, each once.
std::vector<std::string> summenPfade(const ZuordnungsRegelInstanz& instanz) {
    std::vector<std::string> pfade;
    for (std::size_t i = 0; i < instanz.quellGruppen.size(); ++i) {
        const auto& gruppe = instanz.quellGruppen[i];
        if (instanz.wiederholungsarten.at(i) == WIEDERHOLUNG_SUMME && !gruppe.empty() &&
            std::find(pfade.begin(), pfade.end(), gruppe.front().getName()) == pfade.end()) {
            pfade.push_back(gruppe.front().getName());
        }
    }
    return pfade;
}

void pruefeInstanz(const ZuordnungsRegelInstanz& instanz) {
    if (instanz.zielGruppen == nullptr ||
        instanz.zielGruppen->size() < instanz.quellGruppen.size()) {
        throw std::invalid_argument("Eine Regelinstanz braucht je Quellgruppe eine Zielgruppe.");
    }
}

}  // namespace

std::unique_ptr<std::vector<ZuordnungsRegelInstanz>> erzeugeInstanzen(
    const ZuordnungsRegel& regel, const ZuordnungsWerte& quellwerte,
    const ZuordnungsWerte& zielwerte, const IZuordnungsDaten& daten) {
    IndexAuswahl auswahl;
    daten.bestimmeIndizes(auswahl, regel.getId(), quellwerte, zielwerte);
    if (auswahl.indexListen.empty()) {
        return nullptr;
    }
    auto instanzen = std::make_unique<std::vector<ZuordnungsRegelInstanz>>();
    const auto quellGruppen = interneGruppen(regel.getQuellGruppen());
    for (auto& [variante, indizes] : auswahl.indexListen) {
        instanzen->push_back({regel.getQuellDatenart(), regel.getZielDatenart(), quellGruppen,
                              &zielVariante(regel, variante), regel.getWertWiederholen(),
                              regel.getWiederholungsarten(), std::move(indizes), auswahl.zielIndex,
                              regel.getPositionen()});
    }
    return instanzen;
}

void expandiere(std::vector<ZuordnungsRegelInstanz>& instanzen, const ZuordnungsWerte& quellwerte,
                const ZuordnungsWerte& zielwerte, std::vector<const IMetaZuordnung*>& out) {
    if (instanzen.empty()) {
        return;
    }
    const IndizesNachPfad nachPfad = indizesNachPfad(quellwerte);
    for (ZuordnungsRegelInstanz& instanz : instanzen) {
        pruefeInstanz(instanz);
        beschraenkeIndizes(instanz, nachPfad);
    }
    const std::int32_t minErsterIndex = kleinsterErsterIndex(instanzen);
    ZuordnungsGruppen gruppen(instanzen.front().zielDatenart);
    for (const ZuordnungsRegelInstanz& instanz : instanzen) {
        if (instanz.indizes.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < instanz.quellGruppen.size(); ++i) {
            if (!instanz.quellGruppen[i].empty()) {
                fuehreGruppenschrittAus(instanz, i, minErsterIndex, quellwerte, zielwerte, gruppen);
            }
        }
    }
    gruppen.fasseSummenZusammen(summenPfade(instanzen.front()));
    gruppen.entferneLeereGruppen();
    gruppen.gibAus(out);
}

}  // namespace talvekrules_42_0
