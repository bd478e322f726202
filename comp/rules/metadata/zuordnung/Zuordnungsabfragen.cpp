#include "rules/metadata/zuordnung/Zuordnungsabfragen.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IDatenIterator.h"
#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"
#include "rules/metadata/zuordnung/Schluesselparameter.h"
#include "rules/metadata/zuordnung/Zuordnungsaufbau.h"
#include "rules/model/checks/Eingabepruefung.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/logging/QuovLoggerImpl.h"

namespace talvekrules_42_0 {
namespace {

using Parameter = std::vector<boost::any>;
using ExterneWerte = std::map<const IIdentifier*, std::string>;

constexpr unsigned ART_FORMAL = 1;

constexpr const char* QUELLFELDER_FEHLEN =
    "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder enthalten "
    "und darf nicht empty sein.";

// The selection handed to every check: none, so every value is checked.
const IdentifierFilter& alleFelder() {
    static const IdentifierFilter leer;
    return leer;
}

std::vector<const ZuordnungsRegel*> regelnVon(const IZuordnungsDaten& daten) {
    std::vector<const ZuordnungsRegel*> regeln;
    daten.getRegeln(regeln);
    for (const ZuordnungsRegel* regel : regeln) {
        if (regel == nullptr) {
            throw std::invalid_argument("Die Zuordnungsdaten enthalten eine leere Regel.");
        }
    }
    return regeln;
}

std::set<std::string> pfadeVon(const IDaten& daten) {
    std::set<std::string> pfade;
    const std::unique_ptr<IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        pfade.insert(it->getIdentifier().getName());
    }
    return pfade;
}

std::set<std::string> pfadeVon(const ZuordnungsWerte& werte) {
    std::set<std::string> pfade;
    for (const auto& [id, wert] : werte) {
        pfade.insert(id.getName());
    }
    return pfade;
}

ZuordnungsWerte interneWerte(const boost::any& parameter) {
    const auto* werte = boost::any_cast<ExterneWerte>(&parameter);
    if (werte == nullptr) {
        throw std::runtime_error(
            "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ "
            "std::map<PIIdentifier, std::string> sein.");
    }
    ZuordnungsWerte intern;
    for (const auto& [id, wert] : *werte) {
        if (id == nullptr) {
            throw std::invalid_argument("Ein uebergebener Identifier ist null.");
        }
        intern.emplace(RtInternalIdentifier(std::string(id->getName()),
                                            std::vector<int>(id->getIndizes()), id->getUsb()),
                       wert);
    }
    return intern;
}

const IMetaDatenartVZApp& quellDatenartVon(const IZuordnungsDaten& daten) {
    const IMetaDatenartVZApp* quelle = daten.getQuellDatenart();
    if (quelle == nullptr) {
        throw std::runtime_error("Die Zuordnungsdaten nennen keine Quelldatenart.");
    }
    return *quelle;
}

const IMetaDatenartVZApp& zielDatenartVon(const IMetaDatenartVZApp& quelle) {
    const auto* ziel = boost::any_cast<const IMetaDatenartVZApp*>(
        &quelle.getWert(MetaDatenartVZAppSchluessel::KEY_ZielDatenart));
    if (ziel == nullptr || *ziel == nullptr) {
        throw std::runtime_error("Die Quelldatenart nennt keine Zieldatenart.");
    }
    return **ziel;
}

// Deletes the assignments it holds unless they are handed out.
class Ergebnis {
public:
    Ergebnis() = default;
    Ergebnis(const Ergebnis&) = delete;
    Ergebnis& operator=(const Ergebnis&) = delete;
    ~Ergebnis() {
        for (const auto& gruppe : gruppen_) {
            for (const IMetaZuordnung* zuordnung : gruppe) {
                delete zuordnung;
            }
        }
    }

    /// A new inner list that is dropped again when the rule adds nothing to it.
    std::vector<const IMetaZuordnung*>& neueListe() { return gruppen_.emplace_back(); }
    void verwirfLeereListe() {
        if (gruppen_.back().empty()) {
            gruppen_.pop_back();
        }
    }
    Zuordnungsgruppen gibAus() { return std::exchange(gruppen_, {}); }

private:
    Zuordnungsgruppen gruppen_;
};

}  // namespace

std::optional<std::set<const IIdentifier*>> zuordnungBenoetigteZielFelder(
    const IZuordnungsDaten& daten, const Parameter& params) {
    if (params.size() != 2 && params.size() != 3) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei "
            "sein.");
    }
    constexpr const char* KEIN_ERGEBNIS =
        "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss eine Instanz von "
        "IErgebnis enthalten und darf nicht null sein.";
    if (params[0].empty()) {
        throw std::runtime_error(QUELLFELDER_FEHLEN);
    }
    if (params[1].empty()) {
        throw std::runtime_error(KEIN_ERGEBNIS);
    }
    IDaten* quelldaten = parameterAls<IDaten*>(params[0], typText("erste", "IDaten*"));
    IErgebnis* sink = parameterAls<IErgebnis*>(params[1], typText("zweite", "IErgebnis*"));
    const ILogger* logger = params.size() == 3 ? parameterAls<const ILogger*>(
                                                     params[2], typText("dritte", "const ILogger*"))
                                               : nullptr;
    if (quelldaten == nullptr) {
        throw std::runtime_error(QUELLFELDER_FEHLEN);
    }
    if (sink == nullptr) {
        throw std::runtime_error(KEIN_ERGEBNIS);
    }
    IZuordnungsPruefer* pruefer = daten.getPruefer();
    if (pruefer == nullptr) {
        throw std::runtime_error("Die Zuordnungsdaten haben keine Pruefung.");
    }

    QuovErgebnisImpl ergebnis(sink);
    // Callers hand their logger over as const; the check still writes to it.
    QuovLoggerImpl pruefLogger(const_cast<ILogger*>(logger));
    pruefer->pruefe(quelldaten, alleFelder(), &ergebnis, ValidierungsModus::getDefault(),
                    &pruefLogger);
    std::set<const IIdentifier*> felder;
    if (ergebnis.getAnzahl(ART_FORMAL) > 0) {
        return felder;
    }
    const std::set<std::string> pfade = pfadeVon(*quelldaten);
    bool angewendet = false;
    for (const ZuordnungsRegel* regel : regelnVon(daten)) {
        if (regel->istAnwendbar(pfade)) {
            angewendet = true;
            felder.insert(regel->getBenoetigteFelder1().begin(),
                          regel->getBenoetigteFelder1().end());
            felder.insert(regel->getBenoetigteFelder2().begin(),
                          regel->getBenoetigteFelder2().end());
        }
    }
    if (!angewendet) {
        return std::nullopt;
    }
    return felder;
}

Zuordnungsgruppen zuordnungEinfuelldaten(const IZuordnungsDaten& daten, const Parameter& params) {
    if (params.size() != 2) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
    if (params[0].empty()) {
        throw std::runtime_error(QUELLFELDER_FEHLEN);
    }
    if (params[1].empty()) {
        throw std::runtime_error(
            "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder "
            "enthalten und darf nicht empty sein.");
    }
    const ZuordnungsWerte quellwerte = interneWerte(params[0]);
    const ZuordnungsWerte zielwerte = interneWerte(params[1]);
    const IMetaDatenartVZApp& quelle = quellDatenartVon(daten);
    pruefeUebergebeneWerte(quellwerte, quelle);
    pruefeUebergebeneWerte(zielwerte, zielDatenartVon(quelle));

    const std::set<std::string> pfade = pfadeVon(quellwerte);
    Ergebnis ergebnis;
    for (const ZuordnungsRegel* regel : regelnVon(daten)) {
        if (!regel->istAnwendbar(pfade)) {
            continue;
        }
        const auto instanzen = erzeugeInstanzen(*regel, quellwerte, zielwerte, daten);
        if (instanzen == nullptr) {
            continue;
        }
        std::vector<const IMetaZuordnung*>& liste = ergebnis.neueListe();
        expandiere(*instanzen, quellwerte, zielwerte, liste);
        ergebnis.verwirfLeereListe();
    }
    return ergebnis.gibAus();
}

}  // namespace talvekrules_42_0
