/*
 * Checks unit-value file numbers in their internal form and converts between that form and the
 * display form. The leading digits of an internal value select a Land row, which then supplies
 * length, code digit, check procedure and display pattern for the remaining steps. Converting to
 * the internal form tests only the abbreviation and the pattern, so its result still has to go
 * through verify to have office and check digit examined. The way back runs verify first and
 * converts only when that brings no error text.
 */
#include "rules/verifiers/ewaz/EWAzVerifier.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "rules/verifiers/Muster.h"
#include "rules/verifiers/Pruefarithmetik.h"
#include "rules/verifiers/UtilFehlerLookup.h"
#include "rules/verifiers/ewaz/EWAzTabellen.h"
#include "rules/verifiers/steuernummer/SteuernummerForm.h"
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"

namespace talvekrules_42_0 {

namespace {

constexpr const char* FEHLERTEXT = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";
constexpr char TRENNER = '@';
constexpr std::string_view TRENNZEICHEN = " /.-";

// Runs first in each public override, before the definition data is dereferenced.
void pruefeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
}

/// The leading number of a text as the standard string-to-int conversion reads it: white space
/// skipped, an optional sign, digits as far as they go; -1 when there are none.
int leseFuehrendeZahl(std::string_view text) {
    std::size_t i = 0;
    // The cast matters: isspace is undefined for negative char values, which bytes outside ASCII
    // can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    const bool negativ = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9') {
        return -1;
    }
    int wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
    }
    return negativ ? -wert : wert;
}

/// einerstelle(Σ f·d) is the check digit.
bool pruefeGewichteteSumme(const std::string& ziffern, const std::vector<int>& faktoren,
                           int pruefziffer) {
    int summe = 0;
    // The factors set the number of rounds, so the check digit behind them is not added.
    // pruefePruefziffer has made sure that there are more digits than factors.
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        summe += faktoren[i] * (ziffern[i] - '0');
    }
    return einerstelle(summe) == pruefziffer;
}

/// The check digit completes Σ quersumme(f·d) to a multiple of 10.
bool pruefeQuersummenSumme(const std::string& ziffern, const std::vector<int>& faktoren,
                           int pruefziffer) {
    int summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        // The digit sum is taken per product, not of the total: 2 * 7 = 14 adds 5.
        summe += quersumme(faktoren[i] * (ziffern[i] - '0'));
    }
    return zehnerErgaenzung(summe) == pruefziffer;
}

std::string ohneTrennzeichen(std::string_view text) {
    std::string ziffern;
    for (const char c : text) {
        if (TRENNZEICHEN.find(c) == std::string_view::npos) {
            ziffern += c;
        }
    }
    return ziffern;
}

}  // namespace

const EWAzVerifier* EWAzVerifier::getInstance() {
    static const EWAzVerifier instanz;
    return &instanz;
}

int EWAzVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const EWAzLand* land = ewazLandNachNummer(getBundeslandnummer(wert));
    return land == nullptr ? 1601 : verifyAktenzeichen(wert, *land, *defdaten);
}

// The Land table lists 5 and 9 with a single digit, so "5133..." must give 5 and not 51, while
// "2801..." gives 28. An empty value gives -1, which matches no Land.
int EWAzVerifier::getBundeslandnummer(const std::string& wert) {
    const bool einstellig = !wert.empty() && (wert[0] == '5' || wert[0] == '9');
    return leseFuehrendeZahl(std::string_view(wert).substr(0, einstellig ? 1 : 2));
}

std::string EWAzVerifier::getBundeslandkuerzel(int landNummer) {
    const EWAzLand* land = ewazLandNachNummer(landNummer);
    return land == nullptr ? std::string() : std::string(land->kuerzel);
}

int EWAzVerifier::verifyAktenzeichen(const std::string& wert, const EWAzLand& land,
                                     const IDefdatenSteuernummer& defdaten) {
    // The form admits 13 to 19 digits for all Laender together; the size test then demands the
    // exact length of this one, which makes the fixed indices below valid.
    static const Regex form("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}", 0);
    RegexMatcher matcher(form, wert);
    if (!matcher.matchesWhole() || wert.size() != static_cast<std::size_t>(land.laenge) + 1) {
        return 1601;
    }
    if (land.kuerzel == "SH") {
        // The three digits right after the code digit must lie between 001 and 898.
        const int kennung = leseZiffern(std::string_view(wert).substr(5, 3));
        if (kennung < 1 || kennung > 898) {
            return 1601;
        }
    }
    // Index 8 is the fourth digit after the code digit, the one that stands alone in the display
    // form of NW.
    if (land.kuerzel == "NW" && wert[8] != '1' && wert[8] != '3') {
        return 1601;
    }
    // A prefix without a set of offices names no office: a wrong value, not a failed call.
    const std::set<int>* aemter = getFinanzamtsnummern(leseZiffern(matcher.group(1)));
    if (aemter == nullptr || aemter->count(leseZiffern(matcher.group(1) + matcher.group(2))) == 0) {
        return 1602;
    }
    // The form accepts 0, 4 and 5 for any Land; only here is the digit compared with the Land's
    // own. A wrong office is reported before a wrong code digit.
    if (leseZiffern(matcher.group(3)) != land.kennziffer) {
        return 1606;
    }
    // Procedure 3 has no factors, so the complete value, code digit included, is checked as a tax
    // number. Its own error codes are all folded into 1603.
    if (land.pruefverfahren == 3) {
        const SteuernummerVerifier* steuernummer = SteuernummerVerifier::getInstance();
        return steuernummer->verifyMitMuster(
                   wert, &defdaten, SteuernummerVerifier::getSteuernummerMuster(), true) == 0
                   ? 0
                   : 1603;
    }
    // Removes the code digit at index 4. The factors count positions without it, and what remains
    // has exactly laenge digits.
    const std::string ziffern = wert.substr(0, 4) + wert.substr(5);
    return pruefePruefziffer(ziffern, land.laenge, land.pruefverfahren) ? 0 : 1603;
}

bool EWAzVerifier::pruefePruefziffer(const std::string& ziffern, int laenge, int verfahren) {
    const std::vector<int>* faktoren = pruefFaktoren(verfahren);
    if (faktoren == nullptr) {
        throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                                 std::to_string(verfahren) + "\" unterstützt.");
    }
    // Ensures that the sums read existing digits only and that the check digit lies beyond the
    // last factor. Violations are errors of the caller and therefore throw instead of returning
    // false.
    if (laenge < 1 || ziffern.size() < static_cast<std::size_t>(laenge) ||
        faktoren->size() >= static_cast<std::size_t>(laenge) ||
        !std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument("Die Ziffern \"" + ziffern + "\" passen nicht zur Laenge " +
                                    std::to_string(laenge) + ".");
    }
    const int pruefziffer = ziffern[static_cast<std::size_t>(laenge) - 1] - '0';
    return verfahren == 1 ? pruefeQuersummenSumme(ziffern, *faktoren, pruefziffer)
                          : pruefeGewichteteSumme(ziffern, *faktoren, pruefziffer);
}

// The Land number fills up what the n digits lack to four. Land 28 with n = 2 and "01..." gives
// "2801"; Land 30 with n = 3 and "046..." gives "3046", where the 0 comes from the display digits;
// Land 9 with "123..." gives "9123".
std::string EWAzVerifier::bildeFinanzamtsnummer(int landNummer, const std::string& ziffern, int n) {
    return std::to_string(landNummer).substr(0, static_cast<std::size_t>(4 - n)) +
           ziffern.substr(0, static_cast<std::size_t>(n));
}

IFeldtypVordefiniert::Konvertierung EWAzVerifier::convertToIntern(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const auto trenner = wert.find(TRENNER);
    // A value ending in '@' has no abbreviation.
    if (wert.empty() || trenner + 1 == wert.size()) {
        return {wert, FEHLERTEXT};
    }
    // Without '@' the whole value is looked up as the abbreviation. A bare "BE" gets that far, but
    // then fails the display pattern.
    const std::string kuerzel = trenner == std::string::npos ? wert : wert.substr(trenner + 1);
    // The abbreviation is part of the value, so one that the definition data or the table
    // refuses is answered like any other wrong value rather than thrown.
    const EWAzLand* land = ewazLandNachKuerzel(kuerzel);
    if (!defdaten->isLaenderkuerzelGueltig(kuerzel) || land == nullptr ||
        !passt(land->anzeigemuster, wert)) {
        return {wert, FEHLERTEXT};
    }
    // After the pattern match only digits and separators stand before the '@'. "12/345/67890@BE"
    // leaves "1234567890" and becomes "11" + "12" + "0" + "34567890".
    const std::string ziffern = ohneTrennzeichen(std::string_view(wert).substr(0, trenner));
    const auto n = static_cast<std::size_t>(land->finanzamtStellen);
    return {bildeFinanzamtsnummer(land->landNummer, ziffern, land->finanzamtStellen) +
                std::to_string(land->kennziffer) + ziffern.substr(n),
            ""};
}

IFeldtypVordefiniert::Konvertierung EWAzVerifier::convertToOberflaeche(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const std::string text = UtilFehlerLookup().getFehlertextVordefiniert(
        "ungueltigesEinheitswertAktenzeichen", static_cast<unsigned>(verify(wert, defdaten)));
    if (!text.empty()) {
        return {wert, "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + text};
    }
    const EWAzLand* land = ewazLandNachNummer(getBundeslandnummer(wert));
    const auto n = static_cast<std::size_t>(land->finanzamtStellen);
    // Drops the leading Land digits that the display form leaves out and the code digit at index
    // 4: "1112034567890" gives "12" + "34567890".
    return {wert.substr(4 - n, n) + wert.substr(5), ""};
}

}  // namespace talvekrules_42_0
