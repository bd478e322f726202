#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varo::zab2 {

/// The semantic index of an entry as (name, value) pairs, in order.
using SemantischeIndexPaare = std::vector<std::pair<std::string, std::string>>;

/// The first ten fields, which an error entry and a hint entry of a result document share. Plain
/// values.
struct ErgebnisEintrag {
    ErgebnisEintrag() = default;
    /// The pairs and the single-text index are both given; the entries fill one of them.
    ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                    std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                    std::string vordruckZeilennummer, SemantischeIndexPaare semantischeIndexPaare,
                    std::string semantischerIndex, std::string untersachbereich,
                    std::string privateKennnummer, std::string regelName);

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
};

/// An error found by a rule check.
struct FehlerRegelpruefung : ErgebnisEintrag {
    FehlerRegelpruefung() = default;
    /// The eleven texts, without semantic index pairs.
    FehlerRegelpruefung(std::string nutzdatenticket, std::string feldidentifikator,
                        std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                        std::string vordruckZeilennummer, std::string semantischerIndex,
                        std::string untersachbereich, std::string privateKennnummer,
                        std::string regelName, std::string fachlicheFehlerId, std::string text);
    /// Five texts, the semantic index pairs and five texts; the single-text index stays empty.
    FehlerRegelpruefung(std::string nutzdatenticket, std::string feldidentifikator,
                        std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                        std::string vordruckZeilennummer,
                        SemantischeIndexPaare semantischeIndexPaare, std::string untersachbereich,
                        std::string privateKennnummer, std::string regelName,
                        std::string fachlicheFehlerId, std::string text);

    std::string FachlicheFehlerId;
    std::string Text;
};

/// A hint of a rule check; built as FehlerRegelpruefung is.
struct Hinweis : ErgebnisEintrag {
    Hinweis() = default;
    Hinweis(std::string nutzdatenticket, std::string feldidentifikator,
            std::string mehrfachzeilenindex, std::string lfdNrVordruck,
            std::string vordruckZeilennummer, std::string semantischerIndex,
            std::string untersachbereich, std::string privateKennnummer, std::string regelName,
            std::string fachlicheHinweisId, std::string text);
    Hinweis(std::string nutzdatenticket, std::string feldidentifikator,
            std::string mehrfachzeilenindex, std::string lfdNrVordruck,
            std::string vordruckZeilennummer, SemantischeIndexPaare semantischeIndexPaare,
            std::string untersachbereich, std::string privateKennnummer, std::string regelName,
            std::string fachlicheHinweisId, std::string text);

    std::string FachlicheHinweisId;
    std::string Text;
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
