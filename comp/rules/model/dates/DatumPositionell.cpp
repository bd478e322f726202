/*
 * Checks a date text by the places that the tokens dd, MM, yyyy and yy take in a pattern. The
 * places are found first, the digits there are read as numbers, and the month is tested before the
 * day, whose limit depends on month and year. A two-digit year is first moved into the hundred
 * years ending with the reference year, by default the local clock's year. Nothing is kept between
 * calls.
 */
#include <optional>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/lexical_cast.hpp>

#include "rules/model/dates/DatumBereich.h"

namespace talvekrules_42_0 {
namespace {

// Offsets of the tokens in the pattern, npos for an absent one. jahr2 is looked for only when
// jahr4 is npos.
struct Positionen {
    std::size_t tag;
    std::size_t monat;
    std::size_t jahr4;
    std::size_t jahr2;
};

/// The number written at that place under the lexical rules of readNumberAt (an optional sign,
/// then at least one digit); nullopt where readNumberAt would throw. The formal check of every
/// value goes through here, so a refused value must not cost an exception. Date fields have at
/// most four digits, so the sum cannot overflow.
std::optional<int> leseZahlAn(const std::string& wert, std::size_t stelle, std::size_t laenge) {
    // An absent token (npos) gives -1, not nullopt, so pruefePositionen does not refuse a value
    // for a token its pattern lacks. The size comparison must precede the subtraction, which is
    // unsigned and would wrap.
    if (stelle == std::string::npos || stelle > wert.size() || laenge > wert.size() - stelle) {
        return -1;
    }
    std::size_t i = stelle;
    const std::size_t ende = stelle + laenge;
    const bool negativ = i < ende && wert[i] == '-';
    if (i < ende && (wert[i] == '-' || wert[i] == '+')) {
        ++i;
    }
    // A lone sign or a length of 0 leaves no digit to read. Nine characters reach at most
    // 999999999, which fits a 32-bit int.
    if (i == ende || laenge > 9) {
        return std::nullopt;
    }
    int zahl = 0;
    for (; i < ende; ++i) {
        if (wert[i] < '0' || wert[i] > '9') {
            return std::nullopt;
        }
        zahl = zahl * 10 + (wert[i] - '0');
    }
    return negativ ? -zahl : zahl;
}

// monat must be 1 to 12, as it indexes the table. A pattern without a year passes -1, whose leap
// flag is 0, so "29.02" fails for "dd.MM".
bool pruefeTag(int tag, int monat, int jahr) {
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int laenge = kTage[monat - 1] + (monat == 2 ? leapYearFlag(jahr) : 0);
    return tag >= 1 && tag <= laenge;
}

bool pruefePositionen(const std::string& wert, const Positionen& p, unsigned aktuellesJahr) {
    const auto tag = leseZahlAn(wert, p.tag, 2);
    const auto monat = leseZahlAn(wert, p.monat, 2);
    auto jahr = leseZahlAn(wert, p.jahr4, 4);
    if (!tag || !monat || !jahr) {
        return false;
    }
    // Replaces the -1 read for the absent yyyy. The sign test comes before the cast, since "-5"
    // would become a huge unsigned number.
    if (p.jahr4 == std::string::npos && p.jahr2 != std::string::npos) {
        const auto zweistellig = leseZahlAn(wert, p.jahr2, 2);
        if (!zweistellig || *zweistellig < 0) {
            return false;
        }
        jahr = static_cast<int>(
            expandTwoDigitYear(static_cast<unsigned>(*zweistellig), aktuellesJahr));
    }
    if (p.monat != std::string::npos && (*monat < 1 || *monat > 12)) {
        return false;
    }
    if (p.tag == std::string::npos) {
        return true;
    }
    // A day can be judged only with a month; a pattern with dd but no MM refuses every value.
    return p.monat != std::string::npos && pruefeTag(*tag, *monat, *jahr);
}

Positionen findePositionen(const std::string& muster) {
    Positionen p{muster.find("dd"), muster.find("MM"), muster.find("yyyy"), std::string::npos};
    // "yy" would also match inside "yyyy", so it is sought only when the long form is missing.
    if (p.jahr4 == std::string::npos) {
        p.jahr2 = muster.find("yy");
    }
    return p;
}

}  // namespace

unsigned currentYear() {
    return boost::gregorian::day_clock::local_day().year();
}

unsigned expandTwoDigitYear(unsigned zweistellig) {
    return expandTwoDigitYear(zweistellig, currentYear());
}

unsigned expandTwoDigitYear(unsigned zweistellig, unsigned aktuellesJahr) {
    // With 2024 as the current year, 24 gives 2024, while 25 gives 2025, which lies ahead and
    // becomes 1925.
    const unsigned jahr = aktuellesJahr / 100 * 100 + zweistellig;
    return jahr > aktuellesJahr ? jahr - 100 : jahr;
}

int leapYearFlag(int jahr) {
    // 1 for a leap year, else 0: 2024 gives 1-0+0, 1900 gives 1-1+0, 2000 gives 1-1+1.
    return (jahr % 4 == 0 ? 1 : 0) - (jahr % 100 == 0 ? 1 : 0) + (jahr % 400 == 0 ? 1 : 0);
}

// A supported token that the pattern lacks gives npos; only an unsupported token throws. "yy" is
// also found at the start of "yyyy".
std::size_t findPatternToken(const std::string& muster, const std::string& token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
        throw std::invalid_argument("Nicht unterstuetztes Musterelement '" + token + "'");
    }
    return muster.find(token);
}

// A place outside wert returns -1 without throwing, so substr below gets a valid start.
int readNumberAt(const std::string& wert, std::size_t stelle, std::size_t laenge) {
    if (const auto zahl = leseZahlAn(wert, stelle, laenge)) {
        return *zahl;
    }
    // Refused, or longer than leseZahlAn reads: the conversion decides and names the failure.
    return boost::lexical_cast<int>(wert.substr(stelle, laenge));
}

bool pruefeDatumPositionell(const std::string& wert, const std::string& muster) {
    return pruefeDatumPositionell(wert, muster, currentYear());
}

bool pruefeDatumPositionell(const std::string& wert, const std::string& muster,
                            unsigned aktuellesJahr) {
    // Equal lengths ensure that each token place found in the pattern also lies within the value.
    if (wert.size() != muster.size()) {
        return false;
    }
    const Positionen p = findePositionen(muster);
    if (p.tag == std::string::npos && p.monat == std::string::npos &&
        p.jahr4 == std::string::npos && p.jahr2 == std::string::npos) {
        return false;
    }
    return pruefePositionen(wert, p, aktuellesJahr);
}

}  // namespace talvekrules_42_0
