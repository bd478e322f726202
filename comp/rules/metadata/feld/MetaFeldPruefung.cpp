/*
 * Checks single values against the field's format and converts them between display and internal
 * form. All checks end in pruefeFormal, which runs the format's validate with throwaway helper
 * objects. pruefeWertParam turns a failure into an exception, pruefeEinzelwert into an error text.
 * convert checks through pruefeEinzelwert and gives a result only when no error text came back.
 */
#include <stdexcept>

#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/evaluation/values/ValidType.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/FeldtypGruppen.h"
#include "rules/metadata/feld/FormalUngueltigException.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"
#include "rules/model/text/StringUtil.h"

// The formal checks of single values and the conversion between display and internal form.

namespace talvekrules_42_0 {

int MetaFeld::pruefeFormal(const std::string& value, const std::string& feldName, int usb,
                           const KonvertierungsInformation& info,
                           const IDefdatenSteuernummer* taxData, std::string* fehlertext) const {
    // Each check has companions of its own, so concurrent checks share nothing.
    LoggerImpl stumm;
    // The logger and the context below are given addresses of locals, so these objects must be
    // declared first and stay alive until validate has returned.
    ValidationLogger logger(&stumm);
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier feld(std::string(feldName), std::vector<int>{1, 1}, usb);
    const IMetaDataValidierung* meta = owner_->getValidierung();
    const FormatPruefungKontext kontext(std::string(value), &feld, &ergebnis, false, &info, taxData,
                                        &logger, &daten, meta->istQuellDatenart());
    const int resultat = format_->validate(kontext, meta);
    // Result 1 is the one treated as a failure. For other results the caller's text is left
    // untouched, and of several entries the first supplies the text.
    if (resultat == 1 && fehlertext != nullptr) {
        *fehlertext =
            ergebnis.getEintraege().empty() ? std::string() : ergebnis.getEintraege().front().text;
    }
    return resultat;
}

boost::any MetaFeld::pruefeWertParam(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // The any_casts demand the exact types: a std::string, then a const IDefdatenSteuernummer*. A
    // pointer to non-const raises boost::bad_any_cast, not the std::runtime_error that reports an
    // invalid value.
    const auto& value = boost::any_cast<const std::string&>(params[0]);
    const IDefdatenSteuernummer* taxData =
        params.size() >= 2 ? boost::any_cast<const IDefdatenSteuernummer*>(params[1]) : nullptr;
    if (taxData == nullptr && istSteuernummernTyp(feldtyp_)) {
        return VALID_WAHR;  // tax numbers are checked only against their definition data
    }
    const auto info = erzeugeKonvertierungsInformation(nullptr);
    if (pruefeFormal(value, pfadName_, 1, *info, taxData, nullptr) == 1) {
        throw std::runtime_error("Der Wert '" + value + "' ist fuer das Feld '" + pfadName_ +
                                 "' nicht gueltig.");
    }
    return true;
}

std::string MetaFeld::pruefeEinzelwert(const std::string& value,
                                       const KonvertierungsInformation* info,
                                       const IDefdatenSteuernummer* taxData) const {
    std::string fehlertext;
    // The info is dereferenced, so it must not be null. Errors are reported under the short field
    // name here, whereas pruefeWertParam passes the full path.
    pruefeFormal(value, getName(), -2, *info, taxData, &fehlertext);
    return fehlertext;
}

std::string MetaFeld::convert(const std::string& value, const DarstellungsInformation* display,
                              bool toDisplay, const IDefdatenSteuernummer* taxData) const {
    // This exit comes before the line-break replacement, so such a value is returned with its
    // "\r\n" intact.
    if (stringFormat_ != nullptr && stringFormat_->isNoValueValidation()) {
        return value;
    }
    const auto info = erzeugeKonvertierungsInformation(display);
    const std::string wert = StringUtil::replaceAll(value, "\r\n", "\n");
    std::string konvertiert;
    std::string fehler;
    // The check follows the form the input is in: internal input is checked with default display
    // settings, display input with the caller's. The conversion at the end uses the caller's
    // settings in both directions.
    if (toDisplay) {
        // The value is in internal form, so it is checked without display settings.
        fehler = pruefeEinzelwert(wert, erzeugeKonvertierungsInformation(nullptr).get(), taxData);
    } else {
        // Tax numbers are converted before the check, so an exception from the conversion takes
        // precedence over the check's error text. The result is kept and, unless empty, saves the
        // second conversion at the end.
        if (feldtyp_ == "Steuernummer") {
            konvertiert = format_->convert(wert, info.get(), false, taxData);
        }
        fehler = pruefeEinzelwert(wert, info.get(), taxData);
    }
    if (!fehler.empty()) {
        throw FormalUngueltigException("Der Wert '" + wert +
                                       "' ist mit der gegebenen Darstellungsinformation formal "
                                       "ungueltig: " +
                                       fehler);
    }
    return !konvertiert.empty() ? konvertiert
                                : format_->convert(wert, info.get(), toDisplay, taxData);
}

}  // namespace talvekrules_42_0
