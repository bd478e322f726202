#pragma once

#include <list>
#include <map>
#include <string>

#include "print2/BaseIntrusivePtr.h"
#include "print2/DataSetService.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/FormatState.h"
#include "print2/FormatVariablen.h"
#include "print2/IPrintDaten.h"
#include "varozab2/print/fixations/Absenderfelder.h"
#include "varozab2/print/fixations/Steuernummernformatierer.h"

namespace varo::plugin2::iface {
class ISteuerfall;
}

namespace varo::print2::businesslogic {

/// The general print-variable preparation of a transmission protocol: computes the standard
/// print variables from the host's case object and the print state and writes them into the
/// print state's global variables and the exports. A procedure's preparation class either
/// creates one and calls `evaluate`, or derives from it and adds the procedure's own exports
/// with the further operations. Every operation works only on what it is given, so one object
/// serves any number of prints; one thread at a time.
///
/// Log lines go to the host log (1 detail, 3 warning, 4 error) and are dropped when the host
/// has none. Failures are `PrintException`s naming this source file and a fixed line.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    BaseFixation2();
    ~BaseFixation2() override;

    /// Exports signature, test case, operating mode, program version, hash code, transmission
    /// time, the field and debug variables, the print mode, the first-page flag and the empty
    /// copyright. `state` must offer the data-set service with print data and the global
    /// variables; otherwise throws `PrintException`. The list is not read.
    void evaluate(FormatState* state, std::list<std::string> liste, SimplyTypedMap* parameter,
                  SimplyTypedMap* exports) override;
    void finalize() override;

    /// Exports `variablenname` = the parameter "prefix.steuernummer" + the formatted number and
    /// answers true; false, with a log line and no export, when the formatter refuses it.
    virtual bool exportSteuernummer(Steuernummernformatierer& formatierer,
                                    const std::string& steuernummer, SimplyTypedMap* parameter,
                                    SimplyTypedMap* exports, const std::string& variablenname);
    /// Fills sender block `nummer` from field-name records that share `idPraefix`. `namensart`
    /// chooses the name fields: 0 name1, name4 and name5; 1 and 3 name5; 2 name2. The first of
    /// `form1`, `form2` whose postcode field exists gives the address, else `form3` when its
    /// post-office box exists. Without a name only the heading is written.
    virtual void exportAbsenderAusDaten(FormatState* state, SimplyTypedMap* parameter,
                                        SimplyTypedMap* exports, int nummer,
                                        std::string ueberschrift, int namensart,
                                        std::string idPraefix, AbsenderNamensfelder namen,
                                        AbsenderAnschriftfelder form1,
                                        AbsenderAnschriftfelder form2,
                                        AbsenderAnschriftfelder form3);
    /// Fills sender block `nummer` from the fields named one by one (every text but the heading
    /// is a field name). False, writing nothing, when neither `name1` nor `name3` exists.
    virtual bool exportAbsender(
        FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* exports, int nummer,
        const std::string& ueberschrift, const std::string& name1, const std::string& name2,
        const std::string& name3, const std::string& strasse, const std::string& hausnummer,
        const std::string& hausnummerZusatz, const std::string& plz, const std::string& ort,
        const std::string& zusatz, const std::string& plz2, const std::string& postfach,
        const std::string& postfachPlz, const std::string& ort2, const std::string& plz3,
        const std::string& telefon, const std::string& email);
    /// Exports `variablenname` = the name of the period code `zeitraum` (a month 1-12, 19 the
    /// year, 41-44 a quarter; the empty text the year), a blank and `suffix`. An unlisted code
    /// is logged and gives an empty name; a text that is no integer throws
    /// boost::bad_lexical_cast and exports nothing.
    virtual void exportZeitraum(SimplyTypedMap* exports, const std::string& variablenname,
                                const std::string& suffix, const std::string& zeitraum);
    /// Whether the case counts as signed; logs its dispatch kind. Throws `PrintException` for
    /// null print data.
    virtual bool isSigniert(IPrintDaten* printDaten);
    /// Exports the description of the document type from the parameters named: with `geteilt`
    /// as numbered sentences for the split document types, else whole with its signature line.
    /// `variante` chooses the first or the second name of each pair.
    virtual void exportDokumenttyp(bool geteilt, bool variante, const std::string& geteiltName1,
                                   const std::string& geteiltName2, const std::string& einfachName1,
                                   const std::string& einfachName2, const std::string& zeileName,
                                   SimplyTypedMap* parameter, SimplyTypedMap* exports);
    /// Exports "export.steuernamen" ("surname first name und surname first name") from the
    /// fields that the parameters "feldid.stpfl1.nachname" and so on name.
    virtual void exportSteuernamen(BaseIntrusivePtr<DataSetServiceVARODataImpl> service,
                                   SimplyTypedMap* parameter, SimplyTypedMap* exports);
    /// Records "server", "client" or "unbekannt" as the global "export.varoprint.betriebsmodus"
    /// from "varo.betriebsmodus" (1 server, 2 client) unless a mode is recorded already, and
    /// runs the matching hook. Throws `PrintException` without a data-set service.
    virtual void exportOperatingMode(FormatState* state,
                                     BaseIntrusivePtr<FormatStateVariables>& global);
    /// Exports the case's footer when it has one, and "export.meta.programmversion" from the
    /// engine's and the plug-in's version variables. The parameters are not read.
    virtual void exportProgrammversion(IPrintDaten* printDaten,
                                       BaseIntrusivePtr<FormatStateVariables>& global,
                                       SimplyTypedMap* parameter, SimplyTypedMap* exports);
    /// Hooks for the operating mode found; empty here.
    virtual void onClientBetrieb(BaseIntrusivePtr<FormatStateVariables>& global);
    virtual void onServerBetrieb(BaseIntrusivePtr<FormatStateVariables>& global);
    /// "35, 4, 6, 0" gives "35.4.6": the last part dropped, commas as points, no blanks.
    virtual std::string formatVersion(const std::string& version);
    /// The name without a leading "check".
    virtual std::string stripCheckPrefix(const std::string& name);
    /// Exports "export.hashcode" unless the hash code is empty.
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    /// Exports the transmission date ("%d.%m.%Y") and time ("%H:%M:%S") of the case. A time
    /// that is missing or no real point in time exports neither.
    virtual void exportUebermittlungszeitpunkt(IPrintDaten* printDaten, SimplyTypedMap* exports);
    /// In the print mode DEBUG only: exports the fields `eigenschaft`.1, .2, ... (up to the first
    /// gap), each under the name its data item's property `eigenschaft` gives.
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap* exports,
                                      const std::string& eigenschaft);
    /// Records in the global "export.steuerfall.istSigniert" whether the printout counts as
    /// signed ("ja" or "nein"), unless it is recorded already.
    virtual void exportSigniert(BaseIntrusivePtr<FormatStateVariables>& global,
                                IPrintDaten* printDaten);
    /// Exports the test marker and whether the case is a test case.
    virtual void exportTestfall(BaseIntrusivePtr<DataSetServiceVARODataImpl> service,
                                SimplyTypedMap* exports);
    /// Exports the name and the hint of the print mode `modus`.
    virtual void exportDruckmodus(int modus, SimplyTypedMap* exports);
    /// Exports, through `exportDataField`, each data field of the comma-separated list in the
    /// parameter `listenName` as the parameter "prefix.feldvariablen" + its id.
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap* parameter,
                                     SimplyTypedMap* exports, const std::string& listenName,
                                     bool optional);

    /// Fills sender block `nummer` from six fields; a missing field counts as the empty text.
    void exportAbsenderEinfach(FormatState* state, SimplyTypedMap* parameter,
                               SimplyTypedMap* exports, int nummer, const std::string& ueberschrift,
                               const std::string& name, const std::string& strasse,
                               const std::string& plz, const std::string& ort,
                               const std::string& telefon, const std::string& email);
    /// Exports "varoprint.output.filename" = verzeichnis + the data type + name, "_Preview" for
    /// a preview, and ".pdf", joined without separators.
    void exportAusgabeDateiname(plugin2::iface::ISteuerfall* steuerfall,
                                const std::string& verzeichnis, const std::string& name,
                                SimplyTypedMap* exports);
    /// Exports "export.meta.finanzamtname": the name the print parameters give for the block's
    /// tax office, else its number.
    void exportFinanzamtname(IPrintDaten* printDaten, SimplyTypedMap* exports);
    /// Exports "export.meta.unterfallart".
    void exportUnterfallart(const std::string& text, SimplyTypedMap* exports);

protected:
    /// The German month names by number, 1 to 12; kept for procedure subclasses.
    const std::map<int, std::string>& getMonatsnamen() const { return monatsnamen; }

private:
    std::map<int, std::string> monatsnamen;
};

}  // namespace varo::print2::businesslogic
