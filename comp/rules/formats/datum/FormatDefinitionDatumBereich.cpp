/*
 * Checks, converts and orders ranges of two dates that share one pattern and are joined by a
 * separator. The base class keeps the pattern and the year check and supplies the message
 * building; this class adds the separator and the year reference. A check fetches pattern and
 * separator in display form, splits the value, parses both halves and then compares them.
 * Conversion and ordering start from the internal pattern and separator instead.
 */
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/RecordLesen.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/dates/DatumBereich.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"

namespace talvekrules_42_0 {
namespace {

// Everything but the pattern and the year check stays zero, so isTeilBekannt() is false for a
// range.
DatumParameter datumTeil(const DatumBereichParameter& p) {
    return DatumParameter{p.Muster, p.JahrPruefung, {0, 0, 0}, 0};
}

}  // namespace

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichParameter& p)
    : FormatDefinitionDatum(datumTeil(p)),
      trenner_(textAus(p.Trenner)),
      jahresbezug_(p.Jahresbezug) {
    // The base constructor has described a single date; this replaces its field type, format text
    // and length. "dd.MM.yyyy" with "-" gives "TT.MM.JJJJ-TT.MM.JJJJ" and the length 10 + 1 + 10 =
    // 21.
    const std::string bereich = getMuster() + trenner_ + getMuster();
    setzeFormat("DatumBereich", datumFormatText(bereich), static_cast<int>(bereich.size()));
}

int FormatDefinitionDatumBereich::validate(const FormatPruefungKontext& kontext,
                                           const IMetaDataValidierung* meta) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    // Read for every range, so null metadata throw even when the pattern has a year.
    const int jahr = jahrAus(meta);
    const std::string anzeigeMuster = info.getDarstellungsMuster(getMuster());
    const std::string trenner = info.getDatumBereichTrenner(trenner_);
    return pruefeBereich(kontext, trenner, anzeigeMuster,
                         info.istJahrlosesDatumUmzustellen(getMuster()), jahr);
}

int FormatDefinitionDatumBereich::pruefeBereich(const FormatPruefungKontext& kontext,
                                                const std::string& trenner,
                                                const std::string& anzeigeMuster, bool umstellen,
                                                int jahr) const {
    const std::string& wert = kontext.getWert();
    // All errors of a range show the whole range pattern, both dates with the separator between
    // them.
    const auto melde = [&](unsigned id, const char* key) {
        return meldeDatumFehler(kontext, getMeldungsMuster(anzeigeMuster + trenner + anzeigeMuster),
                                id, key);
    };
    // A missing separator has a key of its own but shares its message id with the other malformed
    // ranges.
    if (wert.find(trenner) == std::string::npos) {
        return melde(FormalerFehler::datumBereichFormatFalsch, FehlerKey::datumBereichTrennerFehlt);
    }
    std::vector<std::string> teile;
    splitAtSeparator(wert, trenner, teile);
    // Both halves must be there before the dates are built; a value such as "01.01.2021-" ends
    // here.
    if (teile.size() != 2 || teile[0].empty() || teile[1].empty()) {
        return melde(FormalerFehler::datumBereichFormatFalsch, FehlerKey::datumBereichFormatFalsch);
    }
    std::vector<DatumParser> daten;
    const auto jahresbezug = static_cast<unsigned>(jahresbezug_);
    // The year reference matters for yearless ranges: 28.12. to 03.01. with the year 2021 ends in
    // 2022 under reference 1 and starts in 2020 under reference 2. Under 0 both dates stay in
    // 2021, and the order test below reports the range.
    splitDatumBereich(wert, trenner, anzeigeMuster, umstellen, static_cast<unsigned>(jahr),
                      &jahresbezug, daten);
    boost::posix_time::ptime anfang;
    boost::posix_time::ptime ende;
    try {
        anfang = daten.at(0).parse();
        ende = daten.at(1).parse();
    } catch (const std::runtime_error&) {
        return melde(FormalerFehler::datumBereichFormatFalsch, FehlerKey::datumBereichFormatFalsch);
    }
    // Equal dates pass, so a range may cover a single day.
    if (ende < anfang) {
        return melde(FormalerFehler::datumBereichNichtGueltig, FehlerKey::datumBereichNichtGueltig);
    }
    // Testing the start is enough, because the end is known by now not to lie before it.
    if (isJahrPruefung() && anfang.date().year() < 1900) {
        return melde(FormalerFehler::datumBereichDatumFalsch, FehlerKey::datumBereichDatumFalsch);
    }
    return 0;
}

// The base would answer this key with the name of kind 0; a range has no such property.
const boost::any* FormatDefinitionDatumBereich::getWert(const std::string& key) const {
    return key == MetaFeldSchluessel::KEY_TeilBekanntArt ? keinWert()
                                                         : FormatDefinitionDatum::getWert(key);
}

int FormatDefinitionDatumBereich::getFormatArt() const {
    return FormatArtDatumBereich;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& wert,
                                                  const KonvertierungsInformation* info,
                                                  bool zurOberflaeche,
                                                  const IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty() || info == nullptr) {
        return wert;
    }
    const auto jahresbezug = static_cast<std::uint32_t>(jahresbezug_);
    return zurOberflaeche
               ? info->datumBereichNachDarstellung(wert, getMuster(), trenner_, &jahresbezug)
               : info->datumBereichNachIntern(wert, getMuster(), trenner_, &jahresbezug);
}

// The end date is not parsed, so an unreadable end does not disturb the order. The split uses the
// internal separator, matching the internal pattern that the base parses by.
boost::posix_time::ptime FormatDefinitionDatumBereich::getVergleichszeitpunkt(
    const std::string& wert) const {
    std::vector<std::string> teile;
    splitAtSeparator(wert, trenner_, teile);
    return FormatDefinitionDatum::getVergleichszeitpunkt(teile.at(0));
}

const char* FormatDefinitionDatumBereich::getFormatPlatzhalter() const {
    return "<timeIntervalFormat>";
}

}  // namespace talvekrules_42_0
