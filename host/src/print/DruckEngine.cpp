#include "varoapi/DruckEngine.h"

#include "plugin2/ISteuerfall.h"
#include "plugin2/IVorgang.h"
#include "print/AusgabeDatei.h"
#include "print/Druckvorgang.h"
#include "print/Seitenbeschreibung.h"
#include "print/Vorlagenfehler.h"
#include "print2/IPrintDaten.h"
#include "varoapi/HostLogger.h"
#include "varoapi/XmlPlattform.h"

namespace varo::host {

namespace {

using plugin2::iface::IHostLogger;

std::string ausgabeDatei(plugin2::iface::IVorgang& vorgang, const print2::IPrintDaten* printDaten) {
    return printDaten != nullptr ? printDaten->getAusgabeDatei()
                                 : vorgang.getSteuerfall()->getAusgabeDatei();
}

}  // namespace

DruckEngine::~DruckEngine() = default;

int DruckEngine::print(plugin2::iface::IVorgang& vorgang, print2::IPrintDaten* printDaten,
                       print2::ObjectFactory& factory, const std::string& seitenbeschreibung,
                       bool /*mehrereBloecke*/, const void* /*reserviert*/, bool /*option*/) {
    HostLogger& log = HostLogger::getInstance();
    const std::string pfad = ausgabeDatei(vorgang, printDaten);
    try {
        const XmlPlattform xml;
        const druck::Seitenbeschreibung beschreibung =
            druck::leseSeitenbeschreibung(seitenbeschreibung);
        druck::Variablen::pruefeKonstanten(beschreibung.konstanten);
        druck::Druckvorgang druck(vorgang, printDaten, factory, beschreibung);
        druck::schreibeAtomar(pfad, druck.erstellePdf());
    } catch (const druck::Vorlagenfehler& fehler) {
        log.log(IHostLogger::kFehler, fehler.what());
        return fehler.getCode();
    }
    log.log(IHostLogger::kDetail, "Das Protokoll wurde in die Datei \"" + pfad + "\" gedruckt");
    return 0;
}

OhneFinanzaemter::~OhneFinanzaemter() = default;

int OhneFinanzaemter::lookupFinanzamt(const std::string& /*nummer*/, std::string& /*name1*/,
                                      std::string& /*name2*/, std::string& /*strasse*/,
                                      std::string& /*plz*/, std::string& /*ort*/) const {
    return 1;
}

}  // namespace varo::host
