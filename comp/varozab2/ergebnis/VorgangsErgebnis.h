#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varo::zab2 {

/// The semantic index of an entry as (name, value) pairs, in order.
using SemantischeIndexPaare = std::vector<std::pair<std::string, std::string>>;

/// The fields that an error entry and a hint entry of a result document share; the two differ
/// only in the element name of `fachlicheId`. Plain values.
struct ErgebnisEintrag {
    ErgebnisEintrag() = default;
    /// The eleven texts, without semantic index pairs.
    ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                    std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                    std::string vordruckZeilennummer, std::string semantischerIndex,
                    std::string untersachbereich, std::string privateKennnummer,
                    std::string regelName, std::string fachlicheId, std::string text);
    /// Five texts, the semantic index pairs and five texts; the single-text index stays empty.
    ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                    std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                    std::string vordruckZeilennummer, SemantischeIndexPaare semantischeIndexPaare,
                    std::string untersachbereich, std::string privateKennnummer,
                    std::string regelName, std::string fachlicheId, std::string text);

    std::string Nutzdatenticket;
    std::string Feldidentifikator;
    std::string Mehrfachzeilenindex;
    std::string LfdNrVordruck;
    std::string VordruckZeilennummer;
    SemantischeIndexPaare semantischeIndexPaare;
    std::string SemantischerIndex;
    std::string Untersachbereich;
    std::string PrivateKennnummer;
    std::string RegelName;
    /// "FachlicheFehlerId" of an error, "FachlicheHinweisId" of a hint.
    std::string fachlicheId;
    std::string Text;
};

/// An error found by a rule check.
struct FehlerRegelpruefung : ErgebnisEintrag {
    using ErgebnisEintrag::ErgebnisEintrag;
};

/// A hint of a rule check.
struct Hinweis : ErgebnisEintrag {
    using ErgebnisEintrag::ErgebnisEintrag;
};

/// What a result document reports of one transaction. A new record is empty. A plain value.
struct VorgangsErgebnis {
    std::vector<FehlerRegelpruefung> fehler;
    std::vector<Hinweis> hinweise;
    std::string Telenummer;
    std::string Ordnungsbegriff;
    /// Neither written nor read by the result document.
    std::string weitererText;
};

}  // namespace varo::zab2
