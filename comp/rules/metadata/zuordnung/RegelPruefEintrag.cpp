#include "rules/metadata/zuordnung/RegelPruefEintrag.h"

#include "rules/model/checks/Eingabepruefung.h"

namespace talvekrules_42_0 {

RegelPruefEintrag::RegelPruefEintrag()
    : konvertierung_(Konvertierungsart::NONE),
      gueltig_(false),
      transformationsFlag_(false),
      flag3_(false),
      nurBeiAenderung_(false) {}

RegelPruefEintrag::RegelPruefEintrag(const std::string& zielFelder, Konvertierung&& konvertierung,
                                     bool transformationsFlag, bool flag3,
                                     const IfCondition& bedingung, bool nurBeiAenderung)
    : konvertierung_(std::move(konvertierung)),
      gueltig_(true),
      transformationsFlag_(transformationsFlag),
      flag3_(flag3),
      bedingung_(bedingung),
      nurBeiAenderung_(nurBeiAenderung) {
    parseInterneIdentifierListe(zielFelder, zielFelder_);
}

ZielGruppe::ZielGruppe(const RegelPruefEintrag* eintraege, bool benutzerEntscheidet)
    : benutzerEntscheidet_(benutzerEntscheidet) {
    for (const RegelPruefEintrag* e = eintraege; e != nullptr && e->istGueltig(); ++e) {
        eintraege_.push_back(*e);
    }
}

}  // namespace talvekrules_42_0
