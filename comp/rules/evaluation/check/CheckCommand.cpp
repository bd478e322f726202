/*
 * Sets up a formal check and turns the violations it finds into reports. The constructors bind the
 * command's own copies of mode and conversion settings to the index, and the tests in the other
 * CheckCommand sources then hand their findings to meldePruefFehler. From there an error number is
 * looked up in one table, its message text is filled in, and the report goes to the sink, for some
 * errors after an info line in the log. One flag, derived once from the reporting mode, decides
 * whether texts are built at all.
 */
#include "rules/evaluation/check/CheckCommand.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

/// The conversion settings of the data type's decimal separator and year.
KonvertierungsInformation konvertierungFuer(const IMetaDataValidierung* metaData,
                                            const DarstellungsInformation& darstellung) {
    // This runs while the constructor initialises its members, before zeichenTester dereferences
    // the same pointer, so null metadata ends in this exception and not in a null access.
    if (metaData == nullptr) {
        throw std::invalid_argument("CheckCommand ohne Metadaten");
    }
    return KonvertierungsInformation(metaData->getDezimaltrenner(), darstellung,
                                     static_cast<std::uint32_t>(metaData->getJahr()));
}

/// Reporting mode 1 finds violations without reporting them.
constexpr std::int32_t kMeldeModusStumm = 1;

using F = FormalerFehler;

/// The errors that the check itself finds, with their keys; those with an info line go through
/// meldeFehler, the others through meldeFehlerOhneLog.
struct PruefFehler {
    unsigned id;
    const char* fehlerKey;
    bool mitInfoZeile;
};

// Each error number passed to meldePruefFehler needs a row here. The rows for numbers that are too
// small carry false and so leave no info line, while their counterparts for numbers that are too
// large carry true.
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

// Linear search over the table. A number without a row is a programming error, not an error in the
// data, hence the logic_error.
const PruefFehler& pruefFehler(unsigned id) {
    const auto it = std::find_if(std::begin(kPruefFehler), std::end(kPruefFehler),
                                 [id](const PruefFehler& f) { return f.id == id; });
    if (it == std::end(kPruefFehler)) {
        throw std::logic_error("Kein Fehler der formalen Pruefung: " + std::to_string(id));
    }
    return *it;
}

using Platzhalter = std::initializer_list<std::pair<const char*, std::string>>;

// Replaces the pairs one after another in the same text. Placeholders without a pair stay as they
// are; "<fieldName>" is left for meldeFehlerOhneLog.
std::string fuelle(std::string text, Platzhalter platzhalter) {
    for (const auto& [name, wert] : platzhalter) {
        text = StringUtil::replaceAll(std::move(text), name, wert);
    }
    return text;
}

}  // namespace

CheckCommand::CheckCommand(IValidatorIntern* validator, IMetaDataValidierung* metaData,
                           ILogger* logger, IDaten* daten)
    : CheckCommand(validator, ValidierungsModus(), metaData, logger) {
    feldInstanzIndex.setDaten(daten);
}

// The parameter modus hides the member of that name, so this->modus is deliberate: the index keeps
// working with the address it is given, and the other constructor passes a temporary mode that is
// gone after construction. Initialisation follows the order of declaration in the class, so modus
// must stay declared before konvertierung, and both before feldInstanzIndex.
CheckCommand::CheckCommand(IValidatorIntern* validator, const ValidierungsModus& modus,
                           IMetaDataValidierung* metaData, ILogger* logger)
    : logger(logger != nullptr ? logger : &stillerLogger),
      modus(modus),
      konvertierung(konvertierungFuer(metaData, this->modus.darstellung)),
      validator(validator),
      metaData(metaData),
      feldInstanzIndex(metaData, &this->modus, &konvertierung),
      zeichenTester(&metaData->getZeichensatz()),
      meldeFehlerAktiv(this->modus.meldeModus != kMeldeModusStumm),
      steuernummerDefinition(this->modus.steuernummerDefinition) {}

CheckCommand::~CheckCommand() = default;

std::string CheckCommand::getFehlertext(int id) const {
    return getFormalerFehlertext(static_cast<unsigned>(id), metaData->istQuellDatenart());
}

// Writes the info line and then reports. The line shows the text as passed in, with "<fieldName>"
// still unreplaced, because the path already stands at its start.
void CheckCommand::meldeFehler(IErgebnis* sink, const IIdentifier* id, const std::string& fehlerKey,
                               const std::string& text) {
    if (meldeFehlerAktiv && logger.isInfoEnabled()) {
        logger.info("Feld <" + feldInstanzIndex.getDaten()->getPfadText(id) +
                    "> hat formalen Fehler " + fehlerKey + ": " + text);
    }
    meldeFehlerOhneLog(sink, id, fehlerKey, text);
}

void CheckCommand::meldeFehlerOhneLog(IErgebnis* sink, const IIdentifier* id,
                                      const std::string& fehlerKey, const std::string& text) {
    // Returning before the sink is touched is what allows a null sink while reporting is off.
    if (!meldeFehlerAktiv) {
        return;
    }
    const std::string pfad = feldInstanzIndex.getDaten()->getPfadText(id);
    reportFormatFehler(sink, fehlerKey, id, StringUtil::replaceAll(text, "<fieldName>", pfad),
                       false);
}

void CheckCommand::meldePruefFehler(IErgebnis* sink, const IIdentifier& id, unsigned fehlerId,
                                    Platzhalter platzhalter) {
    // The lookup comes before the mode test, so an error number without a table row throws in
    // silent mode too.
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

}  // namespace talvekrules_42_0
