/*
 * Checks short dates with two-digit years. A pattern first fixes length and digit positions, so
 * the helpers can then compare parts of the text as characters without converting day or month to
 * numbers. Any failure gives 401.
 */
#include "rules/verifiers/allgemein/KurzdatumVerifier.h"

#include <string_view>

#include "rules/verifiers/Muster.h"

namespace talvekrules_42_0 {

namespace {

// A two-digit month can only be found at the start of an entry, because commas separate them.
constexpr std::string_view MONATE_MIT_30_TAGEN = "04,06,09,11";

/// A month text of two digits that is no month: "00", or "13" to "19".
bool istKeinMonat(std::string_view mm) {
    return mm == "00" || (mm[0] == '1' && mm[1] > '2');
}

bool istTagImMonat(std::string_view tt, std::string_view mm, int jahr) {
    if (tt == "00") {
        return false;
    }
    if (mm == "02") {
        // Year 00 counts as a leap year, since 0 % 4 is 0. 29.02.24 passes; 29.02.23 fails because
        // 23 % 4 is 3 and '9' > '8'.
        return tt[0] < '3' && !(tt[0] == '2' && jahr % 4 != 0 && tt[1] > '8');
    }
    if (MONATE_MIT_30_TAGEN.find(mm) != std::string_view::npos) {
        return tt[0] != '3' || tt == "30";
    }
    return tt[0] != '3' || tt <= "31";
}

}  // namespace

const DatumMMJJVerifier* DatumMMJJVerifier::getInstance() {
    static const DatumMMJJVerifier instanz;
    return &instanz;
}

int DatumMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Regex mmjj("^[0-1][0-9]\\.[0-9]{2}$", 0);
    return passt(mmjj, wert) && !istKeinMonat(std::string_view(wert).substr(0, 2)) ? 0 : 401;
}

const DatumTTMMJJVerifier* DatumTTMMJJVerifier::getInstance() {
    static const DatumTTMMJJVerifier instanz;
    return &instanz;
}

int DatumTTMMJJVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Regex ttmmjj("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$", 0);
    if (!passt(ttmmjj, wert)) {
        return 401;
    }
    const std::string_view s(wert);
    const std::string_view tt = s.substr(0, 2);
    const std::string_view mm = s.substr(3, 2);
    const int jahr = (s[6] - '0') * 10 + (s[7] - '0');
    // The month needs its own test: istTagImMonat treats "00" or "13" like a month of 31 days.
    return istTagImMonat(tt, mm, jahr) && !istKeinMonat(mm) ? 0 : 401;
}

}  // namespace talvekrules_42_0
