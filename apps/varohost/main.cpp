// varohost: runs one Talvek data set through the module's data-processing service, as a host
// would before a transmission.

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "plugin2/ITalvekDataProcessingService.h"
#include "varoapi/DruckEngine.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/FileSystemObject.h"
#include "varoapi/HostLogger.h"
#include "varoapi/LandResolver.h"
#include "varoapi/PluginContext.h"
#include "varoapi/PluginModul.h"
#include "varoapi/Vorgang.h"
#include "varohost/Aufruf.h"
#include "varohost/Ergebnistexte.h"
#include "varohost/TransferHeader.h"

namespace {

using varo::host::HostLogger;
using varo::plugin2::iface::IHostLogger;

// Exit status for a failed run, distinct from the 2 that leseAufruf gives for a usage error.
constexpr int kFehler = 1;

void melde(const std::string& text) {
    std::cerr << "varohost: " << text << '\n';
}

void protokolliereAufStderr(bool ausfuehrlich) {
    // The flag is captured by value because the logger keeps the sink after this function has
    // returned.
    HostLogger::getInstance().setSenke([ausfuehrlich](int stufe, const std::string& text) {
        if (ausfuehrlich || stufe >= IHostLogger::kWarnung) {
            std::cerr << "varohost: " << HostLogger::getStufenName(stufe) << ": " << text << '\n';
        }
    });
}

std::string leseDatensatz(const std::string& pfad) {
    varo::host::FileSystemObject datei;
    datei.setPath(pfad);
    std::string inhalt;
    // A failed read becomes an exception, which main reports before it ends with status 1.
    if (!datei.readFile(inhalt)) {
        throw std::runtime_error("Die Datei " + pfad + " kann nicht gelesen werden");
    }
    return inhalt;
}

/// The protocol of a processed transaction, printed to `pdf`; the module's result code.
int drucke(varo::plugin2::iface::ITalvekDataProcessingService& dienst, varo::host::Vorgang& vorgang,
           const std::string& pdf) {
    varo::host::DruckEngine engine;
    varo::host::OhneFinanzaemter druckparameter;
    const int code = dienst.print(vorgang, &druckparameter, &engine);
    // Only success is reported here; bearbeite reports a failing code.
    if (code == 0) {
        std::cerr << "varohost: Protokoll in " << pdf << " gedruckt\n";
    }
    return code;
}

/// prepare, process and, when asked, print on one transaction; the result code of the first
/// that fails, else 0.
int bearbeite(const varohost::Aufruf& aufruf) {
    const std::string xml = leseDatensatz(aufruf.datensatz);
    // Declared before the module and so destroyed after it, which keeps the pointer given to the
    // context valid for as long as the module exists.
    varo::host::Einstellungen einstellungen;
    // All settings are in place before the module is loaded and its service created.
    for (const auto& [key, value] : aufruf.einstellungen) {
        einstellungen.set(key, value);
    }
    varo::host::PluginModul modul(aufruf.plugin.empty() ? varohost::standardModulPfad()
                                                        : aufruf.plugin);
    auto& dienst = modul.createService<varo::plugin2::iface::ITalvekDataProcessingService>(
        std::make_unique<varo::host::PluginContext>(&einstellungen));
    varo::host::SteuerfallWerte werte = varohost::leseTransferHeader(xml);
    // The header does not supply the output file or the preview flag. They come from the command
    // line and must be set before the transaction is built from these values.
    werte.ausgabeDatei = aufruf.pdf;
    werte.vorschau = aufruf.vorschau;
    varo::host::Vorgang vorgang(xml, werte);
    const varo::host::LandResolver laender;

    // Each step runs only if the code is still 0, so the first failure skips the rest and its code
    // is the one reported.
    int code = dienst.prepare(vorgang);
    std::string ergebnis;
    if (code == 0) {
        code = dienst.process(vorgang, &laender, 0, ergebnis);
    }
    if (code == 0 && !aufruf.pdf.empty()) {
        code = drucke(dienst, vorgang, aufruf.pdf);
    }
    // Code 610301006, for example, prints its number with "Die XML-Daten sind nicht lesbar" and
    // ends the program with 1.
    if (code != 0) {
        melde("Ergebniscode " + std::to_string(code) + ": " + varohost::getErgebnistext(code));
        return kFehler;
    }
    const auto* steuerfall = vorgang.getSteuerfall();
    std::cerr << "varohost: Empfaenger " << steuerfall->getTransferHeaderEmpfaenger() << " (Id "
              << steuerfall->getTransferHeaderEmpfaengerId() << ")\n";
    // The result document is written last, so standard output stays empty when any step fails,
    // printing included. Everything else goes to standard error, which lets a caller redirect the
    // document alone.
    std::cout << ergebnis << std::flush;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto [aufruf, status] = varohost::leseAufruf(argc, argv);
    if (!aufruf) {
        return status;
    }
    // The sink is set before any work starts, so that messages logged while the module loads are
    // filtered and shown as well.
    protokolliereAufStderr(aufruf->ausfuehrlich);
    try {
        return bearbeite(*aufruf);
    } catch (const std::exception& fehler) {
        melde(fehler.what());
    } catch (...) {
        // Catches what is not derived from std::exception, so that it too ends in a message and
        // status 1 rather than in termination.
        melde("Unbekannte Ausnahme aus dem Modul");
    }
    return kFehler;
}
