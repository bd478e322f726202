/*
 * Fills the variables of a printout from the Steuerfall, the parameters and the global print
 * variables. evaluate first makes sure that the service, the print data and the global scope
 * exist, and then runs the export methods in turn. Results go to two places: the exports of the
 * current call and the global scope. In the global scope the signed state and the operating mode
 * are settled once, and later calls leave them alone. Settling the operating mode also calls the
 * client or server hook, both of which are empty here.
 */
#include "varozab2/print/fixations/BaseFixation2.h"

#include <array>

#include <boost/lexical_cast.hpp>

#include "print2/PrintContext.h"
#include "print2/PrintException.h"
#include "util/text/StringConversion.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/fixations/BaseFixation2Intern.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2::businesslogic {

namespace v = variablen;
using intern::kDetail;
using intern::kFehler;
using intern::kQuelldatei;
using intern::kWarnung;
using intern::steuerfallVon;
using zab2::hostLog;

namespace {

// The exported name and hint of one print mode. The position in kDruckmodi is the mode's code, so
// reordering the entries would change the meaning of the codes.
struct Druckmodusangabe {
    const char* name;
    const char* hinweis;
    /// The mode is a fault worth an error line.
    bool protokollieren;
};

/// The print modes by code; `kUngueltig` stands for every code outside the table.
constexpr std::array<Druckmodusangabe, 4> kDruckmodi{{
    {"UNKNOWN", "Unbekannter Druckmodus", true},
    {"PREVIEW", "*** Entwurf ***", false},
    {"LIVE", " ", false},
    {"DEBUG", "*** Debugversion ***", false},
}};
constexpr Druckmodusangabe kUngueltig{"UNGUELTIG", "Ungueltiger Druckmodus", true};

/// The decimal value of an optional sign and digits; 0 for any other text.
int ganzzahlOderNull(const std::string& text) {
    int wert = 0;
    // The try form reports failure instead of throwing. A number too large for int, such as
    // "3000000000", also fails and gives 0.
    return boost::conversion::try_lexical_convert(text, wert) ? wert : 0;
}

/// A marker of a real case: none, or one of the two zero forms.
bool istTestmerker(const std::string& testmerker) {
    // Compares the exact texts and not a number, so "00" counts as a test marker.
    return !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
}

}  // namespace

BaseFixation2::BaseFixation2() {
    // The table starts at 0 and the map at 1, so the first name gets key 1.
    for (std::size_t monat = 0; monat < v::kMonatsnamen.size(); ++monat) {
        monatsnamen.emplace(static_cast<int>(monat) + 1, v::kMonatsnamen[monat]);
    }
}

BaseFixation2::~BaseFixation2() = default;

// The three checks at the start throw before anything is exported, so a missing service, missing
// print data or a missing global scope leaves no partial set of variables.
void BaseFixation2::evaluate(FormatState* state, std::list<std::string> /*liste*/,
                             SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen",
                             kQuelldatei, 97);
    }
    IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine VAROData Anbindung? Klasse nicht "
            "funktionsfaehig - BaseFixation wird abgebrochen",
            kQuelldatei, 102);
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::scope_global, global)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen",
                             kQuelldatei, 109);
    }
    const plugin2::iface::ISteuerfall& steuerfall = steuerfallVon(printDaten);

    exportSigniert(global, printDaten);
    exportTestfall(service, exports);
    exportOperatingMode(state, global);
    exportProgrammversion(printDaten, global, parameter, exports);
    exportHashcode(steuerfall.getHashcode(), exports);
    exportUebermittlungszeitpunkt(printDaten, exports);
    exportFeldvariablen(state, parameter, exports, "feldvariablen.feldids", false);
    exportFeldvariablen(state, parameter, exports, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exports, v::kDebugVariable);
    exportDruckmodus(v::druckmodus(*global), exports);
    exports->setStringVariable(v::kIstErsteSeiteDruck, steuerfall.istErsteSeiteDruck() ? "1" : "0");
    // Set to an empty text, so that the variable is defined for whoever reads it.
    exports->setStringVariable(v::kCopyright, std::string());
}

void BaseFixation2::finalize() {}

// Called by exportOperatingMode for client mode, including the case where no mode is given.
// kBetriebsmodusExport is already set at that point.
void BaseFixation2::onClientBetrieb(BaseIntrusivePtr<FormatStateVariables>& /*global*/) {}

// Called by exportOperatingMode for mode 1, after kBetriebsmodusExport has been set.
void BaseFixation2::onServerBetrieb(BaseIntrusivePtr<FormatStateVariables>& /*global*/) {}

// Throws on null instead of returning false, since missing data would otherwise look like an
// unsigned Steuerfall.
bool BaseFixation2::isSigniert(IPrintDaten* printDaten) {
    if (printDaten == nullptr) {
        hostLog(kFehler, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", kQuelldatei, 663);
    }
    const plugin2::iface::ISteuerfall& steuerfall = steuerfallVon(printDaten);
    hostLog(kDetail, "Steuerfall Versandart: " + steuerfall.getVersandart());
    return steuerfall.istSigniert();
}

void BaseFixation2::exportSigniert(BaseIntrusivePtr<FormatStateVariables>& global,
                                   IPrintDaten* printDaten) {
    // The class's own rule, not an override: a subclass cannot change what counts as signed.
    const bool signiert = BaseFixation2::isSigniert(printDaten);
    // The first call in a global scope decides: a value already there is logged and kept, even if
    // this Steuerfall would give another. The signed state is determined before this check, so
    // null print data throws in either case.
    if (global->hasVariable(v::kIstSigniert)) {
        hostLog(kDetail,
                "Ausdruck gilt bereits als signiert: " + v::textVariable(*global, v::kIstSigniert));
        return;
    }
    hostLog(kDetail, "Steuerfall Versandart: " + steuerfallVon(printDaten).getVersandart());
    global->setStringVariable(v::kIstSigniert, signiert ? v::kJa : v::kNein);
    hostLog(kDetail, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the by-value service
void BaseFixation2::exportTestfall(BaseIntrusivePtr<DataSetServiceVARODataImpl> service,
                                   SimplyTypedMap* exports) {
    // Unlike evaluate, this method does not throw when the service or its print data is missing:
    // it logs an error and leaves both test variables unset.
    IPrintDaten* printDaten = service ? service->getPrintDaten() : nullptr;
    if (printDaten == nullptr) {
        hostLog(kFehler, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const plugin2::iface::ISteuerfall& steuerfall = steuerfallVon(printDaten);
    const std::string& testmerker = steuerfall.getTestmerker();
    exports->setStringVariable(v::kTestmerker, testmerker);
    hostLog(kDetail, "Testmerker: " + testmerker);
    hostLog(kDetail, "Hersteller: " + steuerfall.getHersteller());
    // The raw marker is exported above as it is, while this flag treats an empty marker and the
    // two zero forms alike.
    const bool testfall = istTestmerker(testmerker);
    hostLog(kDetail, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports->setStringVariable(v::kIstTestfall, testfall ? v::kJa : v::kNein);
}

void BaseFixation2::exportOperatingMode(FormatState* state,
                                        BaseIntrusivePtr<FormatStateVariables>& global) {
    // Fetched as a precondition and not used further down: without the service the method throws
    // before it reads or sets a variable.
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException(
            "DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", kQuelldatei,
            164);
    }
    // Once the mode is in the global scope, later calls end here, so the hooks do not run a second
    // time for it.
    if (global->hasVariable(v::kBetriebsmodusExport)) {
        return;
    }
    std::string angabe;
    // A missing variable and an unreadable one are treated differently: missing means client mode
    // with a warning, while a text that is no number becomes 0 and so an unknown mode.
    if (!global->getStringVariable(v::kBetriebsmodus, angabe)) {
        hostLog(kWarnung, std::string("Betriebsmodus per Variable ") + v::kBetriebsmodus +
                              " NICHT angegeben - Annahme: Client - Betrieb");
        global->setStringVariable(v::kBetriebsmodusExport, v::kClient);
        onClientBetrieb(global);
        return;
    }
    const int modus = ganzzahlOderNull(angabe);
    // "1" gives server and "2" client; "7" or "abc" gives the unknown text, an error line and no
    // hook call.
    const std::string& text = modus == 1 ? v::kServer : modus == 2 ? v::kClient : v::kUnbekannt;
    global->setStringVariable(v::kBetriebsmodusExport, text);
    if (modus == 1) {
        onServerBetrieb(global);
    } else if (modus == 2) {
        onClientBetrieb(global);
    } else {
        hostLog(kFehler, "Unbekannter Betriebsmodus von varoprint: " + util::toString(modus));
    }
    hostLog(kDetail, "VAROPrint Betriebsmodus: " + text);
}

void BaseFixation2::exportDruckmodus(int modus, SimplyTypedMap* exports) {
    // Guards the array access: codes 0 to 3 are inside the table, while -1 or 4 falls back to
    // kUngueltig.
    const bool bekannt = modus >= 0 && static_cast<std::size_t>(modus) < kDruckmodi.size();
    const Druckmodusangabe& angabe =
        bekannt ? kDruckmodi[static_cast<std::size_t>(modus)] : kUngueltig;
    exports->setStringVariable(v::kDruckmodus, angabe.name);
    // True for code 0 and for codes outside the table. The run goes on regardless, and the hint is
    // exported below in these cases too, so the fault can show on the printout.
    if (angabe.protokollieren) {
        hostLog(kFehler, angabe.hinweis);
    }
    exports->setStringVariable(v::kDruckmodusHinweis, angabe.hinweis);
}

}  // namespace varo::print2::businesslogic
