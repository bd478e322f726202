#include "print/Seitenbeschreibung.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "print/Elementattribute.h"
#include "print/Vorlagenfehler.h"
#include "print/XmlDokument.h"
#include "print2/PrintContext.h"

namespace varo::host::druck {

namespace {

using xercesc::DOMElement;

[[noreturn]] void fehlerhaft(const std::string& text) {
    throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft, text);
}

[[noreturn]] void unbekannt(const std::string& text) {
    throw Vorlagenfehler(Druckfehler::kUnbekannt, text);
}

[[noreturn]] void nichtUnterstuetzt(const std::string& klassenname, const std::string& element) {
    unbekannt("Die Elementklasse " + klassenname + " des Elements " + element +
              " wird nicht unterstuetzt");
}

/// The element classes a page description may register; those without an implementation here
/// may be registered but not used.
std::optional<std::optional<Elementklasse>> klasseNamens(const std::string& name) {
    static constexpr std::array<std::pair<const char*, std::optional<Elementklasse>>, 11> kKlassen{{
        {"XMLHaruDruckText", Elementklasse::kText},
        {"XMLHaruDruckTextFrei", Elementklasse::kTextFrei},
        {"XMLHaruDruckZeile", Elementklasse::kZeile},
        {"XMLHaruLaufdatenbereich", Elementklasse::kLaufdatenbereich},
        {"XMLHaruDruckRechteck", Elementklasse::kRechteck},
        {"XMLHaruDruckLinie", std::nullopt},
        {"XMLHaruDruckTrennlinie", std::nullopt},
        {"XMLHaruErstelleDokument", std::nullopt},
        {"XMLHaruTabellenZeile", std::nullopt},
        {"XMLHaruDruckSpalte", std::nullopt},
        {"XMLHaruDruckSpalteDef", std::nullopt},
    }};
    for (const auto& [bekannt, klasse] : kKlassen) {
        if (name == bekannt) {
            return klasse;
        }
    }
    return std::nullopt;
}

std::string pflichtattribut(const DOMElement& element, const std::string& name) {
    const auto attribute = attributeVon(element);
    const auto eintrag = attribute.find(name);
    if (eintrag == attribute.end() || eintrag->second.empty()) {
        fehlerhaft("Dem Element " + nameVon(element) + " der Druckvorlage fehlt das Attribut " +
                   name);
    }
    return eintrag->second;
}

/// Visits the children of `element`, each of which must bear one of the names in `besucher`.
void besucheKinder(const DOMElement& element,
                   const std::map<std::string, std::function<void(const DOMElement&)>>& besucher) {
    for (const DOMElement* kind : kinderVon(element)) {
        const auto eintrag = besucher.find(nameVon(*kind));
        if (eintrag == besucher.end()) {
            unbekannt("Unbekanntes Element " + nameVon(*kind) + " in " + nameVon(element) +
                      " der Druckvorlage");
        }
        eintrag->second(*kind);
    }
}

Variablenliste leseVariablen(const DOMElement& element) {
    Variablenliste variablen;
    besucheKinder(element, {{"variable", [&variablen](const DOMElement& variable) {
                                 variablen[pflichtattribut(variable, "varname")] =
                                     attributeVon(variable)["varstringwert"];
                             }}});
    return variablen;
}

class Leser {
public:
    explicit Leser(const DOMElement& wurzel) : wurzel(wurzel) {}

    Seitenbeschreibung lies() {
        if (nameVon(wurzel) != "varoprint") {
            fehlerhaft("Die Druckvorlage beginnt nicht mit dem Element varoprint");
        }
        leseRegistrierungen();
        besucheKinder(
            wurzel,
            {
                {"registrierklasse", [](const DOMElement&) {}},
                // The engine writes PDF for every client, so the configurations choose nothing.
                {"konfigurationen",
                 [](const DOMElement& e) {
                     besucheKinder(e, {{"konfiguration", [](const DOMElement&) {}}});
                 }},
                {"fixierungen", [this](const DOMElement& e) { leseFixierungen(e); }},
                {"laufdaten", [](const DOMElement& e) { besucheKinder(e, {}); }},
                {"formatvorlagen", [this](const DOMElement& e) { leseFormatvorlagen(e); }},
            });
        pruefeAusgaben();
        return std::move(ergebnis);
    }

private:
    void leseRegistrierungen() {
        for (const DOMElement* kind : kinderVon(wurzel)) {
            if (nameVon(*kind) != "registrierklasse") {
                continue;
            }
            const std::string klassenname = pflichtattribut(*kind, "klassenname");
            const auto klasse = klasseNamens(klassenname);
            if (!klasse) {
                unbekannt("Unbekannte Elementklasse " + klassenname + " in der Druckvorlage");
            }
            registriert[pflichtattribut(*kind, "elementname")] = {klassenname, *klasse};
        }
    }

    void leseFixierungen(const DOMElement& fixierungen) {
        besucheKinder(
            fixierungen,
            {
                {"fixierungsklasse", [this](const DOMElement& e) { leseFixierung(e); }},
                {"globalevariablen",
                 [this](const DOMElement& e) { ergebnis.konstanten.merge(leseVariablen(e)); }},
                {"ausgabe",
                 [this](const DOMElement& e) {
                     ergebnis.ausgaben.push_back(
                         {pflichtattribut(e, "vorlageRef"), leseVariablen(e)});
                 }},
            });
    }

    void leseFixierung(const DOMElement& element) {
        Fixierung fixierung{pflichtattribut(element, "klassenname"), {}, leseVariablen(element)};
        std::vector<std::string> namen;
        print2::PrintUtil_splitStringX(attributeVon(element)["exportvariablen"], ",", namen);
        fixierung.exportvariablen.assign(namen.begin(), namen.end());
        ergebnis.fixierungen.push_back(std::move(fixierung));
    }

    void leseFormatvorlagen(const DOMElement& formatvorlagen) {
        besucheKinder(
            formatvorlagen,
            {
                {"vorlage",
                 [this](const DOMElement& e) { neueVorlage(e).vorlage = leseVorlage(e); }},
                {"bedingtevorlage",
                 [this](const DOMElement& e) {
                     Formatvorlage& vorlage = neueVorlage(e);
                     vorlage.bedingt = true;
                     vorlage.alternativen = leseAlternativen(e);
                 }},
            });
    }

    Formatvorlage& neueVorlage(const DOMElement& element) {
        const std::string id = pflichtattribut(element, "id");
        const auto [eintrag, neu] = ergebnis.vorlagen.try_emplace(id);
        if (!neu) {
            fehlerhaft("Die Formatvorlage " + id + " steht zweimal in der Druckvorlage");
        }
        return eintrag->second;
    }

    std::vector<Alternative> leseAlternativen(const DOMElement& bedingteVorlage) {
        std::vector<Alternative> alternativen;
        const auto leseAlternative = [this, &alternativen](const DOMElement& element) {
            Alternative alternative;
            int bedingungen = 0;
            int vorlagen = 0;
            besucheKinder(element, {
                                       {"bedingung",
                                        [&](const DOMElement& e) {
                                            alternative.parameter = attributeVon(e);
                                            alternative.bedingung = pflichtattribut(e, "auswerten");
                                            alternative.parameter.erase("auswerten");
                                            ++bedingungen;
                                        }},
                                       {"vorlage",
                                        [&](const DOMElement& e) {
                                            alternative.vorlage = leseVorlage(e);
                                            ++vorlagen;
                                        }},
                                   });
            if (bedingungen != 1 || vorlagen != 1) {
                fehlerhaft(
                    "Eine Alternative der Druckvorlage braucht genau eine bedingung und "
                    "eine vorlage");
            }
            alternativen.push_back(std::move(alternative));
        };
        besucheKinder(bedingteVorlage, {{"alternativen", [&](const DOMElement& e) {
                                             besucheKinder(e, {{"alternative", leseAlternative}});
                                         }}});
        return alternativen;
    }

    Vorlage leseVorlage(const DOMElement& element) {
        Vorlage vorlage;
        for (const DOMElement* kind : kinderVon(element)) {
            const std::string name = nameVon(*kind);
            const auto eintrag = registriert.find(name);
            if (eintrag == registriert.end()) {
                unbekannt("Unbekanntes Element " + name + " in der Druckvorlage");
            }
            const auto& [klassenname, klasse] = eintrag->second;
            if (!klasse) {
                nichtUnterstuetzt(klassenname, name);
            }
            if (!kinderVon(*kind).empty()) {
                fehlerhaft("Das Element " + name + " der Druckvorlage hat Kindelemente");
            }
            vorlage.elemente.push_back(leseElement(*klasse, name, attributeVon(*kind)));
        }
        return vorlage;
    }

    void pruefeAusgaben() const {
        for (const Ausgabe& ausgabe : ergebnis.ausgaben) {
            if (ergebnis.vorlagen.find(ausgabe.vorlageRef) == ergebnis.vorlagen.end()) {
                fehlerhaft("Die ausgegebene Formatvorlage " + ausgabe.vorlageRef +
                           " fehlt in der Druckvorlage");
            }
        }
    }

    const DOMElement& wurzel;
    std::map<std::string, std::pair<std::string, std::optional<Elementklasse>>> registriert;
    Seitenbeschreibung ergebnis;
};

}  // namespace

Seitenbeschreibung leseSeitenbeschreibung(const std::string& xml) {
    const XmlDokument dokument(xml);
    return Leser(dokument.getWurzel()).lies();
}

}  // namespace varo::host::druck
