// The operations of DatumParser on the components of partially known dates.

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// The positions of a component in a pattern without separators: its first to its last letter.
std::pair<std::size_t, std::size_t> spanne(const std::string& muster,
                                           const DatumBestandteil& bestandteil) {
    // The letter must occur in the pattern; getBestandteil makes sure of it. For 'M' in "ddMMyyyy"
    // the first position is 2 and the last 3, which gives start 2 and length 2.
    const auto erste = muster.find(bestandteil.getBuchstabe());
    const auto letzte = muster.rfind(bestandteil.getBuchstabe());
    return {erste, letzte - erste + 1};
}

// Which components are written as zeros. The two-digit and one-digit forms exclude each other, and
// both are false for a real number as well as for a component the pattern lacks.
struct Befund {
    bool y0;
    bool m00;
    bool m0;
    bool d00;
    bool d0;
};

// The first rule that fails decides the id, so the order of the tests matters. An open day "00" is
// allowed and not tested: "00.05.2021" gives 0, "00.00.2021" gives 53.
unsigned pruefeTagOptional(const Befund& b) {
    if (b.d0) {
        return 60;
    }
    if (b.m0) {
        return 54;
    }
    if (b.m00) {
        return 53;
    }
    return b.y0 ? 55 : 0;
}

// An open month requires an open day: "00.00.2021" gives 0, "05.00.2021" gives 56. A single "0" is
// refused for either of them.
unsigned pruefeMonatOptional(const Befund& b) {
    if (b.d0) {
        return b.m00 ? 61 : 60;
    }
    if (b.m0) {
        return b.d00 ? 59 : 57;
    }
    if (b.m00 && !b.d00) {
        return 56;
    }
    return b.y0 ? 55 : 0;
}

// An open year requires month and day to be open too: "00.00.0000" gives 0, while "00.05.0000" and
// "05.00.0000" both give 58. With a known year the tests after the first block decide alone.
unsigned pruefeJahrOptional(const Befund& b, bool tagIstZahl) {
    if (b.y0) {
        if (!b.m00 && !b.m0) {
            return 58;
        }
        if (b.d0) {
            return 61;
        }
        if (tagIstZahl) {
            return 58;
        }
    }
    if (b.d0) {
        return b.m00 || b.m0 ? 61 : 60;
    }
    if (b.m0) {
        if (b.d00) {
            return b.y0 ? 62 : 59;
        }
        return 57;
    }
    return b.m00 && !b.d00 ? 56 : 0;
}

}  // namespace

std::size_t getFeldIndex(const std::string& muster, char trenner,
                         const DatumBestandteil& bestandteil) {
    std::vector<std::string> felder;
    StringUtil::split(muster, trenner, felder);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (bestandteil.istEnthaltenIn(felder[i])) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + muster + ", " + trenner);
}

std::string DatumParser::getBestandteil(const DatumBestandteil& bestandteil) const {
    if (!bestandteil.istEnthaltenIn(muster)) {
        return {};
    }
    const std::string trenner = getDatumTrenner(muster);
    if (trenner.empty()) {
        const auto [anfang, laenge] = spanne(muster, bestandteil);
        // The pattern's positions are applied to the value directly. substr throws for a start
        // beyond the end, so a short value is caught first.
        return anfang < wert.size() ? wert.substr(anfang, laenge) : std::string();
    }
    // With a separator the field's index counts and not its width, so the month of "5.3.2022" is
    // found as "3" under "dd.MM.yyyy".
    const std::size_t index = getFeldIndex(muster, trenner[0], bestandteil);
    std::vector<std::string> felder;
    StringUtil::split(wert, trenner[0], felder);
    return index < felder.size() ? felder[index] : std::string();
}

bool DatumParser::setzeBestandteil(const DatumBestandteil& bestandteil, const std::string& text) {
    const std::string vorher = wert;
    const std::string trenner = getDatumTrenner(muster);
    if (trenner.empty()) {
        const auto anfang = muster.find(bestandteil.getBuchstabe());
        // As many characters are overwritten as text has, so text needs the component's full width
        // or its neighbours are affected. "12" for the month turns "05002021" into "05122021".
        if (anfang == std::string::npos || anfang + text.size() > wert.size()) {
            return false;
        }
        wert.replace(anfang, text.size(), text);
    } else {
        const std::size_t index = getFeldIndex(muster, trenner[0], bestandteil);
        std::vector<std::string> felder;
        StringUtil::split(wert, trenner[0], felder);
        if (index >= felder.size()) {
            return false;
        }
        felder[index] = text;
        wert = StringUtil::join(felder, trenner[0]);
    }
    // Writing the text that is already there also returns false.
    return wert != vorher;
}

bool DatumParser::istUnbekannt(const DatumBestandteil& bestandteil) const {
    return getBestandteil(bestandteil) == bestandteil.getNullwert();
}

bool DatumParser::istJahrUnbekannt() const {
    return istUnbekannt(JAHR);
}

bool DatumParser::ersetzeWennUnbekannt(const DatumBestandteil& bestandteil,
                                       const std::string& text) {
    return bestandteil.istEnthaltenIn(muster) && istUnbekannt(bestandteil) &&
           setzeBestandteil(bestandteil, text);
}

void DatumParser::ersetzeUnbekannteBestandteile(std::vector<DatumBestandteil>& ersetzt) {
    const std::pair<const DatumBestandteil&, const char*> ersatz[] = {
        {TAG, "01"}, {MONAT, "01"}, {JAHR, "2000"}};
    for (const auto& [bestandteil, text] : ersatz) {
        if (ersetzeWennUnbekannt(bestandteil, text)) {
            ersetzt.push_back(bestandteil);
        }
    }
}

// Expects the list that ersetzeUnbekannteBestandteile filled for this value; a component listed
// without having been open would lose its number.
void DatumParser::stelleUnbekannteWiederHer(const std::vector<DatumBestandteil>& ersetzt) {
    for (const auto& bestandteil : ersetzt) {
        setzeBestandteil(bestandteil, bestandteil.getNullwert());
    }
}

void DatumParser::ergaenzeBisGrenze(const Periodengrenze& grenze) {
    // The month is settled before the day, whose last value depends on it. The day passes through
    // "01" because the calendar refuses day 0: "00.00.2021" toward ENDE goes through "00.12.2021"
    // and "01.12.2021" to "31.12.2021".
    ersetzeWennUnbekannt(MONAT, grenze.getMonatText());
    if (ersetzeWennUnbekannt(TAG, "01") && grenze == ENDE) {
        setzeBestandteil(TAG, getLastDayText(*this));
    }
}

void DatumParser::ergaenzeZuGrenze(const Periodengrenze& grenze) {
    if (STUNDE.istEnthaltenIn(muster)) {
        return;
    }
    // Taken once, before anything is put in front, and used for both components. A bare "yyyy" has
    // no separator, so "2021" toward ENDE becomes "122021" and then "31122021", with the pattern
    // "ddMMyyyy".
    const std::string trenner = getDatumTrenner(muster);
    if (!MONAT.istEnthaltenIn(muster)) {
        muster = "MM" + trenner + muster;
        wert = grenze.getMonatText() + trenner + wert;
    }
    if (!TAG.istEnthaltenIn(muster)) {
        std::string tag = "01";
        if (!(grenze == ANFANG)) {
            // A temporary parser with day 01 finds the month's length, while this one stays
            // unchanged until the day is known.
            tag = getLastDayText(DatumParser("01" + trenner + wert, "dd" + trenner + muster));
        }
        muster = "dd" + trenner + muster;
        wert = tag + trenner + wert;
    }
}

unsigned DatumParser::pruefeTeilbekanntheit(int teilBekanntArt) const {
    if (teilBekanntArt < TeilBekanntArt::Bekannt || teilBekanntArt > TeilBekanntArt::JahrOptional) {
        throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" +
                                 std::to_string(teilBekanntArt));
    }
    const std::string tag = getBestandteil(TAG);
    const std::string monat = getBestandteil(MONAT);
    const Befund befund{getBestandteil(JAHR) == "0000", monat == "00", monat == "0", tag == "00",
                        tag == "0"};
    switch (teilBekanntArt) {
        case TeilBekanntArt::TagOptional:
            return pruefeTagOptional(befund);
        case TeilBekanntArt::MonatOptional:
            return pruefeMonatOptional(befund);
        case TeilBekanntArt::JahrOptional:
            // The day also counts as a number when the pattern lacks it, since its text is then
            // empty: "00.0000" for "MM.yyyy" gives 58.
            return pruefeJahrOptional(befund, !befund.d00 && !befund.d0);
        default:
            return 0;
    }
}

boost::posix_time::ptime DatumParser::getZeitpunkt() const {
    if (STUNDE.istEnthaltenIn(muster)) {
        return parseUnchecked();
    }
    const DatumParts parts = getParts();
    unsigned tag = getPartOrDefault(parts, 'd', 1);
    unsigned monat = getPartOrDefault(parts, 'M', 1);
    unsigned jahr = getPartOrDefault(parts, 'y', 1970);
    // Each open component lowers k and moves the point closer to midnight. "00.05.2021" has k = 3
    // and lies at 23:59:59.997 on 31 May, "00.00.2021" has k = 2 and lies at 23:59:59.998 on 31
    // December. So a less known date sorts after a better known one that falls on the same day.
    int k = 4;
    if (!JAHR.istEnthaltenIn(muster) || istUnbekannt(JAHR)) {
        jahr = 4000;
        k = 3;
    }
    if (!MONAT.istEnthaltenIn(muster) || istUnbekannt(MONAT)) {
        monat = 12;
        --k;
    }
    const bool tagOffen = !TAG.istEnthaltenIn(muster) || istUnbekannt(TAG);
    if (tagOffen) {
        tag = boost::gregorian::gregorian_calendar::end_of_month_day(
            static_cast<unsigned short>(jahr), static_cast<unsigned short>(monat));
        --k;
    }
    const boost::gregorian::date datum(static_cast<unsigned short>(jahr),
                                       static_cast<unsigned short>(monat),
                                       static_cast<unsigned short>(tag));
    // A fully known date keeps the start of its day and so sorts before a partially known one that
    // ends on it.
    if (k == 4) {
        return boost::posix_time::ptime(datum);
    }
    return boost::posix_time::ptime(
        datum, boost::posix_time::hours(24) - boost::posix_time::milliseconds(k));
}

}  // namespace talvekrules_42_0
