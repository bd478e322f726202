/*
 * Fills the entries of a result, errors and hints, by moving the caller's texts into the members.
 * Fields common to both kinds go through the `ErgebnisEintrag` constructor, while the id and the
 * text belong to the derived types. Each derived type has two constructors, one for a semantic
 * index given as a single text and one for an index given as pairs, and each leaves the other form
 * empty. Nothing is checked or replaced here, so an empty ticket stays empty in the entry.
 */
#include "varozab2/ergebnis/VorgangsErgebnis.h"

#include <utility>

namespace varo::zab2 {

// Takes both forms of the semantic index and stores them side by side without comparing them; the
// derived constructors see to it that one is filled at most. Nine of the ten parameters are
// strings, so two swapped arguments still compile and merely land in the wrong fields. Where a
// parameter has the same name as its member, as with `semantischeIndexPaare`, the name inside
// std::move means the parameter.
ErgebnisEintrag::ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                                 std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                                 std::string vordruckZeilennummer,
                                 SemantischeIndexPaare semantischeIndexPaare,
                                 std::string semantischerIndex, std::string untersachbereich,
                                 std::string privateKennnummer, std::string regelName)
    : Nutzdatenticket(std::move(nutzdatenticket)),
      Feldidentifikator(std::move(feldidentifikator)),
      Mehrfachzeilenindex(std::move(mehrfachzeilenindex)),
      LfdNrVordruck(std::move(lfdNrVordruck)),
      VordruckZeilennummer(std::move(vordruckZeilennummer)),
      semantischeIndexPaare(std::move(semantischeIndexPaare)),
      SemantischerIndex(std::move(semantischerIndex)),
      Untersachbereich(std::move(untersachbereich)),
      PrivateKennnummer(std::move(privateKennnummer)),
      RegelName(std::move(regelName)) {}

// Error entry with the semantic index as one text. The `{}` in the sixth place hands the base
// default-constructed pairs. The type of the sixth argument alone decides between this constructor
// and the next, since the other ten parameters are the same.
FehlerRegelpruefung::FehlerRegelpruefung(std::string nutzdatenticket, std::string feldidentifikator,
                                         std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                                         std::string vordruckZeilennummer,
                                         std::string semantischerIndex,
                                         std::string untersachbereich,
                                         std::string privateKennnummer, std::string regelName,
                                         std::string fachlicheFehlerId, std::string text)
    : ErgebnisEintrag(std::move(nutzdatenticket), std::move(feldidentifikator),
                      std::move(mehrfachzeilenindex), std::move(lfdNrVordruck),
                      std::move(vordruckZeilennummer), {}, std::move(semantischerIndex),
                      std::move(untersachbereich), std::move(privateKennnummer),
                      std::move(regelName)),
      FachlicheFehlerId(std::move(fachlicheFehlerId)),
      Text(std::move(text)) {}

// Error entry with the semantic index as pairs. Here the `{}` stands one place later, in the
// position of the single text, so `SemantischerIndex` stays empty. The two `{}` positions must not
// be mixed up, as each has to match the base parameter that is left out.
FehlerRegelpruefung::FehlerRegelpruefung(std::string nutzdatenticket, std::string feldidentifikator,
                                         std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                                         std::string vordruckZeilennummer,
                                         SemantischeIndexPaare semantischeIndexPaare,
                                         std::string untersachbereich,
                                         std::string privateKennnummer, std::string regelName,
                                         std::string fachlicheFehlerId, std::string text)
    : ErgebnisEintrag(std::move(nutzdatenticket), std::move(feldidentifikator),
                      std::move(mehrfachzeilenindex), std::move(lfdNrVordruck),
                      std::move(vordruckZeilennummer), std::move(semantischeIndexPaare), {},
                      std::move(untersachbereich), std::move(privateKennnummer),
                      std::move(regelName)),
      FachlicheFehlerId(std::move(fachlicheFehlerId)),
      Text(std::move(text)) {}

// Hint entry with the semantic index as one text, built like the error entry except that the id
// goes into `FachlicheHinweisId`. `eintragsfelder::kHinweis` names that member by pointer, and
// `nachIndex` needs a member `Text` in both entry types, so renaming either one here means
// changing the layout as well.
Hinweis::Hinweis(std::string nutzdatenticket, std::string feldidentifikator,
                 std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                 std::string vordruckZeilennummer, std::string semantischerIndex,
                 std::string untersachbereich, std::string privateKennnummer, std::string regelName,
                 std::string fachlicheHinweisId, std::string text)
    : ErgebnisEintrag(std::move(nutzdatenticket), std::move(feldidentifikator),
                      std::move(mehrfachzeilenindex), std::move(lfdNrVordruck),
                      std::move(vordruckZeilennummer), {}, std::move(semantischerIndex),
                      std::move(untersachbereich), std::move(privateKennnummer),
                      std::move(regelName)),
      FachlicheHinweisId(std::move(fachlicheHinweisId)),
      Text(std::move(text)) {}

// Hint entry with the semantic index as pairs; the single text stays empty. A field added to the
// base constructor has to be passed on here and in the three other derived constructors.
Hinweis::Hinweis(std::string nutzdatenticket, std::string feldidentifikator,
                 std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                 std::string vordruckZeilennummer, SemantischeIndexPaare semantischeIndexPaare,
                 std::string untersachbereich, std::string privateKennnummer, std::string regelName,
                 std::string fachlicheHinweisId, std::string text)
    : ErgebnisEintrag(std::move(nutzdatenticket), std::move(feldidentifikator),
                      std::move(mehrfachzeilenindex), std::move(lfdNrVordruck),
                      std::move(vordruckZeilennummer), std::move(semantischeIndexPaare), {},
                      std::move(untersachbereich), std::move(privateKennnummer),
                      std::move(regelName)),
      FachlicheHinweisId(std::move(fachlicheHinweisId)),
      Text(std::move(text)) {}

}  // namespace varo::zab2
