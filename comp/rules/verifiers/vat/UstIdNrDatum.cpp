// The date test of the national VAT-id rules, against a current year that the caller gives.

#include "rules/model/dates/DatumBereich.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"

namespace talvekrules_42_0 {

int aktuellesKalenderjahr() {
    return static_cast<int>(currentYear());
}

bool matchesDatePattern(const std::string& pattern, const std::string& value, int aktuellesJahr) {
    return aktuellesJahr >= 0 &&
           pruefeDatumPositionell(value, pattern, static_cast<unsigned>(aktuellesJahr));
}

}  // namespace talvekrules_42_0
