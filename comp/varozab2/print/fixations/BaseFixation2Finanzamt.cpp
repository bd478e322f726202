// The tax-office name of BaseFixation2, from the header of this module's data blocks.

#include <string>

#include "print2/Druckparameter.h"
#include "varozab2/daten/ZABDaten.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/fixations/BaseFixation2.h"
#include "varozab2/print/fixations/BaseFixation2Intern.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2::businesslogic {

namespace v = variablen;
using intern::kFehler;
using zab2::hostLog;

void BaseFixation2::exportFinanzamtname(IPrintDaten* printDaten, SimplyTypedMap* exports) {
    if (printDaten == nullptr) {
        hostLog(kFehler, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast gives null both for a missing data block and for one of another type, so the one
    // test below covers the two cases.
    const auto* block = dynamic_cast<const zab2::ZABDaten*>(printDaten->getNutzdatenblock());
    if (block == nullptr) {
        hostLog(kFehler, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& nummer = block->getKopfwert(zab2::ZABDaten::Kopfwert::Empfaenger);
    const Druckparameter* druckparameter = printDaten->getDruckParameter();
    // lookupFinanzamt fills all five texts, but only the two names go into the export.
    std::string name1;
    std::string name2;
    std::string strasse;
    std::string plz;
    std::string ort;
    // The null test must stay before the lookup, which is called through the pointer. A result of
    // 0 counts as found; any other result, another identifier or missing print parameters lead to
    // the number below.
    if (block->getKopfwert(zab2::ZABDaten::Kopfwert::EmpfaengerId) == "F" &&
        druckparameter != nullptr &&
        druckparameter->lookupFinanzamt(nummer, name1, name2, strasse, plz, ort) == 0) {
        // "A" and "B" give "A B"; an empty second name adds no trailing blank.
        exports->setStringVariable(v::kFinanzamtname, name2.empty() ? name1 : name1 + " " + name2);
        return;
    }
    hostLog(kFehler,
            "Kann Namen fuer Finanzamt mit Nr=" + nummer + " nicht ermitteln - vermerke Nummer");
    exports->setStringVariable(v::kFinanzamtname, nummer);
}

}  // namespace varo::print2::businesslogic
