// The check of a date value, in the order in which its errors are reported.

#include <stdexcept>
#include <vector>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/logging/ValidationLogger.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

// Checks one date in a fixed order: complete a missing year, judge the zero parts, parse, then
// test the year. The first error ends the check and gives the return code; 0 means that the value
// passed.
int FormatDefinitionDatum::validate(const FormatPruefungKontext& kontext,
                                    const IMetaDataValidierung* meta) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    const IMetaDataValidierung& metaDaten = metaAus(meta);
    // Only a yearless pattern needs the year, which the metadata look up on every call.
    const int jahr = ohneJahr_ ? metaDaten.getJahr() : 0;
    ValidationLogger* logger = kontext.getLogger();
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->debug("Validiere Datum <###> .");  // the placeholder is written as it stands
    }
    // The value is parsed by the display pattern, while the questions about the year go by the
    // internal muster_. Messages show the display pattern too, as that is the form under check.
    const std::string anzeigeMuster = info.getDarstellungsMuster(muster_);
    DatumParser parser{std::string(kontext.getWert()), std::string(anzeigeMuster)};
    completeDatum(parser, muster_, info.istJahrlosesDatumUmzustellen(muster_),
                  static_cast<unsigned>(jahr));
    // The zero parts must be judged while they still stand in the parser; only then are they
    // replaced, so that parse() below gets a complete date. The list of replaced parts is not
    // needed here.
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
    // 31.12.1899 is reported, 01.01.1900 passes.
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
    // Id 0 gives the empty text, which here means that nothing is wrong. The text is fetched even
    // for a silent check, because it decides the result.
    const std::string text = getFormalerFehlertext(id, kontext.isQuovTexte());
    return text.empty() ? 0 : reportFormatFehlerImKontext(FehlerKey::datumFalsch, text, kontext);
}

int FormatDefinitionDatum::meldeDatumFehler(const FormatPruefungKontext& kontext,
                                            const std::string& meldungsMuster, unsigned fehlerId,
                                            const std::string& fehlerKey) const {
    // The pattern goes in first and the field name afterwards, in meldeFormatFehler. The
    // placeholder comes from a virtual method, so a derived format fills its own one through this
    // same code.
    return meldeFormatFehler(fehlerKey, kontext, [&] {
        return StringUtil::replaceAll(getFormalerFehlertext(fehlerId, kontext.isQuovTexte()),
                                      getFormatPlatzhalter(), meldungsMuster);
    });
}

std::string FormatDefinitionDatum::getMeldungsMuster(std::string muster) const {
    // Doubled letters shrink to one before they grow again, so "d" and "dd" both end as "TT":
    // "dd.MM.yyyy" goes through "TT.M.JJJJ" to "TT.MM.JJJJ", and "d.M.yy" gives "TT.MM.JJ".
    muster = StringUtil::replaceAll(std::move(muster), "dd", "d");
    muster = StringUtil::replaceAll(std::move(muster), "d", "TT");
    muster = StringUtil::replaceAll(std::move(muster), "MM", "M");
    muster = StringUtil::replaceChar(muster, 'y', 'J');
    // "a" becomes "AM/PM"; every other M is a month letter and doubles.
    std::string ergebnis;
    // One pass into a new string keeps the inserted "AM/PM" out of the doubling; replacing "a"
    // first and then every M would give "AMM/PMM".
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

}  // namespace talvekrules_42_0
