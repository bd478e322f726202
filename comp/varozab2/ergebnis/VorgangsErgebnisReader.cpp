#include <cstddef>
#include <vector>

#include "plugin2/IHostLogger.h"
#include "util/xml/XPathQuery.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"
#include "varozab2/ergebnis/EintragsFelder.h"
#include "varozab2/ergebnis/VorgangsErgebnisXml.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

namespace {

using util::xml::XmlResultSet;
using util::xml::XPathQuery;
namespace felder = eintragsfelder;

constexpr const char* kLeseFehlerLog = "Fehler beim Einlesen des Ergebnis-XML-Dokuments";
constexpr const char* kLeseFehler = "Fehler beim Einlesen des XML-Dokuments";

/// The child requests of an entry, by index: the ticket, the fields before the semantic index,
/// the index's names and texts, the fields after it.
constexpr std::size_t kTicketIndex = 0;
constexpr std::size_t kIndexNamenIndex = 1 + felder::kVorIndex.size();
constexpr std::size_t kIndexWerteIndex = kIndexNamenIndex + 1;

template <class Eintrag>
XPathQuery eintragsAnfrage(const felder::EintragsArt<Eintrag>& art) {
    XPathQuery anfrage(std::string("/VaroBearbeiteVorgang[1]/") + art.element, -1);
    anfrage.addChild(XPathQuery(felder::kTicket, -1));
    for (const auto& feld : felder::kVorIndex) {
        anfrage.addChild(XPathQuery(feld.element, -1));
    }
    anfrage.addChild(
        XPathQuery(std::string(felder::kSemantischerIndex) + "/@" + felder::kIndexName, -1));
    anfrage.addChild(XPathQuery(felder::kSemantischerIndex, -1));
    for (const auto& feld : felder::nachIndex(art)) {
        anfrage.addChild(XPathQuery(feld.element, -1));
    }
    return anfrage;
}

/// Pairs when names and values match up one to one; the single text when there is exactly one
/// value without a name; else neither, since the two cannot be told apart.
void leseSemantischenIndex(const XmlResultSet& eintrag, ErgebnisEintrag& ziel) {
    const std::vector<std::string> namen = eintrag.getValues(kIndexNamenIndex);
    const std::vector<std::string> werte = eintrag.getValues(kIndexWerteIndex);
    if (namen.size() == werte.size()) {
        for (std::size_t i = 0; i < namen.size(); ++i) {
            ziel.semantischeIndexPaare.emplace_back(namen[i], werte[i]);
        }
    } else if (namen.empty() && werte.size() == 1) {
        ziel.SemantischerIndex = werte.front();
    }
}

template <class Eintrag>
std::vector<Eintrag> leseEintraege(const XmlResultSet& ergebnis, std::size_t anfrage,
                                   const felder::EintragsArt<Eintrag>& art) {
    std::vector<Eintrag> eintraege;
    for (const XmlResultSet& element : ergebnis.getSubResults(anfrage)) {
        Eintrag eintrag;
        eintrag.Nutzdatenticket = element.getValue(kTicketIndex);
        std::size_t index = kTicketIndex + 1;
        for (const auto& feld : felder::kVorIndex) {
            eintrag.*feld.feld = element.getValue(index++);
        }
        leseSemantischenIndex(element, eintrag);
        index = kIndexWerteIndex + 1;
        for (const auto& feld : felder::nachIndex(art)) {
            eintrag.*feld.feld = element.getValue(index++);
        }
        eintraege.push_back(std::move(eintrag));
    }
    return eintraege;
}

}  // namespace

XmlError::XmlError(const std::string& message) : std::runtime_error(message) {}

VorgangsErgebnis readVorgangsErgebnisXml(const std::string& dokument) {
    VorgangsErgebnis ergebnis;
    if (dokument.empty()) {
        return ergebnis;
    }
    XPathQuery wurzel = XPathQuery::createRoot();
    const std::size_t fehlerAnfrage = wurzel.addChild(eintragsAnfrage(felder::kFehler));
    const std::size_t hinweisAnfrage = wurzel.addChild(eintragsAnfrage(felder::kHinweis));

    const XmlResultSet gelesen =
        util::xml::parseXml(dokument.data(), dokument.size(), wurzel, "", nullptr, "UTF-8");
    if (gelesen.hasError()) {
        hostLog(plugin2::iface::IHostLogger::kFehler, kLeseFehlerLog);
        throw XmlError(kLeseFehler);
    }
    try {
        ergebnis.fehler = leseEintraege(gelesen, fehlerAnfrage, felder::kFehler);
        ergebnis.hinweise = leseEintraege(gelesen, hinweisAnfrage, felder::kHinweis);
    } catch (const XmlResultSet::ParseException& fehler) {
        hostLog(plugin2::iface::IHostLogger::kFehler,
                std::string(kLeseFehlerLog) + fehler.what() + fehler.xpath);
        throw XmlError(kLeseFehler);
    }
    return ergebnis;
}

}  // namespace varo::zab2
