#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/lexical_cast.hpp>

#include "rules/model/dates/DatumBereich.h"

namespace talvekrules_42_0 {
namespace {

struct Positionen {
    std::size_t tag;
    std::size_t monat;
    std::size_t jahr4;
    std::size_t jahr2;
};

bool pruefeTag(int tag, int monat, int jahr) {
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int laenge = kTage[monat - 1] + (monat == 2 ? leapYearFlag(jahr) : 0);
    return tag >= 1 && tag <= laenge;
}

bool pruefePositionen(const std::string& wert, const Positionen& p) {
    const int tag = readNumberAt(wert, p.tag, 2);
    const int monat = readNumberAt(wert, p.monat, 2);
    int jahr = readNumberAt(wert, p.jahr4, 4);
    if (p.jahr4 == std::string::npos && p.jahr2 != std::string::npos) {
        const int zweistellig = readNumberAt(wert, p.jahr2, 2);
        if (zweistellig < 0) {
            return false;
        }
        jahr = static_cast<int>(expandTwoDigitYear(static_cast<unsigned>(zweistellig)));
    }
    if (p.monat != std::string::npos && (monat < 1 || monat > 12)) {
        return false;
    }
    if (p.tag == std::string::npos) {
        return true;
    }
    return p.monat != std::string::npos && pruefeTag(tag, monat, jahr);
}

}  // namespace

unsigned currentYear() {
    return boost::gregorian::day_clock::local_day().year();
}

unsigned expandTwoDigitYear(unsigned zweistellig) {
    const unsigned aktuell = currentYear();
    const unsigned jahr = aktuell / 100 * 100 + zweistellig;
    return jahr > aktuell ? jahr - 100 : jahr;
}

int leapYearFlag(int jahr) {
    return (jahr % 4 == 0 ? 1 : 0) - (jahr % 100 == 0 ? 1 : 0) + (jahr % 400 == 0 ? 1 : 0);
}

std::size_t findPatternToken(const std::string& muster, const std::string& token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") {
        throw std::invalid_argument("Nicht unterstuetztes Musterelement '" + token + "'");
    }
    return muster.find(token);
}

int readNumberAt(const std::string& wert, std::size_t stelle, std::size_t laenge) {
    if (stelle == std::string::npos || stelle > wert.size() || laenge > wert.size() - stelle) {
        return -1;
    }
    return boost::lexical_cast<int>(wert.substr(stelle, laenge));
}

bool pruefeDatumPositionell(const std::string& wert, const std::string& muster) {
    if (wert.size() != muster.size()) {
        return false;
    }
    try {
        Positionen p{findPatternToken(muster, "dd"), findPatternToken(muster, "MM"),
                     findPatternToken(muster, "yyyy"), std::string::npos};
        if (p.jahr4 == std::string::npos) {
            p.jahr2 = findPatternToken(muster, "yy");
        }
        if (p.tag == std::string::npos && p.monat == std::string::npos &&
            p.jahr4 == std::string::npos && p.jahr2 == std::string::npos) {
            return false;
        }
        return pruefePositionen(wert, p);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace talvekrules_42_0
