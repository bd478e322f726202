/*
 * Judges an IBAN in stages that go from cheap to specific: general form, country lookup, country
 * layout, check digits. The first stage that fails sets the result code, and later stages rely on
 * what earlier ones have established. One table sorted by country code drives both the lookup and
 * the compiled patterns, which are tied to each other by position alone.
 */
#include "rules/verifiers/bank/IBANVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "rules/model/text/Regex.h"
#include "rules/verifiers/Muster.h"

namespace talvekrules_42_0 {

namespace {

struct IbanLand {
    std::string_view code;
    const char* muster;
};

// Sorted by code.
constexpr std::array<IbanLand, 37> IBAN_LAENDER = {{
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
}};

/// The country patterns in the order of the table, compiled together on first use.
const std::vector<Regex>& laenderMuster() {
    static const std::vector<Regex> muster = [] {
        std::vector<Regex> kompiliert;
        kompiliert.reserve(IBAN_LAENDER.size());
        // Entry i must come from table row i, because musterFuerLand uses the row's position as
        // the index into this vector.
        for (const IbanLand& land : IBAN_LAENDER) {
            kompiliert.emplace_back(land.muster, 0);
        }
        return kompiliert;
    }();
    return muster;
}

/// The country's compiled pattern, or null for a country outside the table.
const Regex* musterFuerLand(std::string_view code) {
    // lower_bound yields the first row whose code is not less than the one sought, so it can stop
    // at a neighbour: "DD" stops at "DE". Only the comparison that follows tells a hit from a gap.
    // A row inserted out of order would make the search miss countries.
    const auto it = std::lower_bound(
        IBAN_LAENDER.begin(), IBAN_LAENDER.end(), code,
        [](const IbanLand& land, std::string_view gesucht) { return land.code < gesucht; });
    if (it == IBAN_LAENDER.end() || it->code != code) {
        return nullptr;
    }
    return &laenderMuster()[static_cast<std::size_t>(it - IBAN_LAENDER.begin())];
}

// In a German IBAN the account number takes the ten characters from index 12, after "DE", two
// check digits and eight digits of bank code. Call this only once the layout has matched: compare
// throws std::out_of_range for a "DE" value shorter than twelve characters.
bool hatLeeresDeutschesKonto(const std::string& iban) {
    return iban.compare(0, 2, "DE") == 0 && iban.compare(12, 10, "0000000000") == 0;
}

/// The value of a letter or digit in the check-digit number; -1 for any other character.
int modulo97Wert(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

const IBANVerifier* IBANVerifier::getInstance() {
    static const IBANVerifier instanz;
    return &instanz;
}

int IBANVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Regex allgemein("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
    RegexMatcher matcher(allgemein, wert);
    if (!matcher.matchesWhole()) {
        return 601;
    }
    // The general form lets lower-case letters through, but the table is in capitals, so "de" ends
    // here with 602.
    const Regex* landesMuster = musterFuerLand(matcher.group(1));
    if (landesMuster == nullptr) {
        return 602;
    }
    // The layout test has to stay on the left, as it guarantees the 22 characters that the account
    // test reads.
    if (!passt(*landesMuster, wert) || hatLeeresDeutschesKonto(wert)) {
        return 603;
    }
    return pruefeModulo97(wert) ? 0 : 604;
}

bool IBANVerifier::pruefeModulo97(const std::string& iban) {
    if (iban.size() < 4) {
        return false;
    }
    // The first four characters count last; the remainder is carried digit by digit, which
    // gives the same value as any chunking of the decimal number.
    int rest = 0;
    for (std::size_t i = 0; i < iban.size(); ++i) {
        // Starts at the fifth character and wraps round to the first four, so the string need not
        // be rearranged.
        const int wert = modulo97Wert(iban[(i + 4) % iban.size()]);
        if (wert < 0) {
            return false;
        }
        // A digit shifts the number by one decimal place, a letter by two, since it stands for 10
        // to 35. With a remainder of 5, "D" (13) gives 5 * 100 + 13 = 513 and a new remainder of
        // 28. The remainder never exceeds 96, so int cannot overflow however long the text is.
        rest = (rest * (wert < 10 ? 10 : 100) + wert) % 97;
    }
    return rest == 1;
}

}  // namespace talvekrules_42_0
