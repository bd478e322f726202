#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/check/FeldWerteIteratorWrapper.h"
#include "rules/evaluation/check/Pruefdurchlauf.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

/// A longer value is refused before any other text test.
constexpr int kMaxZeichen = 99999;

using F = FormalerFehler;

/// The errors that the check itself finds. Those without an info line are the ones a sender
/// meets most often in bulk (numbering below 1).
struct PruefFehler {
    unsigned id;
    const char* fehlerKey;
    bool mitInfoZeile;
};

constexpr PruefFehler kPruefFehler[] = {
    {F::zuKleineLfdNummer, FehlerKey::zuKleineLfdNummer, false},
    {F::zuGrosseLfdNummer, FehlerKey::zuGrosseLfdNummer, true},
    {F::zuKleineZeile, FehlerKey::zuKleineZeile, false},
    {F::zuGrosseZeile, FehlerKey::zuGrosseZeile, true},
    {F::zuKleinerUsb, FehlerKey::zuKleinerUsb, false},
    {F::zuGrosserUsb, FehlerKey::zuGrosserUsb, true},
    {F::keinUsbAngegeben, FehlerKey::keinUsbAngegeben, true},
    {F::usbAngegebenBeiMaxUsbNull, FehlerKey::usbAngegebenBeiMaxUsbNull, true},
    {F::feldLeer, FehlerKey::feldLeer, true},
    {F::wertZuLang, FehlerKey::wertZuLang, true},
    {F::fuehrendesBlank, FehlerKey::fuehrendesBlank, true},
    {F::nachfolgendesBlank, FehlerKey::nachfolgendesBlank, true},
    {F::zeichenNichtImZeichensatz, FehlerKey::ZeichenNichtImZeichensatz, true},
    {F::falscheAnzahlIndices, FehlerKey::falscheAnzahlIndices, true},
    {F::zuKleineKontextnummer, FehlerKey::zuKleineKontextnummer, false},
    {F::zuGrosseKontextnummer, FehlerKey::zuGrosseKontextnummer, true},
};

const PruefFehler& pruefFehler(unsigned id) {
    const auto it = std::find_if(std::begin(kPruefFehler), std::end(kPruefFehler),
                                 [id](const PruefFehler& f) { return f.id == id; });
    if (it == std::end(kPruefFehler)) {
        throw std::logic_error("Kein Fehler der formalen Pruefung: " + std::to_string(id));
    }
    return *it;
}

using Platzhalter = std::initializer_list<std::pair<const char*, std::string>>;

std::string fuelle(std::string text, Platzhalter platzhalter) {
    for (const auto& [name, wert] : platzhalter) {
        text = StringUtil::replaceAll(std::move(text), name, wert);
    }
    return text;
}

std::string dezimal(long zahl) {
    return StringUtil::intToString(static_cast<int>(zahl));
}

bool istBlank(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

}  // namespace

void CheckCommand::meldePruefFehler(IErgebnis* sink, const IIdentifier& id, unsigned fehlerId,
                                    Platzhalter platzhalter) {
    const PruefFehler& fehler = pruefFehler(fehlerId);
    if (!meldeFehlerAktiv) {
        return;  // the texts are not needed
    }
    const std::string text = fuelle(getFehlertext(static_cast<int>(fehlerId)), platzhalter);
    if (fehler.mitInfoZeile) {
        meldeFehler(sink, &id, fehler.fehlerKey, text);
    } else {
        meldeFehlerOhneLog(sink, &id, fehler.fehlerKey, text);
    }
}

void CheckCommand::pruefeFeldWert(Pruefdurchlauf& lauf, const IIdentifier& id, const FeldInfo& feld,
                                  const FeldWerteIteratorWrapper& werte) {
    if (!pruefeIndizes(lauf.sink, id, feld) || !pruefeUsb(lauf.sink, id, feld)) {
        return;
    }
    if (logger.isTraceEnabled()) {
        logger.trace("Field == " + feldInstanzIndex.getDaten()->getPfadText(&id));
    }
    RtInternalIdentifier intern(std::string(*feld.uniqueName), std::vector<int>(id.getIndizes()),
                                id.getUsb());
    if (!isIdentifierSelected(intern, lauf.filter)) {
        return;
    }
    if (feld.ohneWertpruefung) {
        merkeWert(lauf, std::move(intern), "X", "X", feld);
        return;
    }
    std::string wert = werte.getWert();
    if (wert.size() > static_cast<std::size_t>(kMaxZeichen) &&
        StringUtil::utf8Length(wert) > kMaxZeichen) {
        meldePruefFehler(lauf.sink, id, F::wertZuLang, {});
        feldInstanzIndex.registerValueIdentifier(id);
        return;
    }
    if (wert.find('\r') != std::string::npos) {
        wert = StringUtil::replaceAll(std::move(wert), "\r\n", "\n");
    }
    const int ergebnis = pruefeWert(lauf.sink, id, wert, feld);
    if (ergebnis == 2) {
        ++anzahlTestIdNummer;  // a test case, valid otherwise
    } else if (ergebnis != 0) {
        feldInstanzIndex.registerValueIdentifier(id);
        return;
    }
    std::string konvertiert =
        feld.format->convert(wert, &konvertierung, false, steuernummerDefinition);
    merkeWert(lauf, std::move(intern), std::move(wert), std::move(konvertiert), feld);
}

void CheckCommand::pruefeContainerWert(Pruefdurchlauf& lauf, const IIdentifier& id,
                                       const FeldInfo& gruppe,
                                       const FeldWerteIteratorWrapper& werte) {
    if (!pruefeIndizes(lauf.sink, id, gruppe)) {
        return;
    }
    std::string wert = werte.getWert();
    if (!wert.empty()) {
        std::string kopie = wert;
        merkeWert(lauf,
                  RtInternalIdentifier(std::string(id.getName()), std::vector<int>(id.getIndizes()),
                                       id.getUsb()),
                  std::move(wert), std::move(kopie), gruppe);
    }
}

bool CheckCommand::pruefeIndizes(IErgebnis* sink, const IIdentifier& id, const FeldInfo& info) {
    return pruefeAnzahlIndizes(sink, id, info) && pruefeUntereGrenzen(sink, id) &&
           pruefeObereGrenzen(sink, id, info);
}

bool CheckCommand::pruefeAnzahlIndizes(IErgebnis* sink, const IIdentifier& id,
                                       const FeldInfo& info) {
    const std::size_t gegeben = id.getIndizes().size();
    const std::size_t erwartet = info.maxima->size();
    if (gegeben == erwartet) {
        return true;
    }
    meldePruefFehler(sink, id, F::falscheAnzahlIndices,
                     {{"<fieldPathName>", id.getName()},
                      {"<numberOfIndicesSpecified>", dezimal(static_cast<long>(gegeben))},
                      {"<numberOfIndicesExpected>", dezimal(static_cast<long>(erwartet))}});
    return false;
}

// Position 0 is the form's running number, the last the row, those between the instances of
// the groups on the way.
bool CheckCommand::pruefeUntereGrenzen(IErgebnis* sink, const IIdentifier& id) {
    const std::vector<int>& i = id.getIndizes();
    if (i.empty()) {
        return true;
    }
    if (i[0] < 1) {
        meldePruefFehler(sink, id, F::zuKleineLfdNummer, {});
        return false;
    }
    for (std::size_t k = 1; k < i.size(); ++k) {
        if (i[k] >= 1) {
            continue;
        }
        if (k + 1 == i.size()) {
            meldePruefFehler(sink, id, F::zuKleineZeile, {});
        } else {
            meldePruefFehler(sink, id, F::zuKleineKontextnummer,
                             {{"<groupName>", getPfadPraefix(id.getName(), static_cast<int>(k))},
                              {"<groupIndexSpecified>", dezimal(i[k])}});
        }
        return false;
    }
    return true;
}

bool CheckCommand::pruefeObereGrenzen(IErgebnis* sink, const IIdentifier& id,
                                      const FeldInfo& info) {
    const std::vector<int>& i = id.getIndizes();
    const std::vector<long>& maxima = *info.maxima;
    if (i.empty()) {
        return true;
    }
    if (i[0] > maxima[0]) {
        meldePruefFehler(sink, id, F::zuGrosseLfdNummer, {});
        return false;
    }
    for (std::size_t k = 1; k < i.size(); ++k) {
        if (i[k] <= maxima[k]) {
            continue;
        }
        if (k + 1 == i.size()) {
            meldePruefFehler(sink, id, F::zuGrosseZeile, {});
        } else {
            meldePruefFehler(sink, id, F::zuGrosseKontextnummer,
                             {{"<groupName>", getPfadPraefix(id.getName(), static_cast<int>(k))},
                              {"<groupIndexSpecified>", dezimal(i[k])},
                              {"<maxGroupIndex>", dezimal(maxima[k])}});
        }
        return false;
    }
    return true;
}

bool CheckCommand::pruefeUsb(IErgebnis* sink, const IIdentifier& id, const FeldInfo& feld) {
    const int maxUsb = feld.maxUsb;
    hoechsterMaxUsb = std::max(hoechsterMaxUsb, maxUsb);
    const int usb = id.getUsb();
    unsigned fehler = F::keinFehler;
    if (maxUsb == USB_KEINE) {
        fehler = usb == USB_KEINE ? F::keinFehler : F::usbAngegebenBeiMaxUsbNull;
    } else if (usb == USB_KEINE) {
        fehler = F::keinUsbAngegeben;
    } else if (usb < 1) {
        fehler = F::zuKleinerUsb;
    } else if (usb > maxUsb) {
        fehler = F::zuGrosserUsb;
    }
    if (fehler == F::keinFehler) {
        return true;
    }
    meldePruefFehler(sink, id, fehler, {});
    return false;
}

int CheckCommand::pruefeWert(IErgebnis* sink, const IIdentifier& id, const std::string& wert,
                             const FeldInfo& feld) {
    unsigned fehler = F::keinFehler;
    if (wert.empty()) {
        fehler = F::feldLeer;
    } else if (!pruefeZeichensatz(wert, feld)) {
        fehler = F::zeichenNichtImZeichensatz;
    } else if (istBlank(wert.front())) {
        fehler = F::fuehrendesBlank;
    } else if (istBlank(wert.back())) {
        fehler = F::nachfolgendesBlank;
    }
    if (fehler != F::keinFehler) {
        meldePruefFehler(sink, id, fehler, {});
        return 1;
    }
    const FormatPruefungKontext kontext(std::string(wert), &id, sink, !meldeFehlerAktiv,
                                        &konvertierung, steuernummerDefinition, &logger,
                                        feldInstanzIndex.getDaten(), metaData->istQuellDatenart());
    return feld.format->validate(kontext, metaData);
}

// Enumeration keys that the display settings convert are tested against their table instead.
bool CheckCommand::pruefeZeichensatz(const std::string& wert, const FeldInfo& feld) const {
    if (feld.enumeration && konvertierung.isKonvertiereEnumerationen()) {
        return true;
    }
    return zeichenTester.test(wert);
}

void CheckCommand::merkeWert(Pruefdurchlauf& lauf, RtInternalIdentifier&& id, std::string&& wert,
                             std::string&& konvertiert, const FeldInfo& feld) {
    lauf.akzeptiert.merke(
        {std::move(id), std::move(wert), std::move(konvertiert), feld.maxUsb != USB_KEINE});
}

}  // namespace talvekrules_42_0
