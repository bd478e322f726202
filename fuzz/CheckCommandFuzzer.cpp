#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "Verstoss.h"
#include "musterverfahren/Feldaufbau.h"
#include "musterverfahren/Regeln.h"
#include "rules/api/formats/VordefiniertParameter.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/model/conversion/UngueltigeDarstellungsInformationException.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"
#include "support/verifiers/BeispielDefdaten.h"

// The formal check of a data set of the sample procedure, whose club form gains one field of
// every predefined type, followed by the procedure's rules. The input is a line of settings, then
// one line per value:
//
//   <field>;<indices>;<usb>;<value>
//
// <field> is a path, or a number that picks, modulo their number, one of the fields, one of the
// groups or an unknown path (the seeds name paths, so that they keep their meaning when the
// sample gains fields); <indices> are numbers separated by ','; an empty <usb> is none (-2); in
// <value>, "\n", "\r" and "\\" stand for line feed, carriage return and backslash. Letters of the
// settings line:
//
//   E  enumerations are converted        T  tax numbers are converted
//   S  with tax-number definition data   P  '.' is the displayed decimal separator
//   D  dates shown as "yyyy/MM/dd"       N  zeros of dates optional
//   W  yes and no shown as "ja"/"nein"   M  errors found but not reported
//   A  only the first field selected     L  every log level on
//
// Whatever the data, the check reports and goes on, and every report names a path that the
// data set holds; every verdict of the rules is one of the three values, and each that may
// apply is one entry of the result. Only a run without definition data may end in the exception of
// a verifier that needs them.

namespace {

using namespace talvekrules_42_0;
using musterverfahren::feld;

constexpr VordefiniertParameter kTypen[] = {
    {0, 0, "IDNr"},
    {0, 0, "Steuernummer"},
    {0, 0, "Bundesfinanzamtsnummer"},
    {0, 0, "Laenderkuerzel"},
    {0, 0, "UStIdNr"},
    {0, 0, "Bundessteuernummer"},
    {6, 80, "EMail"},
    {0, 0, "IBAN"},
    {0, 0, "BIC"},
    {0, 0, "DATUM_MMJJ"},
    {0, 0, "DATUM_TTMMJJ"},
    {0, 0, "deutscheUStIdNr"},
    {0, 0, "EinheitswertAktenzeichen"},
};

constexpr auto kVordefiniert = FormatcodeVordefiniert;
constexpr GeneratedFeldRecord kTypFelder[] = {
    feld(101, "TypIDNr", "/Verein/IDNr", 1, kVordefiniert, &kTypen[0]),
    feld(102, "TypSteuernummer", "/Verein/Steuernummer", 1, kVordefiniert, &kTypen[1]),
    feld(103, "TypBufa", "/Verein/Bundesfinanzamtsnummer", 1, kVordefiniert, &kTypen[2]),
    feld(104, "TypLand", "/Verein/Laenderkuerzel", 1, kVordefiniert, &kTypen[3]),
    feld(105, "TypUStIdNr", "/Verein/UStIdNr", 1, kVordefiniert, &kTypen[4]),
    feld(106, "TypBundesStNr", "/Verein/Bundessteuernummer", 1, kVordefiniert, &kTypen[5]),
    feld(107, "TypEMail", "/Verein/EMail", 1, kVordefiniert, &kTypen[6]),
    feld(108, "TypIBAN", "/Verein/IBAN", 1, kVordefiniert, &kTypen[7]),
    feld(109, "TypBIC", "/Verein/BIC", 1, kVordefiniert, &kTypen[8]),
    feld(110, "TypMMJJ", "/Verein/MMJJ", 1, kVordefiniert, &kTypen[9]),
    feld(111, "TypTTMMJJ", "/Verein/TTMMJJ", 1, kVordefiniert, &kTypen[10]),
    feld(112, "TypDeUStIdNr", "/Verein/DeutscheUStIdNr", 1, kVordefiniert, &kTypen[11]),
    feld(113, "TypEWAz", "/Verein/Aktenzeichen", 1, kVordefiniert, &kTypen[12]),
    musterverfahren::kEndeDerFelder,
};

/// The sample's metadata with the fields above, its characters and its mandatory-field rules;
/// built once, read by every run.
struct Muster {
    Muster() : cache(musterverfahren::tabellen()) {
        const GeneratedFeldRecord* const* felder = musterverfahren::felder();
        for (; *felder != nullptr; ++felder) {
            feldListen.push_back(*felder);
        }
        feldListen.push_back(kTypFelder);
        feldListen.push_back(nullptr);
        root = std::make_unique<MetaDatenartVZApp>(musterverfahren::datenart(), feldListen.data(),
                                                   musterverfahren::regeln(),
                                                   musterverfahren::container(), &cache);
        meta()->setZeichensatz(
            musterverfahren::erzeugeMetadaten(cache)->getValidierung()->getZeichensatz());
        root->setAdditivPflichtfelder(musterverfahren::lokalePflichtregeln(meta()));

        for (const GeneratedFeldRecord* const* liste = feldListen.data(); *liste; ++liste) {
            for (const GeneratedFeldRecord* f = *liste; f->pfadName != nullptr; ++f) {
                pfade.emplace_back(f->pfadName);
            }
        }
        for (const GeneratedContainerRecord* c = musterverfahren::container(); c->pfadName; ++c) {
            pfade.emplace_back(c->pfadName);
        }
        pfade.emplace_back("/Verein/Unbekannt");
    }

    IMetaDataValidierung* meta() const { return root->getValidierung(); }

    std::vector<const GeneratedFeldRecord*> feldListen;
    ITableCache cache;
    std::unique_ptr<MetaDatenartVZApp> root;
    std::vector<std::string> pfade;
};

/// Writes nowhere, with every level on, so that the check composes all its log lines.
class OffenerLogger : public LoggerImpl {
public:
    bool isDebugEnabled() const override { return true; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return true; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

std::string_view naechstes(std::string_view& text, char trenner) {
    const std::size_t ende = std::min(text.find(trenner), text.size());
    const std::string_view teil = text.substr(0, ende);
    text.remove_prefix(std::min(ende + 1, text.size()));
    return teil;
}

/// A number that does not parse is 0.
int zahl(std::string_view text) {
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

std::string entschluessle(std::string_view text) {
    std::string wert;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            wert += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            wert += text[i];
        }
    }
    return wert;
}

RtExternalIdentifier liesWert(std::string_view zeile, const Muster& muster, std::string& wert) {
    const std::string_view angabe = naechstes(zeile, ';');
    std::string pfad =
        angabe.starts_with('/')
            ? std::string(angabe)
            : muster.pfade[static_cast<unsigned>(zahl(angabe)) % muster.pfade.size()];
    std::vector<int> indizes;
    for (std::string_view liste = naechstes(zeile, ';'); !liste.empty();) {
        indizes.push_back(zahl(naechstes(liste, ',')));
    }
    const std::string_view usb = naechstes(zeile, ';');
    wert = entschluessle(zeile);
    return RtExternalIdentifier(std::move(pfad), std::move(indizes), usb.empty() ? -2 : zahl(usb));
}

ValidierungsModus modus(std::string_view schalter) {
    static const beispiel::DefdatenSteuernummer defdaten;
    struct Einstellung {
        char schalter;
        const char* key;
        const char* wert;
    };
    static constexpr Einstellung kEinstellungen[] = {
        {'E', "KonvertiereEnumerationen", "j"},
        {'T', "KonvertiereSteuernummer", "j"},
        {'P', "DezimalTrenner", "."},
        {'D', "DatumTrenner", "/"},
        {'D', "DatumReihenfolge", "JMT"},
        {'N', "DatumNullenOptional", "j"},
        {'W', "WertWahr", "ja"},
        {'W', "WertFalsch", "nein"},
    };
    ValidierungsModus m;
    m.referenzzeit = boost::posix_time::ptime(boost::gregorian::date(2025, 6, 30));
    for (const Einstellung& e : kEinstellungen) {
        if (schalter.find(e.schalter) != std::string_view::npos) {
            m.darstellung.setWert(e.key, e.wert);
        }
    }
    if (schalter.find('S') != std::string_view::npos) {
        m.steuernummerDefinition = &defdaten;
    }
    if (schalter.find('M') != std::string_view::npos) {
        m.meldeModus = 1;
    }
    return m;
}

/// The verifiers of unit-value file numbers and the conversion of tax numbers refuse to work
/// without definition data.
bool fehlenDefdaten(const std::exception& e) {
    return std::string_view(e.what()) == "Der Parameter IDefdatenSteuernummer ist nullptr." ||
           std::string_view(e.what()).starts_with("Die Convert-Methode im SteuernummerVerifier");
}

void pruefeFormaleMeldungen(const ErgebnisFacade& ergebnis, const std::set<std::string>& pfade,
                            bool still) {
    if (still && !ergebnis.getEintraege().empty()) {
        fuzz::verstoss("a silent check reported");
    }
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        if (e.fehlerKey.empty() || !pfade.count(e.feld.getName())) {
            fuzz::verstoss("a report names no path of the data set");
        }
    }
}

/// Every verdict is one of the three, and each that may apply became one entry of the sink.
void pruefeUrteile(const std::vector<musterverfahren::Auswertung>& auswertungen,
                   std::size_t eintraege) {
    std::size_t befunde = 0;
    for (const musterverfahren::Auswertung& a : auswertungen) {
        if (a.urteil != ValidWahr && a.urteil != ValidUnbestimmt && a.urteil != ValidFalsch) {
            fuzz::verstoss("a verdict outside the three values");
        }
        befunde += a.urteil != ValidFalsch ? 1 : 0;
    }
    if (befunde != eintraege) {
        fuzz::verstoss("the rules reported other findings than their verdicts");
    }
}

/// The formal check, then the sample's rules over the index it filled.
void pruefeDatensatz(const Muster& muster, const ValidierungsModus& m, ILogger& logger,
                     DatenImpl& daten, const std::set<RtInternalIdentifier>* auswahl,
                     const std::set<std::string>& pfade) {
    ValidatorInternDummy validator;
    ErgebnisFacade ergebnis;
    CheckCommand pruefung(&validator, m, muster.meta(), &logger);
    pruefung.getFeldInstanzIndex().setDaten(&daten);
    pruefung.execute(auswahl, &ergebnis);
    pruefeFormaleMeldungen(ergebnis, pfade, m.meldeModus == 1);

    const std::size_t formale = ergebnis.getEintraege().size();
    ValidationLogger regelLogger(&logger);
    musterverfahren::Spendenregeln regeln(&pruefung.getFeldInstanzIndex(), &regelLogger,
                                          &pruefung.getModus(), *muster.root);
    const std::vector<musterverfahren::Auswertung> auswertungen = regeln.pruefe(ergebnis);
    pruefeUrteile(auswertungen, ergebnis.getEintraege().size() - formale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Muster muster;

    std::string_view eingabe(reinterpret_cast<const char*>(data), size);
    const std::string_view schalter = naechstes(eingabe, '\n');
    DatenImpl daten;
    std::set<std::string> pfade;
    std::set<RtInternalIdentifier> auswahl;
    while (!eingabe.empty()) {
        std::string wert;
        const RtExternalIdentifier id = liesWert(naechstes(eingabe, '\n'), muster, wert);
        if (auswahl.empty() && schalter.find('A') != std::string_view::npos &&
            muster.meta()->hatMetaFeld(id.getName())) {
            auswahl.insert(toInternalIdentifier(id, *muster.meta()));
        }
        pfade.insert(id.getName());
        daten.setWert(&id, std::move(wert));
    }

    LoggerImpl still;
    OffenerLogger offen;
    ILogger& logger = schalter.find('L') != std::string_view::npos ? offen : still;
    const ValidierungsModus m = modus(schalter);
    try {
        pruefeDatensatz(muster, m, logger, daten, auswahl.empty() ? nullptr : &auswahl, pfade);
    } catch (const UngueltigeDarstellungsInformationException&) {
        // Display settings that do not fit together.
    } catch (const std::exception& e) {
        if (m.steuernummerDefinition != nullptr || !fehlenDefdaten(e)) {
            throw;
        }
    }
    return 0;
}
