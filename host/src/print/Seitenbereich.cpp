#include "print/Seitenbereich.h"

#include <charconv>

#include "print/Vorlagenfehler.h"

namespace varo::host::druck {

namespace {

bool liesSeite(const std::string& text, int& seite) {
    const char* ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, seite);
    return fehler == std::errc() && rest == ende && seite >= 1;
}

}  // namespace

Seitenbereich Seitenbereich::lies(const std::string& text) {
    if (text == "L") {
        return {Art::kLetzte, 0};
    }
    if (text == "leere") {
        return {Art::kLeere, 0};
    }
    int seite = 0;
    if (!text.empty() && text.back() == '-' && liesSeite(text.substr(0, text.size() - 1), seite)) {
        return {Art::kAb, seite};
    }
    if (liesSeite(text, seite)) {
        return {Art::kGenau, seite};
    }
    throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                         "Unbekannter Druckbereich \"" + text + "\" in der Druckvorlage");
}

bool Seitenbereich::enthaelt(int nummer, int anzahl, bool leer) const {
    switch (art) {
        case Art::kAb:
            return !leer && nummer >= seite;
        case Art::kGenau:
            return !leer && nummer == seite;
        case Art::kLetzte:
            return !leer && nummer == anzahl;
        case Art::kLeere:
            return leer;
    }
    return false;
}

}  // namespace varo::host::druck
