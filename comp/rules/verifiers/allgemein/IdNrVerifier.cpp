/*
 * Validates an eleven-digit number through a chain of tests, each with its own error code. The
 * order is binding: the two static helpers index the text and turn characters into digits, which
 * works only after length and digits have been checked.
 */
#include "rules/verifiers/allgemein/IdNrVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/verifiers/Muster.h"
#include "rules/verifiers/Pruefarithmetik.h"

namespace talvekrules_42_0 {

namespace {

constexpr std::size_t LAENGE = 11;
constexpr std::size_t VERTEILTE_ZIFFERN = 10;

}  // namespace

const IdNrVerifier* IdNrVerifier::getInstance() {
    static const IdNrVerifier instanz;
    return &instanz;
}

int IdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Regex elfZiffern("[0-9]{11}", 0);
    if (wert.size() != LAENGE) {
        return 703;
    }
    if (!passt(elfZiffern, wert)) {
        return 701;
    }
    if (!pruefeZiffernverteilung(wert)) {
        return 702;
    }
    if (!berechnePruefziffer(wert)) {
        return 704;
    }
    // The leading zero is tested last, so 705 implies that the other tests passed.
    return wert[0] == '0' ? 705 : 0;
}

bool IdNrVerifier::pruefeZiffernverteilung(const std::string& wert) {
    std::array<int, 10> anzahl{};
    for (std::size_t i = 0; i < VERTEILTE_ZIFFERN; ++i) {
        ++anzahl.at(static_cast<std::size_t>(wert.at(i) - '0'));
    }
    const auto mehrfach = [](int n) { return n > 1; };
    // Exactly one digit may repeat: "1123456789" passes, whereas "1122345678" has two repeated
    // digits and fails.
    if (std::count_if(anzahl.begin(), anzahl.end(), mehrfach) != 1) {
        return false;
    }
    const auto ziffer = std::find_if(anzahl.begin(), anzahl.end(), mehrfach);
    if (*ziffer > 3) {
        return false;
    }
    // The index in anzahl is the digit itself. "1213145678" passes with its three separate ones;
    // "1112345678" fails.
    const std::string dreifach(3, static_cast<char>('0' + (ziffer - anzahl.begin())));
    // The view is limited to ten digits, so the check digit cannot complete a run of three.
    return std::string_view(wert).substr(0, VERTEILTE_ZIFFERN).find(dreifach) ==
           std::string_view::npos;
}

bool IdNrVerifier::berechnePruefziffer(const std::string& wert) {
    std::array<int, VERTEILTE_ZIFFERN> d{};
    for (std::size_t i = 0; i < VERTEILTE_ZIFFERN; ++i) {
        d[i] = wert.at(i) - '0';
    }
    return pruefzifferMod11_10(d, VERTEILTE_ZIFFERN) == wert.at(VERTEILTE_ZIFFERN) - '0';
}

}  // namespace talvekrules_42_0
