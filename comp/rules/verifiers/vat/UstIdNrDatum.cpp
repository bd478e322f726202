// The date test of the national VAT-id rules, against a current year that the caller gives.

#include <string_view>

#include "rules/model/dates/DatumBereich.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"

namespace talvekrules_42_0 {

namespace {

/// The latest year not after aktuellesJahr whose last two digits are zweistellig.
int erweitereJahr(int zweistellig, int aktuellesJahr) {
    const int jahr = aktuellesJahr - aktuellesJahr % 100 + zweistellig;
    return jahr > aktuellesJahr ? jahr - 100 : jahr;
}

/// Every field of the pattern reads as a number, so that the positional check needs no
/// exception to refuse the value.
bool sindFelderZahlen(const std::string& wert, const std::string& muster) {
    for (const std::string_view feld : {"dd", "MM", "yyyy"}) {
        const auto stelle = muster.find(feld);
        if (stelle != std::string::npos && !leseInt(wert, stelle, stelle + feld.size() - 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int aktuellesKalenderjahr() {
    return static_cast<int>(currentYear());
}

bool matchesDatePattern(const std::string& pattern, const std::string& value, int aktuellesJahr) {
    // The two-digit year is expanded here and handed on as a four-digit one, so that the
    // positional check does not read the clock itself.
    const auto stelle = pattern.find("yy");
    if (stelle == std::string::npos || pattern.find("yyyy") != std::string::npos ||
        value.size() != pattern.size()) {
        return pruefeDatumPositionell(value, pattern);
    }
    const auto zweistellig = leseInt(value, stelle, stelle + 1);
    if (!zweistellig || *zweistellig < 0) {
        return false;
    }
    std::string jahr = std::to_string(erweitereJahr(*zweistellig, aktuellesJahr));
    jahr.insert(0, jahr.size() < 4 ? 4 - jahr.size() : 0, '0');
    std::string wert4 = value;
    std::string muster4 = pattern;
    wert4.replace(stelle, 2, jahr);
    muster4.replace(stelle, 2, "yyyy");
    return sindFelderZahlen(wert4, muster4) && pruefeDatumPositionell(wert4, muster4);
}

}  // namespace talvekrules_42_0
