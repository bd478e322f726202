/*
 * Functions without state that widen a date pattern, complete a value and read it into a point in
 * time. Both parse functions go through liesMitErgaenzung: the parser completes its own value and
 * pattern, the numbers are tested against the calendar's ranges, and only then does buildZeitpunkt
 * run. Values that cannot be read become not-a-date-time, so callers of these functions test the
 * result instead of catching. The completion stays in the parser after the call. getLastDayText
 * works the other way round: the parser's completing operations call it, and it lets calendar
 * errors pass.
 */
#include "rules/model/dates/DatumFunktionen.h"

#include <string_view>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

using boost::posix_time::ptime;

namespace {

bool istDatumsBuchstabe(char zeichen) {
    return zeichen == 'd' || zeichen == 'M' || zeichen == 'y';
}

// The calendar accepts the date that buildZeitpunkt makes of the parts, so that a refused value
// costs no exception.
bool istKalenderdatum(const DatumParts& parts) {
    // The defaults have to stay the same as those in buildZeitpunkt. With others, a value could
    // pass here and still throw there.
    const std::uint16_t jahr = getPartOrDefault(parts, 'y', 1970);
    const std::uint16_t monat = getPartOrDefault(parts, 'M', 1);
    // The month is tested before the day because isValidDayOfMonth grants 31 days to a month
    // outside 1 to 12.
    return jahr >= 1400 && jahr <= 9999 && monat >= 1 && monat <= 12 &&
           isValidDayOfMonth(getPartOrDefault(parts, 'd', 1), monat, jahr);
}

template <typename Ergaenzung>
ptime liesMitErgaenzung(DatumParser& parser, Ergaenzung ergaenze) {
    try {
        ergaenze(parser);
        const DatumParts parts = parser.getParts();
        // Empty parts need their own test: buildZeitpunkt would fill in the defaults and return
        // 1970-01-01 for a value that does not match.
        if (parts.empty() || !istKalenderdatum(parts)) {
            return ptime(boost::date_time::not_a_date_time);
        }
        return buildZeitpunkt(parts);
    } catch (const std::exception&) {
        return ptime(boost::date_time::not_a_date_time);
    }
}

std::string ersetzeEinzelne(const std::string& muster, char buchstabe) {
    const std::string paar(2, buchstabe);
    // A pattern that already has the pair is left alone, since replacing each letter would turn
    // "dd" into "dddd". So "d.MM.yyyy" changes only in its day and becomes "dd.MM.yyyy".
    if (muster.find(paar) != std::string::npos) {
        return muster;
    }
    return StringUtil::replaceAll(muster, std::string(1, buchstabe), paar);
}

}  // namespace

// 'H', 'm' and 's' count as separators here: "HH:mm" gives "H". ergaenzeJahr and ergaenzeZuGrenze
// therefore test for hours before they ask for the separator.
std::string getDatumTrenner(const std::string& muster) {
    for (const char zeichen : muster) {
        if (!istDatumsBuchstabe(zeichen)) {
            return std::string(1, zeichen);
        }
    }
    return {};
}

bool hasDayAndMonthWithoutYear(const std::string& muster) {
    return !JAHR.istEnthaltenIn(muster) && TAG.istEnthaltenIn(muster) &&
           MONAT.istEnthaltenIn(muster);
}

void completeDatum(DatumParser& parser, const std::string& muster, bool gleicheTrennerAn,
                   unsigned jahr) {
    // The separators are aligned before the year is added. "05.03." with "dd.MM" first gets the
    // pattern "dd.MM." and then becomes "05.03.2022"; in the other order the value would be
    // "05.03..2022" and not match.
    if (gleicheTrennerAn) {
        parser.gleicheEndtrennerAn();
    }
    if (hasDayAndMonthWithoutYear(muster)) {
        parser.ergaenzeJahr(jahr);
    }
}

ptime parseDatumMitJahr(DatumParser& parser, unsigned jahr) {
    return liesMitErgaenzung(parser, [jahr](DatumParser& p) { p.ergaenzeJahr(jahr); });
}

ptime parseDatumMitJahr(DatumParser&& parser, unsigned jahr) {
    // The named parameter is an lvalue, so this calls the overload above and not itself.
    return parseDatumMitJahr(parser, jahr);
}

ptime parseDatumMitErgaenzung(DatumParser& parser, const Periodengrenze& grenze, unsigned jahr) {
    return liesMitErgaenzung(parser, [&grenze, jahr](DatumParser& p) {
        // The year comes first because the last day of February depends on it: "02." with "MM."
        // and 2024 becomes "02.2024" and then "29.02.2024". Without the year, the default 1970
        // would give 28.
        p.ergaenzeJahr(jahr);
        p.ergaenzeZuGrenze(grenze);
    });
}

ptime parseDatumMitErgaenzung(DatumParser&& parser, const Periodengrenze& grenze, unsigned jahr) {
    return parseDatumMitErgaenzung(parser, grenze, jahr);
}

ptime makeDate(std::int64_t tag, std::int64_t monat, std::int64_t jahr) {
    // The ranges are tested on the wide integers before the casts; a day of 65537 would otherwise
    // shrink to 1 and be accepted.
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr < 1400 || jahr > 9999 ||
        !isValidDayOfMonth(static_cast<std::uint16_t>(tag), static_cast<std::uint16_t>(monat),
                           static_cast<std::uint16_t>(jahr))) {
        return ptime(boost::date_time::not_a_date_time);
    }
    return ptime(boost::gregorian::date(static_cast<unsigned short>(jahr),
                                        static_cast<unsigned short>(monat),
                                        static_cast<unsigned short>(tag)));
}

ptime makeTime(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde) {
    if (stunde < 0 || stunde >= 24 || minute < 0 || minute >= 60 || sekunde < 0 || sekunde >= 60) {
        return ptime(boost::date_time::not_a_date_time);
    }
    return ptime(
        boost::gregorian::date(1970, 1, 1),
        boost::posix_time::time_duration(static_cast<int>(stunde), static_cast<int>(minute),
                                         static_cast<int>(sekunde)));
}

ptime combineDateAndTime(const ptime& datum, const ptime& zeit) {
    if (datum.is_special() || zeit.is_special()) {
        return ptime(boost::date_time::not_a_date_time);
    }
    return ptime(datum.date(), zeit.time_of_day());
}

boost::gregorian::date lastDayOfMonth(const boost::gregorian::date& datum) {
    return datum.end_of_month();
}

std::string getLastDayText(const DatumParser& parser) {
    // The result has two digits, 28 to 31, and so fits a "dd" field without padding. A value that
    // does not match its pattern is read as 1970-01-01 and gives "31".
    return std::to_string(lastDayOfMonth(parser.parseUnchecked().date()).day().as_number());
}

void splitAtSeparator(const std::string& text, const std::string& trenner,
                      std::vector<std::string>& out) {
    if (trenner.empty()) {
        // With an odd length the second half gets the extra character: "abcde" is cut into "ab"
        // and "cde".
        out.push_back(text.substr(0, text.size() / 2));
        out.push_back(text.substr(text.size() / 2));
        return;
    }
    const auto stelle = text.find(trenner);
    if (stelle == std::string::npos) {
        out.push_back(text);
        out.push_back(text);
        return;
    }
    out.push_back(text.substr(0, stelle));
    out.push_back(text.substr(stelle + 1));
}

std::string compactPattern(const std::string& muster) {
    return StringUtil::replaceAll(StringUtil::replaceAll(muster, "dd", "d"), "MM", "M");
}

std::string expandPattern(const std::string& muster) {
    return ersetzeEinzelne(ersetzeEinzelne(muster, 'd'), 'M');
}

std::string monthToken(bool kurz) {
    return kurz ? "M" : "MM";
}

std::string dayToken(bool kurz) {
    return kurz ? "d" : "dd";
}

}  // namespace talvekrules_42_0
