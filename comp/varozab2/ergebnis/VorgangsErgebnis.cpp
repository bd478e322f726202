#include "varozab2/ergebnis/VorgangsErgebnis.h"

#include <utility>

namespace varo::zab2 {

ErgebnisEintrag::ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                                 std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                                 std::string vordruckZeilennummer, std::string semantischerIndex,
                                 std::string untersachbereich, std::string privateKennnummer,
                                 std::string regelName, std::string fachlicheId, std::string text)
    : Nutzdatenticket(std::move(nutzdatenticket)),
      Feldidentifikator(std::move(feldidentifikator)),
      Mehrfachzeilenindex(std::move(mehrfachzeilenindex)),
      LfdNrVordruck(std::move(lfdNrVordruck)),
      VordruckZeilennummer(std::move(vordruckZeilennummer)),
      SemantischerIndex(std::move(semantischerIndex)),
      Untersachbereich(std::move(untersachbereich)),
      PrivateKennnummer(std::move(privateKennnummer)),
      RegelName(std::move(regelName)),
      fachlicheId(std::move(fachlicheId)),
      Text(std::move(text)) {}

ErgebnisEintrag::ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                                 std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                                 std::string vordruckZeilennummer,
                                 SemantischeIndexPaare semantischeIndexPaare,
                                 std::string untersachbereich, std::string privateKennnummer,
                                 std::string regelName, std::string fachlicheId, std::string text)
    : ErgebnisEintrag(std::move(nutzdatenticket), std::move(feldidentifikator),
                      std::move(mehrfachzeilenindex), std::move(lfdNrVordruck),
                      std::move(vordruckZeilennummer), std::string(), std::move(untersachbereich),
                      std::move(privateKennnummer), std::move(regelName), std::move(fachlicheId),
                      std::move(text)) {
    this->semantischeIndexPaare = std::move(semantischeIndexPaare);
}

}  // namespace varo::zab2
