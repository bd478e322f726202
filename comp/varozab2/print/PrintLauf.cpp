/*
 * Runs the print engine over the data blocks attached to a transaction and reduces the outcome to
 * a result code. printNutzdaten takes the list from the transaction, builds print data and output
 * path for one block at a time and passes them to druckeBlock, which calls the engine and turns
 * standard exceptions into a code. The first code other than kOk ends the loop and becomes the
 * result. The transmission protocol uses the same path after unpacking its template, filling a
 * factory and attaching a list with one block, so the list has to be in place before
 * printNutzdaten is called.
 */
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "plugin2/IHostLogger.h"
#include "plugin2/ISteuerfall.h"
#include "varozab2/Ergebniscodes.h"
#include "varozab2/daten/ZABNutzdatenListe.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/PrintDaten.h"
#include "varozab2/print/PrintUtils.h"

namespace varo::zab2 {

namespace {

using Stufe = plugin2::iface::IHostLogger::Stufe;

/// The name of the one block without fields that a transmission protocol is printed from.
constexpr const char* kProtokollBlock = "DefaultDatenFuerUebertragungsprotokoll";

std::string blockText(const char* anfang, std::size_t i, const char* ende) {
    return anfang + std::to_string(i) + ende;
}

/// Prints one block; 0 or the code that ends the run.
int druckeBlock(plugin2::iface::IVorgang& vorgang, print2::IPrintEngine* engine,
                print2::ObjectFactory& factory, PrintDaten& printDaten,
                const std::string& seitenbeschreibung, bool multiBlock, bool engineFlag,
                std::size_t i) {
    try {
        // Thrown inside the try block on purpose of the flow: the handler below logs it and
        // returns kAllgemeinerFehler, so a null engine fails like an exception from the engine.
        if (engine == nullptr) {
            throw std::invalid_argument("Keine PDF-Erstellung zum Druck uebergeben");
        }
        hostLog(Stufe::kDetail, blockText("Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks"));
        const int rc = engine->print(vorgang, &printDaten, factory, seitenbeschreibung, multiBlock,
                                     nullptr, engineFlag);
        if (rc != 0) {
            hostLog(Stufe::kFehler, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " +
                                        std::to_string(rc));
            // The engine's own code is passed on unchanged, so callers can see codes other than
            // those of Ergebniscode.
            return rc;
        }
    } catch (const std::exception& fehler) {
        hostLog(Stufe::kFehler,
                std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") +
                    fehler.what());
        return Ergebniscode::kAllgemeinerFehler;
    }
    hostLog(Stufe::kDetail,
            blockText("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler"));
    return Ergebniscode::kOk;
}

}  // namespace

int PrintUtils::printNutzdaten(plugin2::iface::IPluginContext* /*kontext*/,
                               plugin2::iface::IVorgang& vorgang, print2::IPrintEngine* engine,
                               print2::ObjectFactory& factory,
                               print2::Druckparameter* druckparameter,
                               const std::string& seitenbeschreibung,
                               const IMetaDatenQuelle* metaQuelle, bool firstBlockOnly,
                               bool engineFlag) {
    // The cast gives null both when nothing is attached and when the attached data is of another
    // type; both end here.
    auto* liste = dynamic_cast<ZABNutzdatenListe*>(vorgang.getNutzdaten());
    if (liste == nullptr) {
        hostLog(Stufe::kFehler, "Keine Nutzdaten vorhanden");
        return Ergebniscode::kAllgemeinerFehler;
    }
    std::size_t anzahl = liste->size();
    if (firstBlockOnly && anzahl >= 2) {
        hostLog(Stufe::kFortschritt,
                blockText("Druck erfolgt nur fuer den ersten von ", anzahl, " Nutzdatenbloecken"));
        // Reduced before multiBlock is derived, so a run limited to the first of several blocks
        // counts as a single-block run for the file name, the print data and the engine.
        anzahl = 1;
    }
    hostLog(Stufe::kFortschritt,
            blockText("Beginne PDF-Erstellung von ", anzahl, " Nutzdatenbloecken"));
    const bool multiBlock = anzahl > 1;
    plugin2::iface::ISteuerfall* steuerfall = vorgang.getSteuerfall();
    int ergebnis = Ergebniscode::kOk;
    // With an empty list the loop body does not run and the result is kOk without an engine call.
    for (std::size_t i = 0; i < anzahl && ergebnis == Ergebniscode::kOk; ++i) {
        ZABDaten* block = liste->at(i);
        // Built outside the try block of druckeBlock, so exceptions from the constructor or from
        // getOutputFilePath leave this function and the closing log line is not written.
        PrintDaten printDaten(block, static_cast<std::uint32_t>(i),
                              static_cast<std::uint32_t>(anzahl), metaQuelle, steuerfall,
                              getOutputFilePath(steuerfall->getAusgabeDatei(),
                                                block->getNutzdatenTicket(), multiBlock),
                              druckparameter);
        ergebnis = druckeBlock(vorgang, engine, factory, printDaten, seitenbeschreibung, multiBlock,
                               engineFlag, i);
    }
    hostLog(Stufe::kFortschritt, ergebnis == Ergebniscode::kOk
                                     ? "Beende PDF-Erstellung: Keine Fehler"
                                     : "Beende PDF-Erstellung: Fehler sind aufgetreten");
    return ergebnis;
}

int PrintUtils::druckeUebertragungsprotokoll(
    plugin2::iface::IPluginContext* kontext, const GespeicherteVorlage& vorlage,
    plugin2::iface::IVorgang& vorgang, print2::Druckparameter* druckparameter,
    print2::IPrintEngine* engine,
    const std::function<void(print2::ObjectFactory&)>& registriereKlassen) {
    std::string seitenbeschreibung;
    // Done before the transaction is touched: if the template cannot be unpacked, the data
    // attached earlier stays in place.
    if (!getPageDescription(kontext, vorlage.daten, vorlage.komprimierteGroesse, vorlage.groesse,
                            seitenbeschreibung)) {
        hostLog(Stufe::kFehler, "Die gespeicherte Druckvorlage konnte nicht entpackt werden");
        return Ergebniscode::kAllgemeinerFehler;
    }
    print2::ObjectFactory factory;
    registriereKlassen(factory);
    auto liste = std::make_unique<ZABNutzdatenListe>();
    liste->add(new ZABDaten(kProtokollBlock));
    // release() ends the unique_ptr's ownership, so from here on the list is in the hands of the
    // transaction and is not freed on return.
    vorgang.setNutzdaten(liste.release());
    // The protocol block is printed without a metadata source; the factory is a local object and
    // lives until this call has returned.
    return printNutzdaten(kontext, vorgang, engine, factory, druckparameter, seitenbeschreibung,
                          nullptr, false, false);
}

}  // namespace varo::zab2
