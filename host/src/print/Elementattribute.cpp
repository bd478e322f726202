#include "print/Elementattribute.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

#include "print/Vorlagenfehler.h"

namespace varo::host::druck {

namespace {

[[noreturn]] void falscherWert(const std::string& elementname, const std::string& attribut,
                               const std::string& wert) {
    throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                         "Ungueltiger Wert \"" + wert + "\" des Attributs " + attribut +
                             " am Element " + elementname + " der Druckvorlage");
}

double zahl(const std::string& wert, bool& gueltig) {
    double ergebnis = 0;
    const char* ende = wert.data() + wert.size();
    const auto [rest, fehler] = std::from_chars(wert.data(), ende, ergebnis);
    gueltig = !wert.empty() && fehler == std::errc() && rest == ende && std::isfinite(ergebnis);
    return ergebnis;
}

bool janein(const std::string& wert, bool& gueltig) {
    gueltig = wert == "ja" || wert == "nein";
    return wert == "ja";
}

/// SCHWARZ, or GRAU followed by the lightness in percent.
double farbe(const std::string& wert, bool& gueltig) {
    if (wert == "SCHWARZ") {
        gueltig = true;
        return 0;
    }
    const std::string praefix = "GRAU";
    int prozent = -1;
    const char* ende = wert.data() + wert.size();
    gueltig = wert.compare(0, praefix.size(), praefix) == 0 &&
              std::from_chars(wert.data() + praefix.size(), ende, prozent).ptr == ende &&
              wert.size() > praefix.size() && prozent >= 0 && prozent <= 100;
    return prozent / 100.0;
}

Ausrichtung ausrichtung(const std::string& wert, bool& gueltig) {
    static constexpr std::array<std::pair<const char*, Ausrichtung>, 3> kWerte{{
        {"links", Ausrichtung::kLinks},
        {"mitte", Ausrichtung::kMitte},
        {"rechts", Ausrichtung::kRechts},
    }};
    for (const auto& [name, art] : kWerte) {
        if (wert == name) {
            gueltig = true;
            return art;
        }
    }
    gueltig = false;
    return Ausrichtung::kLinks;
}

using Setzer = std::function<void(Element&, const std::string&, bool&)>;

Setzer laenge(double Element::*feld) {
    return [feld](Element& e, const std::string& w, bool& ok) { e.*feld = zahl(w, ok); };
}
Setzer schalter(bool Element::*feld) {
    return [feld](Element& e, const std::string& w, bool& ok) { e.*feld = janein(w, ok); };
}

/// The attributes of the drawing elements. The running-data area has its own, below.
const std::map<std::string, Setzer>& zeichenattribute() {
    static const std::map<std::string, Setzer> kTabelle{
        {"xpos", laenge(&Element::x)},
        {"ypos", laenge(&Element::y)},
        {"breite", laenge(&Element::breite)},
        {"hoehe", laenge(&Element::hoehe)},
        {"fontgroesse", laenge(&Element::fontgroesse)},
        {"rand", laenge(&Element::rand)},
        {"winkel", laenge(&Element::winkel)},
        {"fett", schalter(&Element::fett)},
        {"unterstrichen", schalter(&Element::unterstrichen)},
        {"textumbruch", schalter(&Element::textumbruch)},
        {"rahmen", schalter(&Element::rahmen)},
        {"istStatischeAusgabe", schalter(&Element::statisch)},
        {"ersetzeSeitenzahlen", schalter(&Element::ersetzeSeitenzahlen)},
        {"ignoriereKeinInhalt", schalter(&Element::ignoriereKeinInhalt)},
        // Every position is measured from the sheet's corner, so absolute printing is the rule.
        {"druckAbsolut", [](Element&, const std::string& w, bool& ok) { janein(w, ok); }},
        {"farbe", [](Element& e, const std::string& w, bool& ok) { e.farbe = farbe(w, ok); }},
        {"ausrichtung",
         [](Element& e, const std::string& w, bool& ok) { e.ausrichtung = ausrichtung(w, ok); }},
        {"inhalt",
         [](Element& e, const std::string& w, bool& ok) {
             e.inhalt = w;
             ok = true;
         }},
        {"druckbereich",
         [](Element& e, const std::string& w, bool& ok) {
             e.druckbereich = Seitenbereich::lies(w);
             ok = true;
         }},
    };
    return kTabelle;
}

/// The margins of the running-data area. This engine prints no running data, so they are
/// checked but change nothing on the page.
const std::map<std::string, Setzer>& bereichsattribute() {
    static const auto kMass = [](Element&, const std::string& w, bool& ok) {
        ok = zahl(w, ok) >= 0 && ok;
    };
    static const std::map<std::string, Setzer> kTabelle{
        {"oben", kMass},   {"unten", kMass},         {"links", kMass},
        {"rechts", kMass}, {"duplexversatz", kMass},
    };
    return kTabelle;
}

[[noreturn]] void unbekanntesAttribut(const std::string& name, const std::string& elementname) {
    throw Vorlagenfehler(Druckfehler::kUnbekannt, "Unbekanntes Attribut " + name + " am Element " +
                                                      elementname + " der Druckvorlage");
}

}  // namespace

Element leseElement(Elementklasse klasse, const std::string& elementname,
                    const std::map<std::string, std::string>& attribute) {
    const auto& tabelle =
        klasse == Elementklasse::kLaufdatenbereich ? bereichsattribute() : zeichenattribute();
    Element element;
    element.klasse = klasse;
    for (const auto& [name, wert] : attribute) {
        const auto setzer = tabelle.find(name);
        if (setzer == tabelle.end()) {
            unbekanntesAttribut(name, elementname);
        }
        bool gueltig = false;
        setzer->second(element, wert, gueltig);
        if (!gueltig) {
            falscherWert(elementname, name, wert);
        }
    }
    if (element.fontgroesse <= 0 || element.breite < 0 || element.hoehe < 0 || element.rand < 0) {
        throw Vorlagenfehler(
            Druckfehler::kVorlageFehlerhaft,
            "Groessen des Elements " + elementname + " der Druckvorlage muessen positiv sein");
    }
    return element;
}

}  // namespace varo::host::druck
