#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "plugin2/Factories.h"
#include "plugin2/IEinstellungen.h"
#include "util/xml/XmlStreamWriter.h"
#include "varozab2/Einstellungsschluessel.h"
#include "varozab2/ergebnis/EintragsFelder.h"
#include "varozab2/ergebnis/VorgangsErgebnisXml.h"

namespace varo::zab2 {

namespace {

using util::xml::XmlStreamWriter;
namespace felder = eintragsfelder;

struct Ausgabeoptionen {
    int maxFehler = 20;
    int maxHinweise = 20;
    bool semanticIndexPerName = false;
};

void leseGrenze(const plugin2::iface::IEinstellungen& einstellungen, const char* key, int& grenze) {
    int wert = 0;
    if (einstellungen.getInt(key, wert) == 0 && wert >= 0) {
        grenze = wert;
    }
}

Ausgabeoptionen leseAusgabeoptionen(plugin2::iface::IPluginContext* kontext) {
    Ausgabeoptionen optionen;
    const plugin2::EinstellungenFactory factory = plugin2::getEinstellungenFactory();
    const plugin2::iface::IEinstellungen* einstellungen =
        factory == nullptr ? nullptr : factory(kontext);
    if (einstellungen == nullptr) {
        return optionen;
    }
    leseGrenze(*einstellungen, Einstellungsschluessel::kMaxFehlerRegelpruefung, optionen.maxFehler);
    leseGrenze(*einstellungen, Einstellungsschluessel::kMaxHinweise, optionen.maxHinweise);
    bool proName = false;
    if (einstellungen->getBool(Einstellungsschluessel::kSemanticIndexPerName, proName) == 0) {
        optionen.semanticIndexPerName = proName;
    }
    return optionen;
}

void writeSemantischerIndex(XmlStreamWriter& writer, const ErgebnisEintrag& eintrag, bool proName) {
    if (!proName) {
        writer.writeOptionalTextElement(felder::kSemantischerIndex, eintrag.SemantischerIndex);
        return;
    }
    for (const auto& [name, wert] : eintrag.semantischeIndexPaare) {
        writer.writeStartElement(felder::kSemantischerIndex);
        writer.writeAttribute(felder::kIndexName, name);
        writer.writeCharacters(wert);
        writer.writeEndElement();
    }
}

template <class Eintrag>
void writeEintrag(XmlStreamWriter& writer, const felder::EintragsArt<Eintrag>& art,
                  const Eintrag& eintrag, bool proName) {
    writer.writeStartElement(art.element);
    if (art.ticketImmer) {
        writer.writeTextElement(felder::kTicket,
                                eintrag.Nutzdatenticket.empty() ? "-" : eintrag.Nutzdatenticket);
    } else {
        writer.writeOptionalTextElement(felder::kTicket, eintrag.Nutzdatenticket);
    }
    for (const auto& feld : felder::kVorIndex) {
        writer.writeOptionalTextElement(feld.element, eintrag.*feld.feld);
    }
    writeSemantischerIndex(writer, eintrag, proName);
    for (const auto& feld : felder::nachIndex(art)) {
        writer.writeOptionalTextElement(feld.element, eintrag.*feld.feld);
    }
    writer.writeEndElement();
}

/// Writes the first entries up to the limit and returns how many were written.
template <class Eintrag, class Writer>
std::size_t writeEintraege(XmlStreamWriter& writer, const std::vector<Eintrag>& eintraege,
                           int grenze, bool proName, Writer writeEinen) {
    const std::size_t anzahl = std::min(eintraege.size(), static_cast<std::size_t>(grenze));
    for (std::size_t i = 0; i < anzahl; ++i) {
        writeEinen(writer, eintraege[i], proName);
    }
    return anzahl;
}

}  // namespace

void writeFehlerRegelpruefung(XmlStreamWriter& writer, const FehlerRegelpruefung& fehler,
                              bool semanticIndexPerName) {
    writeEintrag(writer, felder::kFehler, fehler, semanticIndexPerName);
}

void writeHinweis(XmlStreamWriter& writer, const Hinweis& hinweis, bool semanticIndexPerName) {
    writeEintrag(writer, felder::kHinweis, hinweis, semanticIndexPerName);
}

void writeErfolg(XmlStreamWriter& writer, const std::string& telenummer,
                 const std::string& ordnungsbegriff) {
    if (telenummer.empty() && ordnungsbegriff.empty()) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeOptionalTextElement("Telenummer", telenummer);
    writer.writeOptionalTextElement("Ordnungsbegriff", ordnungsbegriff);
    writer.writeEndElement();
}

std::string writeVorgangsErgebnisXml(plugin2::iface::IPluginContext* kontext,
                                     plugin2::iface::ISteuerfall* steuerfall,
                                     const VorgangsErgebnis& ergebnis) {
    if (steuerfall == nullptr) {
        throw std::invalid_argument("Kein Steuerfall fuer das Ergebnisdokument angegeben");
    }
    const Ausgabeoptionen optionen = leseAusgabeoptionen(kontext);
    std::string dokument;
    XmlStreamWriter writer(&dokument, "UTF-8", true);
    writer.setDefaultNamespace(kVorgangsErgebnisNamespace);
    writer.writeStartDocument();
    writer.writeStartElement("VaroBearbeiteVorgang");

    std::size_t geschrieben = 0;
    if (steuerfall->mitFehlerRegelpruefung()) {
        geschrieben += writeEintraege(writer, ergebnis.fehler, optionen.maxFehler,
                                      optionen.semanticIndexPerName, &writeFehlerRegelpruefung);
    }
    if (steuerfall->mitHinweisen()) {
        geschrieben += writeEintraege(writer, ergebnis.hinweise, optionen.maxHinweise,
                                      optionen.semanticIndexPerName, &writeHinweis);
    }
    if (geschrieben == 0) {
        if (steuerfall->mitErfolgsangabenA() || steuerfall->mitErfolgsangabenB()) {
            writeErfolg(writer, ergebnis.Telenummer, ergebnis.Ordnungsbegriff);
        } else {
            writeErfolg(writer, {}, {});
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return dokument;
}

int combineResultCodes(int erster, int zweiter) {
    constexpr int kSchwach = 610001003;
    constexpr int kMittel = 610001002;
    if (erster == 0) {
        return zweiter;
    }
    if (erster == kSchwach) {
        return zweiter == 0 ? erster : zweiter;
    }
    if (erster == kMittel) {
        return zweiter == 0 || zweiter == kSchwach ? erster : zweiter;
    }
    return erster;
}

}  // namespace varo::zab2
