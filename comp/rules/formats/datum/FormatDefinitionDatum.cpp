#include "rules/formats/datum/FormatDefinitionDatum.h"

#include <stdexcept>
#include <utility>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/RecordLesen.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/logging/ValidationLogger.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

boost::any teilBekanntArtName(int art) {
    static const char* const namen[] = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};
    if (art < 0 || art > 3) {
        return boost::any();
    }
    return std::string(namen[art]);
}

int laengeOhneApostrophe(const std::string& muster) {
    return static_cast<int>(muster.size()) - StringUtil::countChar(muster, '\'');
}

int vergleiche(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    if (a > b) {
        return 1;
    }
    return a == b ? 0 : -1;
}

}  // namespace

std::string datumFormatText(const std::string& muster) {
    return StringUtil::replaceChar(StringUtil::replaceChar(muster, 'd', 'T'), 'y', 'J');
}

FormatDefinitionDatum::FormatDefinitionDatum(const DatumParameter& p)
    : feldtyp_(std::string("Datum")),
      muster_(textAus(p.Muster)),
      jahrPruefung_(p.JahrPruefung != 0),
      teilBekanntArt_(p.TeilBekanntArt),
      teilBekanntArtName_(teilBekanntArtName(p.TeilBekanntArt)) {
    format_ = datumFormatText(muster_);
    laenge_ = laengeOhneApostrophe(muster_);
}

void FormatDefinitionDatum::setzeFormat(std::string feldtyp, const std::string& formatText,
                                        int laenge) {
    feldtyp_ = std::move(feldtyp);
    format_ = formatText;
    laenge_ = laenge;
}

int FormatDefinitionDatum::jahrAus(const IMetaDataValidierung* meta) {
    if (meta == nullptr) {
        throw std::invalid_argument("Eine Datumspruefung braucht die Metadaten fuer das Jahr.");
    }
    return meta->getJahr();
}

int FormatDefinitionDatum::validate(const FormatPruefungKontext& kontext,
                                    const IMetaDataValidierung* meta) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    const int jahr = jahrAus(meta);
    ValidationLogger* logger = kontext.getLogger();
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->debug("Validiere Datum <###> .");  // the placeholder is written as it stands
    }
    const std::string anzeigeMuster = info.getDarstellungsMuster(muster_);
    DatumParser parser{std::string(kontext.getWert()), std::string(anzeigeMuster)};
    completeDatum(parser, muster_, info.istJahrlosesDatumUmzustellen(muster_),
                  static_cast<unsigned>(jahr));
    if (isTeilBekannt()) {
        const int rc = pruefeTeilbekanntesDatum(parser, kontext, getMeldungsMuster(anzeigeMuster));
        if (rc != 0) {
            return rc;
        }
        std::vector<DatumBestandteil> ersetzt;
        parser.ersetzeUnbekannteBestandteile(ersetzt);
    }
    boost::posix_time::ptime zeitpunkt;
    try {
        zeitpunkt = parser.parse();
    } catch (const std::runtime_error&) {
        return meldeDatumFehler(kontext, getMeldungsMuster(anzeigeMuster),
                                FormalerFehler::datumFormatFalsch, FehlerKey::datumFormatFalsch);
    }
    if (jahrPruefung_ && zeitpunkt.date().year() < 1900) {
        return meldeDatumFehler(kontext, getMeldungsMuster(anzeigeMuster),
                                FormalerFehler::datumVor1900, FehlerKey::datumFalsch);
    }
    return 0;
}

int FormatDefinitionDatum::pruefeTeilbekanntesDatum(DatumParser& parser,
                                                    const FormatPruefungKontext& kontext,
                                                    const std::string& meldungsMuster) const {
    if (!isTeilBekannt()) {
        return 0;
    }
    if (!parser.canParse()) {
        return meldeDatumFehler(kontext, meldungsMuster, FormalerFehler::datumFormatFalsch,
                                FehlerKey::datumFormatFalsch);
    }
    const unsigned id = parser.pruefeTeilbekanntheit(teilBekanntArt_);
    const std::string text = getFormalerFehlertext(id, kontext.isQuovTexte());
    return text.empty() ? 0 : reportFormatFehlerImKontext(FehlerKey::datumFalsch, text, kontext);
}

int FormatDefinitionDatum::meldeDatumFehler(const FormatPruefungKontext& kontext,
                                            const std::string& meldungsMuster, unsigned fehlerId,
                                            const std::string& fehlerKey) const {
    return meldeFormatFehler(fehlerKey, kontext, [&] {
        return StringUtil::replaceAll(getFormalerFehlertext(fehlerId, kontext.isQuovTexte()),
                                      getFormatPlatzhalter(), meldungsMuster);
    });
}

std::string FormatDefinitionDatum::getMeldungsMuster(std::string muster) const {
    muster = StringUtil::replaceAll(std::move(muster), "dd", "d");
    muster = StringUtil::replaceAll(std::move(muster), "d", "TT");
    muster = StringUtil::replaceAll(std::move(muster), "MM", "M");
    muster = StringUtil::replaceChar(muster, 'y', 'J');
    // "a" becomes "AM/PM"; every other M is a month letter and doubles.
    std::string ergebnis;
    for (const char c : muster) {
        if (c == 'a') {
            ergebnis += "AM/PM";
        } else if (c == 'M') {
            ergebnis += "MM";
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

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

int FormatDefinitionDatum::compare(const std::string& a, const std::string& b) const {
    DatumParser parserA{std::string(a), std::string(muster_)};
    DatumParser parserB{std::string(b), std::string(muster_)};
    return vergleiche(parserA.getZeitpunkt(), parserB.getZeitpunkt());
}

const std::string& FormatDefinitionDatum::getMuster() const {
    return muster_;
}

const char* FormatDefinitionDatum::getFormatPlatzhalter() const {
    return "<dateFormat>";
}

}  // namespace talvekrules_42_0
