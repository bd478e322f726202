/*
 * Prepares the print variables for this procedure's protocol in two layers. It first names the
 * plugin in the global variables and checks that the case data has the expected type, then runs
 * the general preparation and finally writes its own values into the exports. That order matters:
 * the fixed values come last so that they replace what the general step set. A missing data
 * service ends the work quietly, whereas missing variables or unsuitable data raise a
 * PrintException.
 */
#include "plugins/checkTalvekQDM/QDMVorbereitung.h"

#include <array>
#include <utility>

#include "plugin2/ISteuerfall.h"
#include "plugins/checkTalvekQDM/Verfahren.h"
#include "print2/BaseIntrusivePtr.h"
#include "print2/DataSetService.h"
#include "print2/IPrintDaten.h"
#include "print2/PrintException.h"
#include "varozab2/daten/ZABDaten.h"
#include "varozab2/print/fixations/BaseFixation2.h"
#include "varozab2/print/fixations/DruckVariablen.h"
#include "varozab2/print/fixations/TraceScope.h"

namespace varo::talvekqdm {

namespace v = print2::variablen;
using print2::BaseIntrusivePtr;
using print2::PrintException;

namespace {

// Passed to each PrintException as the place of origin.
constexpr const char* kQuelldatei = "comp/plugins/checkTalvekQDM/QDMVorbereitung";

struct Festwert {
    const char* name;
    const char* wert;
};

/// What the procedure leaves empty on its protocol, in the order of export. The footer replaces
/// one that the case may bring; the first sender's name is a single blank.
constexpr std::array<Festwert, 8> kFestwerte{{
    {v::kVeranlagungszeitraum, ""},
    {v::kSteuernamen, ""},
    {v::kFinanzamtname, ""},
    {v::kFusstext, ""},
    {"export.absender.1.ueberschrift", ""},
    {"export.absender.1.name", " "},
    {"export.absender.1.strasseMitHausNr", ""},
    {"export.absender.1.plzort", ""},
}};

}  // namespace

QDMVorbereitung::QDMVorbereitung() = default;

QDMVorbereitung::~QDMVorbereitung() = default;

void QDMVorbereitung::evaluate(print2::FormatState* state, std::list<std::string> liste,
                               print2::SimplyTypedMap* parameter, print2::SimplyTypedMap* exports) {
    const zab2::TraceScope trace(0, "varo::talvekqdm::QDMVorbereitung::evaluate");
    BaseIntrusivePtr<print2::DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    BaseIntrusivePtr<print2::FormatStateVariables> global;
    if (!getVariables(state, print2::FormatState::scope_global, global)) {
        throw PrintException("Keine globalen Variablen gefunden - QDMVorbereitung wird abgebrochen",
                             kQuelldatei, 47);
    }
    // Written before the case data is checked, so plugin name and version are set even when one of
    // the later checks throws.
    global->setStringVariable(v::kPluginName, kVerfahren);
    global->setStringVariable(v::kPluginVersion, kProduktVersion);

    print2::IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden - QDMVorbereitung wird abgebrochen",
                             kQuelldatei, 56);
    }
    // dynamic_cast yields null for a block of another type and for a null pointer alike, so a
    // missing block also ends in this exception.
    if (dynamic_cast<const zab2::ZABDaten*>(printDaten->getNutzdatenblock()) == nullptr) {
        throw PrintException("Steuerfalldaten liegen in einem unerwarteten Format vor", kQuelldatei,
                             62);
    }

    print2::businesslogic::BaseFixation2 allgemein;
    // The list arrived by value and is not needed again, so it is moved; parameter and exports are
    // passed through unchanged.
    allgemein.evaluate(state, std::move(liste), parameter, exports);

    // The exports are written through the pointer from here on, so the caller must supply them.
    exports->setStringVariable(v::kUnterfallart, "QDM");
    // The general preparation has refused print data without a case object.
    exports->setStringVariable(v::kDatenart, printDaten->getSteuerfall()->getDatenart());
    // An empty value is still written, which clears whatever an earlier step stored under the same
    // name.
    for (const Festwert& festwert : kFestwerte) {
        exports->setStringVariable(festwert.name, festwert.wert);
    }
}

// Nothing to release: evaluate works with locals and keeps nothing in the object.
void QDMVorbereitung::finalize() {}

}  // namespace varo::talvekqdm
