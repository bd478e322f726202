#include "print/Variablen.h"

#include <algorithm>

#include "print/Vorlagenfehler.h"

namespace varo::host::druck {

namespace {

constexpr const char* kSeitennummer = "haru.seitennummer";
constexpr const char* kSeitengesamt = "haru.seitengesamt";
/// No page holds more; a longer expansion is a template that multiplies itself.
constexpr std::size_t kGroessterText = std::size_t{1} << 20;
/// Far deeper than any page description nests its texts, and far from the stack's end.
constexpr std::size_t kTiefsteVerschachtelung = 100;

[[noreturn]] void zirkel(const std::vector<std::string>& pfad, const std::string& name) {
    std::string kette;
    for (const std::string& glied : pfad) {
        kette += glied + " -> ";
    }
    throw Vorlagenfehler(
        Druckfehler::kZirkelbezug,
        "Die Variablen der Druckvorlage beziehen sich im Kreis aufeinander: " + kette + name);
}

const std::string* vorlagenwert(const Variablenliste* liste, const std::string& name) {
    if (liste == nullptr) {
        return nullptr;
    }
    const auto eintrag = liste->find(name);
    return eintrag == liste->end() ? nullptr : &eintrag->second;
}

}  // namespace

void Drucktext::fuegeTextAn(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!teile.empty() && !teile.back().seitenvariable) {
        teile.back().text += text;
    } else {
        teile.push_back({text, false});
    }
}

void Drucktext::fuegeSeitenvariableAn(const std::string& name) {
    teile.push_back({name, true});
}

void Drucktext::fuegeAn(const Drucktext& anderer) {
    for (const Teil& teil : anderer.teile) {
        if (teil.seitenvariable) {
            fuegeSeitenvariableAn(teil.text);
        } else {
            fuegeTextAn(teil.text);
        }
    }
}

std::size_t Drucktext::laenge() const {
    std::size_t summe = 0;
    for (const Teil& teil : teile) {
        summe += teil.text.size();
    }
    return summe;
}

bool Drucktext::istLeer() const {
    return std::all_of(teile.begin(), teile.end(), [](const Teil& teil) {
        return !teil.seitenvariable && teil.text.find_first_not_of(' ') == std::string::npos;
    });
}

std::string Drucktext::fuerSeite(int seite, int anzahl, bool ersetzeSeitenzahlen) const {
    std::string ergebnis;
    for (const Teil& teil : teile) {
        if (!teil.seitenvariable) {
            ergebnis += teil.text;
        } else if (ersetzeSeitenzahlen && teil.text == kSeitennummer) {
            ergebnis += std::to_string(seite);
        } else if (ersetzeSeitenzahlen && teil.text == kSeitengesamt) {
            ergebnis += std::to_string(anzahl);
        } else {
            ergebnis += "${" + teil.text + "}";
        }
    }
    return ergebnis;
}

Variablen::Variablen(const print2::SimplyTypedMap& exports,
                     const print2::FormatStateVariables& globale, const Variablenliste& konstanten)
    : exports(exports), globale(globale), konstanten(konstanten) {}

std::optional<Drucktext> Variablen::wert(const std::string& name) const {
    std::vector<std::string> pfad;
    return wert(name, pfad);
}

Drucktext Variablen::ersetze(const std::string& text) const {
    std::vector<std::string> pfad;
    return ersetze(text, pfad);
}

void Variablen::pruefeKonstanten(const Variablenliste& konstanten) {
    const print2::SimplyTypedMap keineExports;
    const print2::FormatStateVariables keineGlobalen;
    const Variablen nurKonstanten(keineExports, keineGlobalen, konstanten);
    for (const auto& eintrag : konstanten) {
        nurKonstanten.wert(eintrag.first);
    }
}

std::optional<Drucktext> Variablen::wert(const std::string& name,
                                         std::vector<std::string>& pfad) const {
    const std::string* vorlagentext = vorlagenwert(ausgabe, name);
    if (vorlagentext == nullptr) {
        std::string berechnet;
        if (exports.getStringVariable(name, berechnet) ||
            globale.getStringVariable(name, berechnet)) {
            Drucktext text;
            text.fuegeTextAn(berechnet);
            return text;
        }
        vorlagentext = vorlagenwert(&konstanten, name);
    }
    if (vorlagentext == nullptr) {
        return std::nullopt;
    }
    if (std::find(pfad.begin(), pfad.end(), name) != pfad.end()) {
        zirkel(pfad, name);
    }
    if (pfad.size() >= kTiefsteVerschachtelung) {
        throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                             "Die Variablen der Druckvorlage sind zu tief verschachtelt: " + name);
    }
    pfad.push_back(name);
    Drucktext text = ersetze(*vorlagentext, pfad);
    pfad.pop_back();
    return text;
}

Drucktext Variablen::ersetze(const std::string& text, std::vector<std::string>& pfad) const {
    Drucktext ergebnis;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t anfang = text.find("${", pos);
        const std::size_t ende = anfang == std::string::npos ? anfang : text.find('}', anfang + 2);
        if (ende == std::string::npos) {
            ergebnis.fuegeTextAn(text.substr(pos));
            break;
        }
        const bool maskiert = anfang > pos && text[anfang - 1] == '\\';
        ergebnis.fuegeTextAn(text.substr(pos, anfang - pos - (maskiert ? 1 : 0)));
        const std::string name = text.substr(anfang + 2, ende - anfang - 2);
        if (maskiert) {
            ergebnis.fuegeSeitenvariableAn(name);
        } else if (const auto eingesetzt = wert(name, pfad)) {
            ergebnis.fuegeAn(*eingesetzt);
        }
        pos = ende + 1;
        if (ergebnis.laenge() > kGroessterText) {
            throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                                 "Die Variablen der Druckvorlage ergeben einen zu langen Text");
        }
    }
    return ergebnis;
}

}  // namespace varo::host::druck
