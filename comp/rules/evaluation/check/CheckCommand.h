#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/api/data/IDaten.h"
#include "rules/api/data/IErgebnis.h"
#include "rules/api/data/IIdentifier.h"
#include "rules/api/logging/ILogger.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/check/IValidatorIntern.h"
#include "rules/evaluation/check/LegalCharTester.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0 {

class FeldWerteIteratorWrapper;
struct FeldInfo;
struct Pruefdurchlauf;

/// The formal check of one data set against the metadata of its data type: every value's path,
/// indices, sub-area number, length, characters and blanks, then the field's format. Each
/// violation goes to the result sink under the category "formalePruefung" (art 1); the values
/// that passed and the identifiers of those that failed fill the field-instance index that the
/// rule evaluation reads afterwards.
///
/// Borrows validator, metadata, logger and data set, which must outlive it; copies the mode.
/// One thread at a time; several commands may check over one metadata object at once.
class CheckCommand {
public:
    /// The default mode; the data set is handed to the index. The logger may be null (silent).
    /// Throws std::invalid_argument for null metadata, and the conversion settings' exception
    /// for a metadata decimal separator they refuse.
    CheckCommand(IValidatorIntern* validator, IMetaDataValidierung* metaData, ILogger* logger,
                 IDaten* daten);
    /// A copy of the given mode; the data set is set later through the index
    /// (getFeldInstanzIndex().setDaten).
    CheckCommand(IValidatorIntern* validator, const ValidierungsModus& modus,
                 IMetaDataValidierung* metaData, ILogger* logger);
    virtual ~CheckCommand();
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    /// Checks the values of the data set; with a non-empty identifier set only the values it
    /// selects (with their groups, where field names are not unique) are tested beyond their
    /// indices and recorded. Errors in the data are reports, never exceptions; exceptions of the
    /// metadata, the data set and the formats pass to the caller and abandon the run. Throws
    /// std::logic_error when no data set is set. The sink may be null only while reporting is
    /// off (meldeModus 1).
    void execute(const std::set<RtInternalIdentifier>* identifiers, IErgebnis* sink);

    /// The index that execute fills; lives as long as the command.
    FieldInstanceIndex& getFeldInstanzIndex() { return feldInstanzIndex; }
    const ValidierungsModus& getModus() const { return modus; }
    const KonvertierungsInformation& getKonvertierung() const { return konvertierung; }
    /// Values whose format check found a test identification number, over all runs.
    std::int32_t getAnzahlTestIdNummer() const { return anzahlTestIdNummer; }
    /// The largest maximum sub-area number of the fields met, -1 before any.
    std::int32_t getHoechsterMaxUsb() const { return hoechsterMaxUsb; }

private:
    // Reporting.
    std::string getFehlertext(int id) const;
    void meldeFehler(IErgebnis* sink, const IIdentifier* id, const std::string& fehlerKey,
                     const std::string& text);
    void meldeFehlerOhneLog(IErgebnis* sink, const IIdentifier* id, const std::string& fehlerKey,
                            const std::string& text);
    /// One of the check's own errors, its placeholders (besides the field name) filled in.
    void meldePruefFehler(IErgebnis* sink, const IIdentifier& id, unsigned fehlerId,
                          std::initializer_list<std::pair<const char*, std::string>> platzhalter);

    // The steps of execute.
    std::set<RtInternalIdentifier> ergaenzeAuswahl(
        const std::set<RtInternalIdentifier>& identifiers) const;
    static IdentifierFilter baueFilter(const std::set<RtInternalIdentifier>* auswahl);
    void pruefeWerte(Pruefdurchlauf& lauf);
    void pruefeFeldWert(Pruefdurchlauf& lauf, const IIdentifier& id, const FeldInfo& feld,
                        const FeldWerteIteratorWrapper& werte);
    void pruefeContainerWert(Pruefdurchlauf& lauf, const IIdentifier& id, const FeldInfo& gruppe,
                             const FeldWerteIteratorWrapper& werte);
    void registriereWerte(Pruefdurchlauf& lauf);
    void ergaenzeGruppen(Pruefdurchlauf& lauf);
    void meldeUnbekannteFelder(IErgebnis* sink);

    // The tests of one value; each reports its error and answers false on failure.
    bool pruefeIndizes(IErgebnis* sink, const IIdentifier& id, const FeldInfo& info);
    bool pruefeAnzahlIndizes(IErgebnis* sink, const IIdentifier& id, const FeldInfo& info);
    bool pruefeUntereGrenzen(IErgebnis* sink, const IIdentifier& id);
    bool pruefeObereGrenzen(IErgebnis* sink, const IIdentifier& id, const FeldInfo& info);
    bool pruefeUsb(IErgebnis* sink, const IIdentifier& id, const FeldInfo& feld);
    /// 0 valid, 1 an error, 2 a test identification number.
    int pruefeWert(IErgebnis* sink, const IIdentifier& id, const std::string& wert,
                   const FeldInfo& feld);
    bool pruefeZeichensatz(const std::string& wert, const FeldInfo& feld) const;
    void merkeWert(Pruefdurchlauf& lauf, RtInternalIdentifier&& id, std::string&& wert,
                   std::string&& konvertiert, const FeldInfo& feld);

    LoggerImpl stillerLogger;  // stands in for a null logger
    ValidationLogger logger;
    ValidierungsModus modus;
    KonvertierungsInformation konvertierung;
    IValidatorIntern* validator;
    IMetaDataValidierung* metaData;
    FieldInstanceIndex feldInstanzIndex;
    LegalCharTester zeichenTester;
    bool meldeFehlerAktiv;
    std::int32_t anzahlTestIdNummer = 0;
    std::int32_t hoechsterMaxUsb = -1;
    const IDefdatenSteuernummer* steuernummerDefinition;
};

}  // namespace talvekrules_42_0
