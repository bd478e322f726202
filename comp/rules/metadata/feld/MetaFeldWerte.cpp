/*
 * Answers the field keys that take parameters and moves values from one field to another.
 * getWertParams picks a handler by key, and each handler unpacks its boost::any list by exact
 * type. Length queries measure the texts or patterns of the given display settings.
 * Transformations apply a conversion kind and then ask the target field, through its own
 * getWertParams, whether it accepts the result. Conversion settings are built afresh from the
 * owner's values for each use.
 */
#include <cstdlib>
#include <stdexcept>

#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/formats/transformation/WertTransformation.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/FeldtypGruppen.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/model/conversion/Konvertierung.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/StringUtil.h"

// The keys of a field that take parameters.

namespace talvekrules_42_0 {
namespace {

using Parameter = std::vector<boost::any>;

const char* const kFalscheTransformationsParameter =
    "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
    "KonvertierungsInformation] beinhalten.";

const std::string& pfadVon(const IMetaFeld& feld) {
    return boost::any_cast<const std::string&>(feld.getWert(MetaFeldSchluessel::KEY_PfadName));
}

// The text "null" marks a display value that is not set; the field's own value under the key is
// measured in its place.
int laengeVon(const std::string& displayWert, const IMetaFeld& feld, const std::string& key) {
    return StringUtil::utf8Length(
        displayWert != "null" ? displayWert : boost::any_cast<std::string>(feld.getWert(key)));
}

}  // namespace

boost::any MetaFeld::getWertParams(const std::string& key, const Parameter& params) const {
    if (key == KEY_WertZuordnung) {
        return wertZuordnungParam(params);
    }
    if (key == KEY_Validierung) {
        return pruefeWertParam(params);
    }
    if (key == KEY_WertTransformation) {
        return transformiereParam(params);
    }
    if (key == KEY_MinLaenge || key == KEY_MaxLaenge) {
        return laengeParam(key, params);
    }
    // Keys without a handler are answered as if no parameters had been given; the list is ignored.
    return getWert(key);
}

boost::any MetaFeld::wertZuordnungParam(const Parameter& params) const {
    if (params.empty()) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_WertZuordnung' muss der Pfad des anderen Feldes angegeben "
            "werden.");
    }
    // The assignment belongs to a pair of fields: the owner gets this field's path first and the
    // other field's path second.
    return owner_->getWertZuordnung(pfadName_, boost::any_cast<const std::string&>(params[0]));
}

int MetaFeld::getVZ() const {
    const auto* vz = boost::any_cast<std::string>(&owner_->getWert(MetaDatenartVZApp::KEY_VZ));
    // The fallback applies when the owner holds no string. A string that does not start with a
    // number gives 0 through atoi, not 2000.
    return vz != nullptr ? std::atoi(vz->c_str()) : 2000;
}

std::unique_ptr<KonvertierungsInformation> MetaFeld::erzeugeKonvertierungsInformation(
    const DarstellungsInformation* display) const {
    // The separator must be stored as a char; another type, or none, raises boost::bad_any_cast.
    const char trenner =
        boost::any_cast<char>(owner_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner));
    return std::make_unique<KonvertierungsInformation>(
        trenner, display != nullptr ? *display : DarstellungsInformation(),
        static_cast<std::uint32_t>(getVZ()));
}

boost::any MetaFeld::laengeParam(const std::string& key, const Parameter& params) const {
    if (params.size() >= 2) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    // The prefixes cover the date types as well as "Ja" and "JaNein". For other types the display
    // parameter is not even checked for its type, since it cannot change the length.
    if (params.empty() ||
        !(StringUtil::startsWith(feldtyp_, "Datum") || StringUtil::startsWith(feldtyp_, "Ja"))) {
        return getWert(key);
    }
    const auto* display = boost::any_cast<DarstellungsInformation>(&params[0]);
    if (display == nullptr) {
        throw std::runtime_error(
            "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    return getDarstellungsLaenge(*display, key);
}

int MetaFeld::getDarstellungsLaenge(const DarstellungsInformation& display,
                                    const std::string& key) const {
    const auto info = erzeugeKonvertierungsInformation(&display);
    const bool maximal = key == KEY_MaxLaenge;
    // This type has a single text, so minimum and maximum are the same once the display settings
    // supply one.
    if (feldtyp_ == "Ja") {
        // The yes format answers its own length as an int, so it is read as one.
        return info->getWertWahr() == "null" ? boost::any_cast<int>(getWert(key))
                                             : StringUtil::utf8Length(info->getWertWahr());
    }
    // With "Ja" and "Nein" as texts the maximum is 4 and the minimum 2. Each text falls back to
    // the field's own separately, so one may come from the display and the other from the field.
    if (feldtyp_ == "JaNein") {
        const int wahr = laengeVon(info->getWertWahr(), *this, KEY_WertWahr);
        const int falsch = laengeVon(info->getWertFalsch(), *this, KEY_WertFalsch);
        return maximal ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    // The remaining types must have a date format; otherwise the reference cast throws
    // std::bad_cast.
    const auto& datum = dynamic_cast<const FormatDefinitionDatum&>(*format_);
    // The range case has to be tested first, because a range format also passes as a plain date
    // format and would be measured without its separator and second date.
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(&datum)) {
        return maximal ? info->getDatumBereichLaenge(datum.getMuster(), bereich->getTrenner())
                       : info->getMusterBereichLaenge(datum.getMuster(), bereich->getTrenner());
    }
    return maximal ? info->getDatumLaenge(datum.getMuster())
                   : info->getMusterLaenge(datum.getMuster());
}

boost::any MetaFeld::transformiereParam(const Parameter& params) const {
    try {
        // The expected order is value, target field, conversion kind, constant and the flag
        // negativAlsNull. Entries after the fifth are ignored.
        if (params.size() < 5) {
            throw std::invalid_argument(kFalscheTransformationsParameter);
        }
        // The stored type must be exactly const IMetaFeld*; a pointer to a derived class such as
        // MetaFeld fails the cast.
        const auto* ziel = boost::any_cast<const IMetaFeld*>(params[1]);
        if (ziel == nullptr) {
            throw std::invalid_argument(kFalscheTransformationsParameter);
        }
        return transformiereWert(boost::any_cast<const std::string&>(params[0]), ziel,
                                 boost::any_cast<const std::string&>(params[2]),
                                 boost::any_cast<const std::string&>(params[3]),
                                 boost::any_cast<bool>(params[4]));
    } catch (const std::runtime_error&) {
        // std::runtime_error carries the specific messages of transformiereWert and passes
        // unchanged, so this handler must stand before the general one. Wrong parameter types and
        // the std::invalid_argument thrown above end up as the general parameter message.
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error(kFalscheTransformationsParameter);
    }
}

std::string MetaFeld::transformiereWert(const std::string& value, const IMetaFeld* target,
                                        const std::string& art, const std::string& konstante,
                                        bool negativAlsNull) const {
    const WertTransformation& transformation = getWertTransformation(feldtyp_);
    // The conversion kind is parsed outside the try block, so an error in it is not reported as a
    // value that cannot be transformed.
    const Konvertierung konvertierung(parseKonvertierungsart(art), std::string(konstante),
                                      negativAlsNull);
    std::string ergebnis;
    try {
        ergebnis = wendeKonvertierungAn(transformation, value, konvertierung, this, target);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + value + "' kann nicht vom Quellfeld '" + pfadName_ +
                                 "' ins Zielfeld '" + pfadVon(*target) + "' transformiert werden.");
    }
    // An empty result counts as invalid without asking the target. The target is dereferenced for
    // both error messages, so it must not be null.
    if (ergebnis.empty() || !istGueltigFuerZielfeld(ergebnis, target)) {
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" +
                                 pfadVon(*target) + "' nicht gueltig.");
    }
    return ergebnis;
}

bool MetaFeld::istGueltigFuerZielfeld(const std::string& value, const IMetaFeld* target) const {
    // The type tested is that of this field, the source, not the target's.
    if (istSteuernummernTyp(feldtyp_)) {
        return true;
    }
    try {
        // The answer itself is not used; acceptance means that no std::runtime_error was thrown.
        // Other exceptions, such as boost::bad_any_cast, pass to the caller.
        target->getWertParams(KEY_Validierung, {boost::any(value)});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace talvekrules_42_0
