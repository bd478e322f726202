/*
 * Holds what a date format knows about itself and converts and orders its values. The constructor
 * derives the property values once from the parameter record, and getWert then hands out pointers
 * to them. Conversion and comparison work from the internal pattern muster_, whereas a check
 * parses by the display pattern. The range format builds on this class: it replaces the properties
 * through setzeFormat and steers compare through getVergleichszeitpunkt.
 */
#include "rules/formats/datum/FormatDefinitionDatum.h"

#include <stdexcept>
#include <utility>

#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/RecordLesen.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// The kind serves as index into the names, 0 to 3; a kind outside that range gives an empty any
// instead of reading past the table.
boost::any teilBekanntArtName(int art) {
    static const char* const namen[] = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};
    if (art < 0 || art > 3) {
        return boost::any();
    }
    return std::string(namen[art]);
}

// Apostrophes only mark literal text and do not appear in a value: "yyyy-MM-dd'T'HH:mm" has 18
// characters and gives the length 16.
int laengeOhneApostrophe(const std::string& muster) {
    return static_cast<int>(muster.size()) - StringUtil::countChar(muster, '\'');
}

}  // namespace

std::string datumFormatText(const std::string& muster) {
    return StringUtil::replaceChar(StringUtil::replaceChar(muster, 'd', 'T'), 'y', 'J');
}

// ohneJahr_ is computed from muster_ and relies on muster_ being declared before it. format_ and
// laenge_ are declared ahead of muster_, so they can only be filled in the body.
FormatDefinitionDatum::FormatDefinitionDatum(const DatumParameter& p)
    : feldtyp_(std::string("Datum")),
      muster_(textAus(p.Muster)),
      ohneJahr_(hasDayAndMonthWithoutYear(muster_)),
      jahrPruefung_(p.JahrPruefung != 0),
      teilBekanntArt_(p.TeilBekanntArt),
      teilBekanntArtName_(teilBekanntArtName(p.TeilBekanntArt)) {
    format_ = datumFormatText(muster_);
    laenge_ = laengeOhneApostrophe(muster_);
}

// Belongs in the constructor of a derived format: getWert gives out addresses of these members, so
// a later call would change values that readers already hold.
void FormatDefinitionDatum::setzeFormat(std::string feldtyp, const std::string& formatText,
                                        int laenge) {
    feldtyp_ = std::move(feldtyp);
    format_ = formatText;
    laenge_ = laenge;
}

int FormatDefinitionDatum::jahrAus(const IMetaDataValidierung* meta) {
    return metaAus(meta).getJahr();
}

const IMetaDataValidierung& FormatDefinitionDatum::metaAus(const IMetaDataValidierung* meta) {
    if (meta == nullptr) {
        throw std::invalid_argument("Eine Datumspruefung braucht die Metadaten fuer das Jahr.");
    }
    return *meta;
}

// The pointer refers to a member and is valid as long as the format. Both length keys share one
// value, since a pattern has a single length.
const boost::any* FormatDefinitionDatum::getWert(const std::string& key) const {
    if (key == MetaFeldSchluessel::KEY_MinLaenge || key == MetaFeldSchluessel::KEY_MaxLaenge) {
        return &laenge_;
    }
    if (key == MetaFeldSchluessel::KEY_Feldtyp) {
        return &feldtyp_;
    }
    if (key == MetaFeldSchluessel::KEY_Format) {
        return &format_;
    }
    return key == MetaFeldSchluessel::KEY_TeilBekanntArt ? &teilBekanntArtName_ : keinWert();
}

std::string FormatDefinitionDatum::getLeerwert(const IMetaDataValidierung* /*meta*/,
                                               const DarstellungsInformation* /*d*/) const {
    return std::string();
}

int FormatDefinitionDatum::getFormatArt() const {
    return FormatArtDatum;
}

std::string FormatDefinitionDatum::convert(const std::string& wert,
                                           const KonvertierungsInformation* info,
                                           bool zurOberflaeche,
                                           const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty() || info == nullptr) {
        return wert;
    }
    return zurOberflaeche ? info->datumNachDarstellung(wert, muster_, isTeilBekannt())
                          : info->datumNachIntern(wert, muster_, isTeilBekannt());
}

// Goes through the virtual getVergleichszeitpunkt, so a derived format changes the order there
// although compare itself is final. Value a is read first; if both are unreadable, the exception
// is that of a.
int FormatDefinitionDatum::compare(const std::string& a, const std::string& b) const {
    const boost::posix_time::ptime zeitpunktA = getVergleichszeitpunkt(a);
    return vergleicheZeitpunkte(zeitpunktA, getVergleichszeitpunkt(b));
}

// Expects the value in internal form, as it is parsed by muster_ and not by a display pattern.
boost::posix_time::ptime FormatDefinitionDatum::getVergleichszeitpunkt(
    const std::string& wert) const {
    return DatumParser(std::string(wert), std::string(muster_)).getZeitpunkt();
}

int FormatDefinitionDatum::vergleicheZeitpunkte(const boost::posix_time::ptime& a,
                                                const boost::posix_time::ptime& b) {
    if (a > b) {
        return 1;
    }
    return a == b ? 0 : -1;
}

const std::string& FormatDefinitionDatum::getMuster() const {
    return muster_;
}

const char* FormatDefinitionDatum::getFormatPlatzhalter() const {
    return "<dateFormat>";
}

}  // namespace talvekrules_42_0
