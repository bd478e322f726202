#include "rules/evaluation/check/CheckCommand.h"

#include <stdexcept>

#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

/// The conversion settings of the data type's decimal separator and year.
KonvertierungsInformation konvertierungFuer(const IMetaDataValidierung* metaData,
                                            const DarstellungsInformation& darstellung) {
    if (metaData == nullptr) {
        throw std::invalid_argument("CheckCommand ohne Metadaten");
    }
    return KonvertierungsInformation(metaData->getDezimaltrenner(), darstellung,
                                     static_cast<std::uint32_t>(metaData->getJahr()));
}

/// Reporting mode 1 finds violations without reporting them.
constexpr std::int32_t kMeldeModusStumm = 1;

}  // namespace

CheckCommand::CheckCommand(IValidatorIntern* validator, IMetaDataValidierung* metaData,
                           ILogger* logger, IDaten* daten)
    : CheckCommand(validator, ValidierungsModus(), metaData, logger) {
    feldInstanzIndex.setDaten(daten);
}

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
    if (!meldeFehlerAktiv) {
        return;
    }
    const std::string pfad = feldInstanzIndex.getDaten()->getPfadText(id);
    reportFormatFehler(sink, fehlerKey, id, StringUtil::replaceAll(text, "<fieldName>", pfad),
                       false);
}

}  // namespace talvekrules_42_0
