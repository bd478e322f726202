/*
 * Tests the content of a single value and records it if it passes. A field value goes through
 * place, selection, length, characters and blanks, then the field's format, and is finally
 * converted to its internal form; a group value needs only valid indices and some text. merkeWert
 * puts what passed into the run's collection, while a field value that fails on its content leaves
 * its identifier in the index.
 */
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/check/FeldWerteIteratorWrapper.h"
#include "rules/evaluation/check/Pruefdurchlauf.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

/// A longer value is refused before any other text test.
constexpr int kMaxZeichen = 99999;

using F = FormalerFehler;

bool istBlank(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

}  // namespace

void CheckCommand::pruefeFeldWert(Pruefdurchlauf& lauf, const IIdentifier& id, const FeldInfo& feld,
                                  const FeldWerteIteratorWrapper& werte) {
    // Place errors are reported even for values outside the selection, since the filter is applied
    // only afterwards. Such a value is dropped without an entry in the index.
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
        // The text is not even fetched for these fields; "X" stands as both display and internal
        // form.
        merkeWert(lauf, std::move(intern), "X", "X", feld);
        return;
    }
    std::string wert = werte.getWert();
    // A UTF-8 text never has more characters than bytes, so the characters are counted only when
    // the byte count exceeds the limit. A text of 60000 two-byte characters has 120000 bytes but
    // passes.
    if (wert.size() > static_cast<std::size_t>(kMaxZeichen) &&
        StringUtil::utf8Length(wert) > kMaxZeichen) {
        meldePruefFehler(lauf.sink, id, F::wertZuLang, {});
        feldInstanzIndex.registerValueIdentifier(id);
        return;
    }
    // Done before the tests, so that characters, format and recorded value all see the same line
    // ends. A '\r' without a following '\n' stays in the text.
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
    // Conversion runs only on text that the format has accepted, and before wert is moved away
    // below.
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
    // An empty group is no error and is not recorded; ergaenzeGruppen may still add it as "X" when
    // a selected value lies beneath it.
    if (!wert.empty()) {
        // Display and internal form are the same for a group, and merkeWert takes over both
        // strings, so a second one is needed.
        std::string kopie = wert;
        merkeWert(lauf,
                  RtInternalIdentifier(std::string(id.getName()), std::vector<int>(id.getIndizes()),
                                       id.getUsb()),
                  std::move(wert), std::move(kopie), gruppe);
    }
}

int CheckCommand::pruefeWert(IErgebnis* sink, const IIdentifier& id, const std::string& wert,
                             const FeldInfo& feld) {
    unsigned fehler = F::keinFehler;
    // Has to come first, because front() and back() are undefined on an empty string. The chain
    // stops at the first error: a value with blanks at both ends is reported for the leading one
    // only.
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
    // The format reports its own violations to the sink, so it gets the silent flag along with it.
    // Its result is passed on unchanged as the result of this method.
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
