#pragma once

#include <array>
#include <string>

#include "varozab2/ergebnis/VorgangsErgebnis.h"

namespace varo::zab2::eintragsfelder {

/// The layout of the entries of a result document, shared by its writer and its reader.

/// What tells an error entry from a hint entry.
struct EintragsArt {
    const char* element;
    const char* idElement;
    /// An error entry writes its ticket always, as "-" when empty; a hint only when not empty.
    bool ticketImmer;
};

inline constexpr EintragsArt kFehler{"FehlerRegelpruefung", "FachlicheFehlerId", true};
inline constexpr EintragsArt kHinweis{"Hinweis", "FachlicheHinweisId", false};

/// One text field of an entry and the element that holds it.
struct TextFeld {
    const char* element;
    std::string ErgebnisEintrag::*feld;
};

inline constexpr const char* kTicket = "Nutzdatenticket";
inline constexpr const char* kSemantischerIndex = "SemantischerIndex";
inline constexpr const char* kIndexName = "name";

/// The fields between the ticket and the semantic index, in document order.
inline constexpr std::array<TextFeld, 4> kVorIndex{{
    {"Feldidentifikator", &ErgebnisEintrag::Feldidentifikator},
    {"Mehrfachzeilenindex", &ErgebnisEintrag::Mehrfachzeilenindex},
    {"LfdNrVordruck", &ErgebnisEintrag::LfdNrVordruck},
    {"VordruckZeilennummer", &ErgebnisEintrag::VordruckZeilennummer},
}};

/// The fields after the semantic index, in document order; the id's element depends on the kind.
inline constexpr std::array<TextFeld, 5> nachIndex(const EintragsArt& art) {
    return {{
        {"Untersachbereich", &ErgebnisEintrag::Untersachbereich},
        {"PrivateKennnummer", &ErgebnisEintrag::PrivateKennnummer},
        {"RegelName", &ErgebnisEintrag::RegelName},
        {art.idElement, &ErgebnisEintrag::fachlicheId},
        {"Text", &ErgebnisEintrag::Text},
    }};
}

}  // namespace varo::zab2::eintragsfelder
