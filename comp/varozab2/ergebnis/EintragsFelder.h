#pragma once

#include <array>
#include <string>

#include "varozab2/ergebnis/VorgangsErgebnis.h"

namespace varo::zab2::eintragsfelder {

/// The layout of the entries of a result document, shared by its writer and its reader.

/// One text field of an entry of type `Eintrag` and the element that holds it.
template <class Eintrag>
struct TextFeld {
    const char* element;
    std::string Eintrag::*feld;
};

/// What tells an error entry from a hint entry.
template <class Eintrag>
struct EintragsArt {
    const char* element;
    TextFeld<Eintrag> id;
    /// An error entry writes its ticket always, as "-" when empty; a hint only when not empty.
    bool ticketImmer;
};

inline constexpr EintragsArt<FehlerRegelpruefung> kFehler{
    "FehlerRegelpruefung", {"FachlicheFehlerId", &FehlerRegelpruefung::FachlicheFehlerId}, true};
inline constexpr EintragsArt<Hinweis> kHinweis{
    "Hinweis", {"FachlicheHinweisId", &Hinweis::FachlicheHinweisId}, false};

inline constexpr const char* kTicket = "Nutzdatenticket";
inline constexpr const char* kSemantischerIndex = "SemantischerIndex";
inline constexpr const char* kIndexName = "name";

/// The fields between the ticket and the semantic index, in document order.
inline constexpr std::array<TextFeld<ErgebnisEintrag>, 4> kVorIndex{{
    {"Feldidentifikator", &ErgebnisEintrag::Feldidentifikator},
    {"Mehrfachzeilenindex", &ErgebnisEintrag::Mehrfachzeilenindex},
    {"LfdNrVordruck", &ErgebnisEintrag::LfdNrVordruck},
    {"VordruckZeilennummer", &ErgebnisEintrag::VordruckZeilennummer},
}};

/// The fields after the semantic index, in document order; the id depends on the kind.
template <class Eintrag>
constexpr std::array<TextFeld<Eintrag>, 5> nachIndex(const EintragsArt<Eintrag>& art) {
    return {{
        {"Untersachbereich", &Eintrag::Untersachbereich},
        {"PrivateKennnummer", &Eintrag::PrivateKennnummer},
        {"RegelName", &Eintrag::RegelName},
        art.id,
        {"Text", &Eintrag::Text},
    }};
}

}  // namespace varo::zab2::eintragsfelder
