#include "print/Druckvorgang.h"

#include <memory>

#include "plugin2/ISteuerfall.h"
#include "print/Bedingungen.h"
#include "print/PdfDokument.h"
#include "print/Vorlagenfehler.h"
#include "print/Zeichner.h"
#include "print2/DataSetService.h"
#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/PrintContext.h"
#include "print2/PrintException.h"

namespace varo::host::druck {

namespace {

using print2::BaseIntrusivePtr;
using print2::formatting::finder::FormatConditionalAssignmentPredicate;

/// The operating mode this host reports: it prints for a client, never as a server.
constexpr const char* kBetriebsmodusClient = "2";
/// The protocol is laid out on one page; the page description has no running data.
constexpr int kSeitenanzahl = 1;

[[noreturn]] void unbekannt(const std::string& text) {
    throw Vorlagenfehler(Druckfehler::kUnbekannt, text);
}

/// Offers the block's values to the classes by field name; the first instance of a name wins.
BaseIntrusivePtr<print2::DataSetServiceVARODataImpl> datensatzDienst(
    print2::IPrintDaten* printDaten) {
    BaseIntrusivePtr<print2::DataSetServiceVARODataImpl> dienst(
        new print2::DataSetServiceVARODataImpl(printDaten));
    if (printDaten == nullptr) {
        return dienst;
    }
    const std::unique_ptr<print2::IPrintDatenIterator> werte(printDaten->getIterator());
    for (; werte != nullptr && werte->hasNext(); werte->next()) {
        const std::string& name = werte->getIdentifier()->getName();
        BaseIntrusivePtr<print2::DataField> vorhanden;
        if (!dienst->findDataField(name, vorhanden)) {
            dienst->addDataField(
                name, BaseIntrusivePtr<print2::DataField>(new print2::DataField(werte->getWert())));
        }
    }
    return dienst;
}

}  // namespace

Druckvorgang::Druckvorgang(plugin2::iface::IVorgang& vorgang, print2::IPrintDaten* printDaten,
                           print2::ObjectFactory& factory,
                           const Seitenbeschreibung& seitenbeschreibung)
    : vorgang(vorgang),
      printDaten(printDaten),
      factory(factory),
      seitenbeschreibung(seitenbeschreibung),
      globale(new print2::FormatStateVariables()),
      variablen(exports, *globale, seitenbeschreibung.konstanten) {}

std::string Druckvorgang::erstellePdf() {
    richteZustandEin();
    for (const Fixierung& fixierung : seitenbeschreibung.fixierungen) {
        fuehreVorbereitungAus(fixierung);
    }
    for (const Ausgabe& ausgabe : seitenbeschreibung.ausgaben) {
        sammleElemente(ausgabe);
    }
    variablen.setAusgabevariablen(nullptr);
    return zeichneSeiten();
}

void Druckvorgang::richteZustandEin() {
    const bool vorschau = vorgang.getSteuerfall()->istVorschau();
    globale->setIntVariable(print2::getVAROPRINT2_CONTEXT_PRINT_MODE(),
                            vorschau ? print2::Druckmodus::kVorschau : print2::Druckmodus::kLive);
    globale->setStringVariable("varo.betriebsmodus", kBetriebsmodusClient);
    globale->setStringVariable("varo.print.varoPrintVersion", kEngineVersion);
    zustand.setVariables(print2::FormatState::scope_global, globale);
    zustand.services[print2::DataSetServiceVARODataImpl::getDataSetServiceName()] =
        datensatzDienst(printDaten);
}

void Druckvorgang::fuehreVorbereitungAus(const Fixierung& fixierung) {
    const std::unique_ptr<print2::BaseObject> objekt = factory.create(fixierung.klassenname);
    auto* klasse = dynamic_cast<print2::FormatFixationExternalClass*>(objekt.get());
    if (klasse == nullptr) {
        unbekannt("Unbekannte Vorbereitungsklasse " + fixierung.klassenname +
                  " in der Druckvorlage");
    }
    print2::SimplyTypedMap parameter;
    for (const auto& [name, wert] : fixierung.parameter) {
        parameter.setStringVariable(name, wert);
    }
    try {
        klasse->evaluate(&zustand, fixierung.exportvariablen, &parameter, &exports);
        klasse->finalize();
    } catch (const print2::PrintException& fehler) {
        throw Vorlagenfehler(Druckfehler::kVorbereitungGescheitert,
                             "Die Vorbereitungsklasse " + fixierung.klassenname +
                                 " ist gescheitert: " + fehler.getExceptionStack());
    }
}

void Druckvorgang::sammleElemente(const Ausgabe& ausgabe) {
    variablen.setAusgabevariablen(&ausgabe.variablen);
    const auto bereichsangabe = ausgabe.variablen.find("druckbereich");
    const Seitenbereich standard = bereichsangabe == ausgabe.variablen.end()
                                       ? Seitenbereich()
                                       : Seitenbereich::lies(bereichsangabe->second);
    const Vorlage* vorlage = waehleVorlage(seitenbeschreibung.vorlagen.at(ausgabe.vorlageRef));
    if (vorlage == nullptr) {
        return;
    }
    for (const Element& element : vorlage->elemente) {
        const Seitenbereich bereich = element.druckbereich.value_or(standard);
        if (element.inhalt.empty() && !element.statisch) {
            // Shapes print without any text; a text element without one only when told to.
            if (element.klasse == Elementklasse::kRechteck ||
                element.klasse == Elementklasse::kLaufdatenbereich || element.ignoriereKeinInhalt) {
                elemente.push_back({&element, Drucktext(), bereich});
            }
            continue;
        }
        const std::optional<Drucktext> text =
            element.statisch ? variablen.ersetze(element.inhalt) : variablen.wert(element.inhalt);
        if ((text && !text->istLeer()) || element.ignoriereKeinInhalt) {
            elemente.push_back({&element, text.value_or(Drucktext()), bereich});
        }
    }
}

const Vorlage* Druckvorgang::waehleVorlage(const Formatvorlage& vorlage) {
    if (!vorlage.bedingt) {
        return &vorlage.vorlage;
    }
    for (const Alternative& alternative : vorlage.alternativen) {
        if (gilt(alternative)) {
            return &alternative.vorlage;
        }
    }
    return nullptr;
}

bool Druckvorgang::gilt(const Alternative& alternative) {
    std::unique_ptr<print2::BaseObject> objekt = factory.create(alternative.bedingung);
    std::unique_ptr<FormatConditionalAssignmentPredicate> eigene;
    auto* bedingung = dynamic_cast<FormatConditionalAssignmentPredicate*>(objekt.get());
    if (objekt == nullptr) {
        eigene = erzeugeEigeneBedingung(alternative.bedingung, variablen);
        bedingung = eigene.get();
    }
    if (bedingung == nullptr) {
        unbekannt("Unbekannte Bedingung " + alternative.bedingung + " in der Druckvorlage");
    }
    bedingung->setParameters(alternative.parameter);
    try {
        return bedingung->evaluate(&zustand);
    } catch (const print2::PrintException& fehler) {
        throw Vorlagenfehler(Druckfehler::kVorbereitungGescheitert,
                             "Die Bedingung " + alternative.bedingung +
                                 " ist gescheitert: " + fehler.getExceptionStack());
    }
}

std::string Druckvorgang::zeichneSeiten() const {
    PdfDokument pdf;
    for (int seite = 1; seite <= kSeitenanzahl; ++seite) {
        if (seite > 1) {
            pdf.neueSeite();
        }
        for (const Druckelement& druckelement : elemente) {
            if (druckelement.bereich.enthaelt(seite, kSeitenanzahl, false)) {
                zeichne(pdf, *druckelement.element, druckelement.text, seite, kSeitenanzahl);
            }
        }
    }
    return pdf.speichere();
}

}  // namespace varo::host::druck
