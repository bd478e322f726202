/*
 * Computes the check digit from the twelve leading digits of a tax number and compares it with the
 * thirteenth, which the caller passes in as a number. The plain weighted sum serves both
 * remainder-11 comparisons, while the other two procedures transform each digit's contribution
 * before adding it and compare with the complement to ten.
 */
#include "rules/verifiers/steuernummer/Pruefziffernverfahren.h"

#include <stdexcept>

#include "rules/verifiers/Pruefarithmetik.h"
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"

namespace talvekrules_42_0 {

namespace {

constexpr std::size_t STELLEN = 12;

int ziffer(const std::string& wert, std::size_t i) {
    if (i >= wert.size() || wert[i] < '0' || wert[i] > '9') {
        throw std::invalid_argument("Die Steuernummer \"" + wert +
                                    "\" hat keine Ziffer an Stelle " + std::to_string(i + 1) + ".");
    }
    return wert[i] - '0';
}

int gewichteteSumme(const std::string& wert, const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < STELLEN && i < faktoren.size(); ++i) {
        summe += faktoren[i] * ziffer(wert, i);
    }
    return summe;
}

}  // namespace

bool pruefziffer11er(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren) {
    // A remainder of 0 would ask for 11, so the digit 0 stands in for it. A remainder of 1 asks
    // for 10, which no single digit can be, so such a number never passes.
    const int rest = gewichteteSumme(wert, faktoren) % 11;
    return (rest == 0 && pruefziffer == 0) || pruefziffer == 11 - rest;
}

bool pruefziffer2er(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren,
                    const std::vector<int>& summanden) {
    // The loop runs over the summands, so this check keeps the factor index in range.
    if (summanden.size() > STELLEN || faktoren.size() < summanden.size()) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat mehr Elemente "
            "als Faktoren oder mehr als 12.");
    }
    int summe = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        // With summand 9, digit 5 and factor 4, 14 shrinks to 4, the product is 16 and 7 is added.
        summe += einstelligeQuersumme(einerstelle(summanden[i] + ziffer(wert, i)) * faktoren[i]);
    }
    return pruefziffer == zehnerErgaenzung(summe);
}

bool SteuernummerVerifier::pruefzifferModifiziert11er(const std::string& wert, int pruefziffer,
                                                      const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < STELLEN && i < faktoren.size(); ++i) {
        const int produkt = faktoren[i] * ziffer(wert, i);
        // This is not a digit sum: factor 4 and digit 6 give 24, which counts as 5.
        summe += produkt >= 10 ? einerstelle(produkt) + 1 : produkt;
    }
    return pruefziffer == zehnerErgaenzung(summe);
}

bool SteuernummerVerifier::pruefziffer11erNRW(const std::string& wert, int pruefziffer,
                                              const std::vector<int>& faktoren) {
    return pruefziffer == gewichteteSumme(wert, faktoren) % 11;
}

}  // namespace talvekrules_42_0
