/*
 * Checks tax numbers in a fixed sequence of form, known tax office, district, negative patterns
 * and check digit, where the first failing step decides the code. verify tests the internal form
 * and looks up the tax office, then passes both pattern and answer to verifyMitMuster, which can
 * also be entered directly with another pattern. Faulty definition data raises an exception
 * instead of a code. Compiled display and negative patterns come from one cache behind a mutex.
 */
#include "rules/verifiers/steuernummer/SteuernummerVerifier.h"

#include <functional>
#include <stdexcept>

#include "rules/verifiers/Muster.h"
#include "rules/verifiers/steuernummer/Pruefziffernverfahren.h"
#include "rules/verifiers/steuernummer/SteuernummerForm.h"

namespace talvekrules_42_0 {

namespace {

using Verfahren = std::function<bool(const std::string&, int, const IPruefziffernverfahren&)>;

/// The procedures by their exact names; any other name fails the check.
const std::map<std::string, Verfahren, std::less<>>& verfahrenNachName() {
    // The lambdas bring the procedures to one signature, since only "2er-Verfahren" needs
    // summands. The names must match the definition data character for character.
    static const std::map<std::string, Verfahren, std::less<>> verfahren{
        {"11er-Verfahren",
         [](const std::string& w, int z, const IPruefziffernverfahren& v) {
             return pruefziffer11er(w, z, v.getFaktoren());
         }},
        {"2er-Verfahren",
         [](const std::string& w, int z, const IPruefziffernverfahren& v) {
             return pruefziffer2er(w, z, v.getFaktoren(), v.getSummanden());
         }},
        {"modifiziertes 11er-Verfahren",
         [](const std::string& w, int z, const IPruefziffernverfahren& v) {
             return SteuernummerVerifier::pruefzifferModifiziert11er(w, z, v.getFaktoren());
         }},
        {"11er-Verfahren-NRW",
         [](const std::string& w, int z, const IPruefziffernverfahren& v) {
             return SteuernummerVerifier::pruefziffer11erNRW(w, z, v.getFaktoren());
         }},
    };
    return verfahren;
}

const Regex& dreizehnZiffernMuster() {
    // The Land number is read with this pattern and not with the caller's, which may have no
    // groups.
    static const Regex muster("([0-9]{2})[0-9]{11}", 0);
    return muster;
}

}  // namespace

const SteuernummerVerifier* SteuernummerVerifier::getInstance() {
    static const SteuernummerVerifier instanz;
    return &instanz;
}

const Regex& SteuernummerVerifier::getSteuernummerMuster() {
    static const Regex muster(STEUERNUMMER_MUSTER, 0);
    return muster;
}

int SteuernummerVerifier::verify(const std::string& wert,
                                 const IDefdatenSteuernummer* defdaten) const {
    const Regex& muster = getSteuernummerMuster();
    RegexMatcher matcher(muster, wert);
    if (!matcher.matchesWhole()) {
        return 1001;
    }
    // The form has already been tested, so a malformed value gives 1001 even without definition
    // data. The return also protects the call through defdaten below.
    if (defdaten == nullptr) {
        return 0;
    }
    // "2166081508156" gives the groups "21" and "66", hence tax office 2166.
    const int bufa = leseZiffern(matcher.group(1) + matcher.group(2));
    return verifyMitMuster(wert, defdaten, muster, defdaten->isBundesfinanzamtsnummerBekannt(bufa));
}

int SteuernummerVerifier::verifyMitMuster(const std::string& wert,
                                          const IDefdatenSteuernummer* defdaten,
                                          const Regex& muster, bool bufaBekannt) const {
    if (defdaten == nullptr) {
        return 0;
    }
    RegexMatcher matcher(muster, wert);
    if (!matcher.matchesWhole()) {
        return 1001;
    }
    // A pattern without groups (the federal one) gives no tax-office number: -1.
    const int bufa = leseZiffern(matcher.group(1) + matcher.group(2));
    if (!bufaBekannt) {
        return 1002;
    }
    // The caller's pattern need not imply thirteen digits. Passing this one guarantees that the
    // district substring and the check digit at index 12 exist.
    RegexMatcher dreizehn(dreizehnZiffernMuster(), wert);
    if (!dreizehn.matchesWhole()) {
        return 1002;
    }
    const int landNummer = leseZiffern(dreizehn.group(1));
    const IDefdatenBundesland& land = bundesland(*defdaten, landNummer);
    // The district starts at index 5, after the tax office and the fixed 0. "000" reads as 0 and
    // fails, whereas a district length of 0 gives the empty text and thus -1, which passes and
    // goes on to the procedure lookup.
    const int bezirk = leseZiffern(std::string_view(wert).substr(5, land.getBezirkLaenge()));
    if (bezirk == 0) {
        return 1003;
    }
    if (passtNegativmuster(wert, *defdaten, landNummer)) {
        return 1004;
    }
    const IPruefziffernverfahren* verfahren =
        defdaten->getPruefziffernverfahren(landNummer, bufa, bezirk);
    // A missing procedure is a fault in the data, not in the number, so it does not become 1005.
    if (verfahren == nullptr) {
        throw std::runtime_error("Die Definitionsdaten liefern kein Pruefziffernverfahren.");
    }
    return pruefePruefziffer(wert, *verfahren) ? 0 : 1005;
}

bool SteuernummerVerifier::passtNegativmuster(const std::string& wert,
                                              const IDefdatenSteuernummer& defdaten,
                                              int landNummer) const {
    // One matching pattern is enough to reject the number.
    for (const auto& [text, beschreibung] : defdaten.getNegativmuster(landNummer)) {
        const Regex* muster = nullptr;
        try {
            // The try block covers just the compilation, so the message about invalid syntax,
            // which names the pattern, is not put on errors from the matching itself.
            muster = &getKompiliertesMuster(text);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + text +
                                     "\" hat eine ungueltige Syntax.");
        }
        if (passt(*muster, wert)) {
            return true;
        }
    }
    return false;
}

bool SteuernummerVerifier::pruefePruefziffer(const std::string& wert,
                                             const IPruefziffernverfahren& verfahren) {
    // The weighted sums stop at the end of a shorter factor list, so without this check some
    // digits would silently go uncounted.
    if (verfahren.getFaktoren().size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die "
            "erwartete Laenge 12.");
    }
    // Index 12 exists and holds a digit because verifyMitMuster has matched thirteen digits before
    // calling.
    const int pruefziffer = wert[12] - '0';
    const auto& bekannte = verfahrenNachName();
    const auto it = bekannte.find(verfahren.getBezeichnung());
    return it != bekannte.end() && it->second(wert, pruefziffer, verfahren);
}

std::string SteuernummerVerifier::getFehlertext(const std::string& wert,
                                                const IDefdatenSteuernummer* defdaten) const {
    // Exceptions for faulty definition data pass through to the caller; only a failed check
    // becomes text.
    const int fehler = verify(wert, defdaten);
    return fehler >= 1001 && fehler <= 1005 ? STEUERNUMMER_FEHLERTEXT : std::string();
}

const Regex& SteuernummerVerifier::getOberflaechenRegex(const IDefdatenBundesland& land) const {
    return getKompiliertesMuster(oberflaechenMuster(land));
}

const Regex& SteuernummerVerifier::getKompiliertesMuster(const std::string& text) const {
    // Entries are never removed, so the reference stays valid after the lock is released.
    const std::lock_guard<std::mutex> sperre(mutex_);
    auto it = cache_.find(text);
    if (it == cache_.end()) {
        // The pattern is compiled before anything is inserted, so a text that fails to compile
        // leaves no entry behind and fails again on the next call.
        it = cache_.emplace(text, Regex(text, 0)).first;
    }
    return it->second;
}

}  // namespace talvekrules_42_0
