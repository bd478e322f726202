#include "varozab2/ndh/NutzdatenHeader.h"

#include "plugin2/IHostLogger.h"
#include "util/xml/XPathQuery.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"
#include "varozab2/Ergebniscodes.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

namespace {

using plugin2::iface::IHostLogger;
using util::xml::XmlResultSet;
using util::xml::XPathQuery;

constexpr const char* kTicketZweiterBlock =
    "/Talvek[1]/DatenTeil[1]/Nutzdatenblock[2]/NutzdatenHeader[1]/NutzdatenTicket[1]";
constexpr const char* kEmpfaenger =
    "/Talvek[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]";
constexpr const char* kEmpfaengerId =
    "/Talvek[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]/@id";

int fehler(int code, const std::string& text) {
    hostLog(IHostLogger::kFehler, text);
    return code;
}

int leseEmpfaenger(const XmlResultSet& ergebnis, std::size_t empfaengerAnfrage,
                   std::size_t idAnfrage, NutzdatenHeaderAngaben& angaben) {
    if (!ergebnis.hasResult(empfaengerAnfrage)) {
        return fehler(Ergebniscode::kEmpfaengerFehlt,
                      "Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden");
    }
    if (!ergebnis.hasResult(idAnfrage)) {
        return fehler(Ergebniscode::kEmpfaengerFehlt,
                      "EmpfaengerId-Attribut konnte im NutzdatenHeader nicht gefunden werden");
    }
    try {
        angaben.empfaenger = ergebnis.getValue(empfaengerAnfrage);
        angaben.empfaengerId = ergebnis.getValue(idAnfrage);
    } catch (const XmlResultSet::ParseException& ausnahme) {
        return fehler(
            Ergebniscode::kXmlNichtLesbar,
            std::string("Fehler beim Lesen der XML-Daten: ") + ausnahme.what() + ausnahme.xpath);
    }
    return Ergebniscode::kOk;
}

}  // namespace

int leseNutzdatenHeader(const std::string& xml, bool mitEmpfaenger,
                        NutzdatenHeaderAngaben& angaben) {
    XPathQuery wurzel = XPathQuery::createRoot();
    const std::size_t ticketAnfrage = wurzel.addChild(XPathQuery(kTicketZweiterBlock, 1));
    const std::size_t empfaengerAnfrage =
        mitEmpfaenger ? wurzel.addChild(XPathQuery(kEmpfaenger, 1)) : 0;
    const std::size_t idAnfrage = mitEmpfaenger ? wurzel.addChild(XPathQuery(kEmpfaengerId, 1)) : 0;

    const XmlResultSet ergebnis =
        util::xml::parseXml(xml.data(), xml.size(), wurzel, "", nullptr, "UTF-8");
    if (ergebnis.hasError()) {
        return fehler(Ergebniscode::kXmlNichtLesbar,
                      "Fehler beim Einlesen der XML-Daten: " + ergebnis.getErrorText());
    }
    if (mitEmpfaenger) {
        const int code = leseEmpfaenger(ergebnis, empfaengerAnfrage, idAnfrage, angaben);
        if (code != Ergebniscode::kOk) {
            return code;
        }
    }
    angaben.zweiterBlock = ergebnis.hasResult(ticketAnfrage);
    return Ergebniscode::kOk;
}

}  // namespace varo::zab2
