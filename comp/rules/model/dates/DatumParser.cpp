/*
 * Reads a date text by its pattern and turns the numbers into a point in time. matchPartValues
 * extracts the numbers, getParts pairs them with the pattern's letters, and buildZeitpunkt fills
 * the gaps with defaults; parse puts arePartsValid in between, parseUnchecked does not. Failure to
 * match travels as an empty map, which each reader has to tell apart from real parts. The
 * completing operations extend value and pattern in step, because the next read compiles or looks
 * up the pattern as it then stands.
 */
#include "rules/model/dates/DatumParser.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumMuster.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// Stands for a part that is absent. As a month it lies outside 1 to 12 and allows 31 days; as a
// year it is not divisible by 4 and so is no leap year.
constexpr std::uint16_t kFehlt = 0xFFFF;

bool nurZiffern(const std::string& text) {
    for (const char zeichen : text) {
        if (zeichen < '0' || zeichen > '9') {
            return false;
        }
    }
    return true;
}

std::uint16_t alsZahl(const std::string& ziffern) {
    unsigned zahl = 0;
    for (const char ziffer : ziffern) {
        zahl = zahl * 10 + static_cast<unsigned>(ziffer - '0');
    }
    // Groups hold at most four digits; the limit only guards the conversion.
    return static_cast<std::uint16_t>(zahl > kFehlt ? kFehlt : zahl);
}

// An absent part counts as in range, so a pattern needs no particular set of parts.
bool liegtZwischen(const DatumParts& parts, char buchstabe, unsigned min, unsigned max) {
    const auto it = parts.find(buchstabe);
    return it == parts.end() || (it->second >= min && it->second <= max);
}

}  // namespace

DatumParser::DatumParser(std::string&& wert, std::string&& muster)
    : wert(std::move(wert)), muster(std::move(muster)) {}

bool DatumParser::canParse() const {
    return !getParts().empty();
}

DatumParts DatumParser::getParts() const {
    return getParts(wert, muster);
}

DatumParts DatumParser::getParts(const std::string& wert, const std::string& muster) {
    const DatumMuster& kompiliert = DatumMuster::fuer(muster);
    const std::vector<char>& buchstaben = kompiliert.getBuchstaben();
    std::vector<std::uint16_t> zahlen;
    matchPartValues(wert, muster, zahlen);
    DatumParts parts;
    // The counts differ when a token repeats: "dd.dd" yields two numbers but one letter 'd', and
    // so no parts.
    if (buchstaben.empty() || zahlen.size() != buchstaben.size()) {
        return parts;
    }
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        parts.emplace(buchstaben[i], zahlen[i]);
    }
    return parts;
}

boost::posix_time::ptime DatumParser::parse() const {
    const DatumParts parts = getParts();
    // This test must come first, because arePartsValid accepts an empty map.
    if (parts.empty()) {
        throw std::runtime_error(
            "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!arePartsValid(parts)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und "
            "Sekunde sind ungueltig.");
    }
    return buildZeitpunkt(parts);
}

boost::posix_time::ptime DatumParser::parseUnchecked() const {
    return buildZeitpunkt(getParts());
}

void DatumParser::ergaenzeJahr(unsigned jahr) {
    if (JAHR.istEnthaltenIn(muster) || STUNDE.istEnthaltenIn(muster)) {
        return;
    }
    const std::string trenner = getDatumTrenner(muster);
    // Only the pattern's end is examined, so the value has to end the same way already;
    // gleicheEndtrennerAn sees to that. "05.03" with "dd.MM" and 2022 becomes "05.03.2022" with
    // "dd.MM.yyyy".
    if (!StringUtil::endsWith(muster, trenner)) {
        muster += trenner;
        wert += trenner;
    }
    muster += "yyyy";
    // The year is written without padding. One below 1000 has fewer than four digits and will not
    // match the "yyyy" just added.
    wert += std::to_string(jahr);
}

void DatumParser::gleicheEndtrennerAn() {
    const std::string trenner = getDatumTrenner(muster);
    const bool wertEndet = StringUtil::endsWith(wert, trenner);
    const bool musterEndet = StringUtil::endsWith(muster, trenner);
    if (wertEndet && !musterEndet) {
        muster += trenner;
    } else if (!wertEndet && musterEndet) {
        wert += trenner;
    }
}

void matchPartValues(const std::string& wert, const std::string& muster,
                     std::vector<std::uint16_t>& out) {
    out.clear();
    const DatumMuster& kompiliert = DatumMuster::fuer(muster);
    RegexMatcher matcher(kompiliert.getRegex(), wert);
    if (!matcher.matchesWhole()) {
        return;
    }
    const std::vector<char>& literale = kompiliert.getLiterale();
    std::size_t naechstesLiteral = 0;
    for (unsigned gruppe = 1; gruppe < matcher.groupCount(); ++gruppe) {
        const std::string text = matcher.group(gruppe);
        // The expression accepts any character at a literal's place, so the separators are checked
        // here. A digit there counts as one more number: "0510312022" read with "dd.MM.yyyy" gives
        // 5, 1, 3, 1 and 2022, and getParts refuses five numbers for three letters.
        if (nurZiffern(text)) {
            out.push_back(alsZahl(text));
        } else if (naechstesLiteral < literale.size() && text.size() == 1 &&
                   text[0] == literale[naechstesLiteral]) {
            ++naechstesLiteral;
        } else {
            // Numbers already collected are dropped, so that callers get either the whole value or
            // nothing.
            out.clear();
            return;
        }
    }
}

std::uint16_t getPartOrDefault(const DatumParts& parts, char buchstabe, std::uint16_t standard) {
    const auto it = parts.find(buchstabe);
    return it == parts.end() ? standard : it->second;
}

bool isValidDayOfMonth(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr) {
    static constexpr std::uint16_t kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year by the rule of 400; 1900 is not, as it divides by 100 but not by 400.
    const bool schaltjahr = jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
    std::uint16_t laenge = 31;
    if (monat >= 1 && monat <= 12) {
        laenge = kTage[monat - 1] + (monat == 2 && schaltjahr ? 1 : 0);
    }
    return tag >= 1 && tag <= laenge;
}

bool arePartsValid(const DatumParts& parts) {
    // Month 13 passes this step with 31 days and is refused by the month range below.
    if (parts.count('d') != 0 &&
        !isValidDayOfMonth(parts.at('d'), getPartOrDefault(parts, 'M', kFehlt),
                           getPartOrDefault(parts, 'y', kFehlt))) {
        return false;
    }
    return liegtZwischen(parts, 'M', 1, 12) && liegtZwischen(parts, 'y', 1400, 9999) &&
           liegtZwischen(parts, 'H', 0, 23) && liegtZwischen(parts, 'm', 0, 59) &&
           liegtZwischen(parts, 's', 0, 59);
}

boost::posix_time::ptime buildZeitpunkt(const DatumParts& parts) {
    const boost::gregorian::date datum(getPartOrDefault(parts, 'y', 1970),
                                       getPartOrDefault(parts, 'M', 1),
                                       getPartOrDefault(parts, 'd', 1));
    // The time is added as a duration, so hour 25 would run into 01:00 of the next day. Only parse
    // rules that out beforehand.
    return boost::posix_time::ptime(
        datum, boost::posix_time::hours(getPartOrDefault(parts, 'H', 0)) +
                   boost::posix_time::minutes(getPartOrDefault(parts, 'm', 0)) +
                   boost::posix_time::seconds(getPartOrDefault(parts, 's', 0)));
}

}  // namespace talvekrules_42_0
