#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "musterverfahren/Musterverfahren.h"
#include "musterverfahren/Regeln.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"

// One run of the sample procedure as its example program shows it: a data set checked formally,
// the rules evaluated over what passed, and a report of both for the procedure's author.

namespace musterverfahren {

/// What one run found.
struct Lauf {
    /// The formal check's entries, in the order it reported them.
    std::vector<ErgebnisEintrag> formaleBefunde;
    /// Every verdict of every rule (Spendenregeln::pruefe).
    std::vector<Auswertung> auswertungen;
    /// The numbers of rule findings that went to the result sink as errors and as hints.
    unsigned fehler = 0;
    unsigned hinweise = 0;
    /// Rules the runtime did not evaluate, with the reason.
    std::vector<std::string> nichtAusgewertet;
};

/// The built-in data set: a club's report over three sub-areas, made so that every rule finds
/// something somewhere and passes elsewhere, and one value fails the formal check.
DatenImpl beispieldaten();

/// Checks `daten` formally against the sample's metadata and evaluates the rules over the
/// check's index. Throws what the metadata and the runtime throw for faulty procedure code.
Lauf pruefe(IDaten& daten);

/// Writes the report of a run: the formal findings, then every verdict with its rule, field and,
/// for a finding, its code and message.
void schreibeBericht(std::ostream& out, const Lauf& lauf);

}  // namespace musterverfahren
