/*
 * Turns the state of field instances into three-way verdicts. The iteration state expands the
 * templates into instances, a visitor classifies them through instanzStatus, and the result of the
 * visit becomes ValidWahr, ValidUnbestimmt or ValidFalsch. One false from a visitor makes the
 * whole visit false, so a predicate that looks for something phrases its visitor as the opposite
 * and reads a failed visit as the find. The path and gap checks use no visitor and work on the
 * index's map from sub-area number to repetitions. Several findings about absence, such as
 * alleLeer and pfadInstanzFehlt, reach ValidUnbestimmt at best.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/controller/Codefehler.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/model/checks/MetadatenZugriff.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/index/UsbNumberMap.h"
#include "rules/model/iteration/IterationInterval.h"
#include "rules/model/iteration/IterationIntervalIterator.h"
#include "rules/model/logging/ValidationLogger.h"

// The predicates on whether fields are filled, whether path instances exist, and whether rows
// are numbered without gaps, filled from the top or repeated.

namespace talvekrules_42_0 {

namespace {

using Vorlagen = std::vector<IdentifierTemplate>;

/// A sorted set of positive numbers is exactly 1 to n.
bool istEinsBisN(const std::set<int>& zahlen) {
    // Works only because the numbers are distinct and positive: {1,2,3} has largest 3 and size 3,
    // while {1,2,4} has largest 4 and size 3. A zero or negative member would break the count, so
    // callers must keep those out. The empty set gives false.
    return !zahlen.empty() && *zahlen.rbegin() == static_cast<int>(zahlen.size());
}

ValidType wahrOderUnbestimmt(bool unsicher) {
    return unsicher ? ValidUnbestimmt : ValidWahr;
}

/// The data's own number of a dense sub-area number: kept per group, or per group and first
/// repetition when usb index fields number the sub-areas.
int datenNummer(const UsbNumberMap& karte, const std::string& schluessel, int dense) {
    const auto nachSchluessel = karte.getDenseByKeyMap().find(schluessel);
    if (nachSchluessel == karte.getDenseByKeyMap().end()) {
        // Zero means that the data gave no number, and sammleDatenNummern relies on that to skip
        // the entry.
        return 0;
    }
    const auto nummer = nachSchluessel->second.find(dense);
    return nummer == nachSchluessel->second.end() ? 0 : nummer->second;
}

// A number kept for the group itself wins and ends the search. Otherwise the keys per repetition
// are tried, so group "g" with repetitions 1 and 2 looks up "g$1" and "g$2" and may add several
// numbers for one dense number. The set swallows duplicates.
void sammleDatenNummern(const UsbNumberMap& karte, const std::string& gruppe, int dense,
                        const std::set<int>& wiederholungen, std::set<int>& nummern) {
    if (const int nummer = datenNummer(karte, gruppe, dense); nummer != 0) {
        nummern.insert(nummer);
        return;
    }
    for (const int wiederholung : wiederholungen) {
        const std::string schluessel = gruppe + '$' + std::to_string(wiederholung);
        if (const int nummer = datenNummer(karte, schluessel, dense); nummer != 0) {
            nummern.insert(nummer);
        }
    }
}

}  // namespace

// Status 1 (no value) and status 2 (not usable) both fail the visit. Even when every visited
// instance is filled, one repeatable template marked uncertain lowers the answer to
// ValidUnbestimmt.
ValidType RuntimeController::alleVorhanden(const IterationState& state,
                                           const Vorlagen& templates) const {
    const bool alle =
        besucheVorlagen(templates, state, Eingrenzung::Keine, false,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate&) {
                            return instanzStatus(id, false) == 0;
                        });
    const bool unsicher = std::any_of(
        templates.begin(), templates.end(),
        [](const IdentifierTemplate& t) { return t.isRepeatable() && t.isUncertain(); });
    return alle ? wahrOderUnbestimmt(unsicher) : ValidFalsch;
}

ValidType RuntimeController::sicherGefuellt(const ZABValue& wert) {
    return wert.hasValue() && !wert.isUndetermined() && !wert.isUncertain() ? ValidWahr
                                                                            : ValidFalsch;
}

// A missing value counts as surely empty only without flags: undetermined rules the statement out,
// uncertain leaves it open.
ValidType RuntimeController::sicherLeer(const ZABValue& wert) {
    if (wert.hasValue() || wert.isUndetermined()) {
        return ValidFalsch;
    }
    return wert.isUncertain() ? ValidUnbestimmt : ValidWahr;
}

// The visitor asks for "not filled", so a failed visit means a filled instance was found, hence
// the negation. The levels are limited on the iterator itself before the visit, which changes the
// caller's object; einerBelegt therefore builds a fresh iterator per template.
bool RuntimeController::istEinerBelegt(FieldInstanceIterator& it) const {
    begrenzeEbenen(it, false);
    it.useIndexTupleRegistry(*index);
    return !besucheInstanzen(
        it, [&](const RtInternalIdentifier& id) { return instanzStatus(id, false) != 0; });
}

// The first template with a filled instance decides, and only its own uncertainty counts. A filled
// instance of a template that is not repeatable gives ValidWahr outright.
ValidType RuntimeController::einerBelegt(const IterationState& state,
                                         const Vorlagen& templates) const {
    for (const IdentifierTemplate& t : templates) {
        if (t.isRepeatable()) {
            FieldInstanceIterator it(t, state);
            if (istEinerBelegt(it)) {
                return wahrOderUnbestimmt(t.isUncertain());
            }
        } else if (instanzStatus(instantiateTemplate(state, t), false) == 0) {
            return ValidWahr;
        }
    }
    return ValidFalsch;
}

// Unusable instances count as not filled here, just like empty ones; only status 0 breaks the
// statement.
bool RuntimeController::keinerBelegt(const IterationState& state, const Vorlagen& templates) const {
    return besucheVorlagen(templates, state, Eingrenzung::OhneMaske, true,
                           [&](const RtInternalIdentifier& id, const IdentifierTemplate&) {
                               return instanzStatus(id, false) != 0;
                           });
}

// Stricter than the negation of istEinerBelegt: parents are considered too, and an unusable
// instance (status 2) already prevents "all empty", not just a filled one.
bool RuntimeController::istNichtAllesLeer(FieldInstanceIterator& it) const {
    begrenzeEbenen(it, true);
    return !besucheInstanzen(
        it, [&](const RtInternalIdentifier& id) { return instanzStatus(id, true) == 1; });
}

// Never returns ValidWahr, because an instance without a value may still be filled. Callers must
// therefore test against ValidFalsch, as keinerOderMehrereBelegt does.
ValidType RuntimeController::alleLeer(const IterationState& state,
                                      const Vorlagen& templates) const {
    for (const IdentifierTemplate& t : templates) {
        if (t.isRepeatable()) {
            FieldInstanceIterator it(t, state);
            if (istNichtAllesLeer(it)) {
                return ValidFalsch;
            }
        } else if (instanzStatus(instantiateTemplate(state, t), true) != 1) {
            return ValidFalsch;
        }
    }
    return ValidUnbestimmt;
}

// Only status 1 counts as empty. An unusable instance is no evidence of an empty one, so it does
// not produce a finding.
ValidType RuntimeController::einerLeer(const IterationState& state,
                                       const Vorlagen& templates) const {
    const bool keiner =
        besucheVorlagen(templates, state, Eingrenzung::Keine, false,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate&) {
                            return instanzStatus(id, true) != 1;
                        });
    return keiner ? ValidFalsch : ValidUnbestimmt;
}

// The count runs across all templates, and the second filled instance fails the visit. If the
// first one comes from an uncertain repeatable template and the second from a plain one, belegt
// goes from 1 to 2 with unsicher already set, and the answer is ValidUnbestimmt.
ValidType RuntimeController::mehrAlsEinerBelegt(const IterationState& state,
                                                const Vorlagen& templates) const {
    int belegt = 0;
    bool unsicher = false;
    const bool hoechstensEiner =
        besucheVorlagen(templates, state, Eingrenzung::OhneMaske, true,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
                            if (instanzStatus(id, false) == 0) {
                                ++belegt;
                                unsicher = unsicher || (t.isRepeatable() && t.isUncertain());
                            }
                            return belegt <= 1;
                        });
    return hoechstensEiner ? ValidFalsch : wahrOderUnbestimmt(unsicher);
}

ValidType RuntimeController::keinerOderMehrereBelegt(const IterationState& state,
                                                     const Vorlagen& templates) const {
    // The all-empty case has to be settled first, since mehrAlsEinerBelegt answers ValidFalsch for
    // zero filled instances as well as for one. What then remains false is the case of a single
    // filled instance.
    if (alleLeer(state, templates) != ValidFalsch) {
        return ValidUnbestimmt;
    }
    return mehrAlsEinerBelegt(state, templates);
}

ValidType RuntimeController::belegungGemischt(const IterationState& state,
                                              const Vorlagen& templates) const {
    // No reference yet; -1 cannot collide with the status codes 0, 1 and 2.
    int referenz = -1;
    const bool einheitlich =
        besucheVorlagen(templates, state, Eingrenzung::Keine, false,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate&) {
                            int status = instanzStatus(id, false);
                            // An empty instance is looked at again with its parents, which may
                            // turn status 1 into 2 and so take it out of the comparison.
                            if (status == 1) {
                                status = instanzStatus(id, true);
                            }
                            // Unusable instances neither set nor break the reference. For the
                            // statuses 2, 0, 0, 1 the first is skipped, 0 becomes the reference,
                            // the next 0 matches and the 1 makes the group mixed.
                            if (status == 2) {
                                return true;
                            }
                            if (referenz < 0) {
                                referenz = status;
                            }
                            return status == referenz;
                        });
    return einheitlich ? ValidFalsch : ValidUnbestimmt;
}

ValidType RuntimeController::existiertPfadInstanz(const std::string& pfad, int index,
                                                  int usb) const {
    return existiertPfadInstanz(pfad, index, usb, IterationState(), IdentifierTemplate());
}

// A zero in index or usb means "whichever". With sub-area 1 holding repetitions {1,2} and sub-area
// 3 holding {1}, index 2 with usb 0 is found in sub-area 1, index 2 with usb 3 is not found, and
// index 0 with usb 2 fails because there is no such sub-area. The parameter hides the member of
// the same name, hence this->index.
ValidType RuntimeController::existiertPfadInstanz(const std::string& pfad, int index, int usb,
                                                  const IterationState& state,
                                                  const IdentifierTemplate& t) const {
    if (!this->index->hasPathInstances(pfad)) {
        return ValidFalsch;
    }
    if (index == 0 && usb == 0) {
        return ValidWahr;
    }
    const FieldInstanceIndex::PathInstances* instanzen = this->index->findPathInstances(pfad);
    if (instanzen == nullptr) {
        return ValidFalsch;
    }
    if (index == 0) {
        return instanzen->count(usb) != 0 ? ValidWahr : ValidFalsch;
    }
    if (usb != 0) {
        const auto gefunden = instanzen->find(usb);
        if (gefunden == instanzen->end()) {
            return ValidFalsch;
        }
        // Semantic indices are resolved only in this branch, where a sub-area is given; the search
        // over all sub-areas below compares the index as passed.
        const int wiederholung = loeseSemantischenIndex(pfad, index, state, t);
        return gefunden->second.count(wiederholung) != 0 ? ValidWahr : ValidFalsch;
    }
    const bool irgendwo =
        std::any_of(instanzen->begin(), instanzen->end(),
                    [&](const auto& eintrag) { return eintrag.second.count(index) != 0; });
    return irgendwo ? ValidWahr : ValidFalsch;
}

ValidType RuntimeController::pfadInstanzFehlt(const std::string& pfad, int index, int usb) const {
    return pfadInstanzFehlt(pfad, index, usb, IterationState(), IdentifierTemplate());
}

ValidType RuntimeController::pfadInstanzFehlt(const std::string& pfad, int index, int usb,
                                              const IterationState& state,
                                              const IdentifierTemplate& t) const {
    // With a level mask in force no absence is reported. The two gap checks below open with the
    // same condition.
    if (!ebenenMaske.empty()) {
        return ValidFalsch;
    }
    return existiertPfadInstanz(pfad, index, usb, state, t) == ValidFalsch ? ValidUnbestimmt
                                                                           : ValidFalsch;
}

// The map's keys are dense numbers, so they are first translated back into the numbers the data
// used. Data numbers 1 and 3 give the set {1,3}, with largest 3 and size 2, and so a gap. If no
// data number is known, nothing is reported.
ValidType RuntimeController::usbNummernLueckenhaft(const std::string& pfad) const {
    const FieldInstanceIndex::PathInstances* instanzen = index->findPathInstances(pfad);
    if (!index->hasPathInstances(pfad) || !ebenenMaske.empty() || instanzen == nullptr) {
        return ValidFalsch;
    }
    std::set<int> nummern;
    for (const auto& [usb, wiederholungen] : *instanzen) {
        sammleDatenNummern(index->getUsbNumberMap(), pfad, usb, wiederholungen, nummern);
    }
    return !nummern.empty() && !istEinsBisN(nummern) ? ValidUnbestimmt : ValidFalsch;
}

// Here the repetitions are tested as stored, without translation. The set {2,3} counts as a gap
// too, as its largest number 3 exceeds its size 2. The usb value is a plain key, so zero is no
// wildcard here.
ValidType RuntimeController::indizesLueckenhaft(const std::string& pfad, int usb) const {
    const FieldInstanceIndex::PathInstances* instanzen = index->findPathInstances(pfad);
    if (!index->hasPathInstances(pfad) || !ebenenMaske.empty() || instanzen == nullptr) {
        return ValidFalsch;
    }
    const auto gefunden = instanzen->find(usb);
    if (gefunden == instanzen->end() || gefunden->second.empty()) {
        return ValidFalsch;
    }
    return istEinsBisN(gefunden->second) ? ValidFalsch : ValidUnbestimmt;
}

// Reports the good case, unlike the two checks above: the finding is that the filled rows are
// exactly 1 to n. A single unusable instance or the lack of filled rows gives ValidFalsch.
ValidType RuntimeController::zeilenLueckenlos(const IterationState& state,
                                              const Vorlagen& templates) const {
    std::set<int> zeilen;
    const bool ohneFehler =
        besucheVorlagen(templates, state, Eingrenzung::Keine, false,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate&) {
                            const int status = instanzStatus(id, false);
                            if (status == 0) {
                                // The row is the second index; at() throws if an instance has
                                // fewer than two. Several filled fields of one row count once, so
                                // the rows 1, 2, 2, 3 pass as 1 to 3.
                                zeilen.insert(id.getIndizes().at(1));
                            }
                            return status != 2;
                        });
    return ohneFehler && istEinsBisN(zeilen) ? ValidUnbestimmt : ValidFalsch;
}

ValidType RuntimeController::zeilenNichtAufsteigend(const IterationState& state,
                                                    const Vorlagen& templates) const {
    if (logger->isDebugEnabled()) {
        logger->debug("zeilenNichtAufsteigend");
    }
    // The row is the third index of the state. Row 1 has no predecessor, and a row without a
    // filled field cannot stand below a gap, so both end the check early.
    const int zeile = state.getIndex(2);
    if (zeile == 1 || einerBelegt(state, templates) == ValidFalsch) {
        return ValidFalsch;
    }
    // Only the row directly above is examined: for row 4 that is row 3, whatever rows 1 and 2
    // hold.
    const std::vector<int> vorige{state.getIndex(0), state.getIndex(1), zeile - 1};
    return alleErstenLeer(vorige, templates) ? ValidUnbestimmt : ValidFalsch;
}

// Looks at the first instance of each template under the given indices. Status 2 fails the test,
// so a row counts as empty only if its fields are usable and have no value.
bool RuntimeController::alleErstenLeer(const std::vector<int>& indizes,
                                       const Vorlagen& templates) const {
    const IterationState vorige{std::vector<int>(indizes), std::string()};
    return std::all_of(templates.begin(), templates.end(), [&](const IdentifierTemplate& t) {
        return instanzStatus(FieldInstanceIterator(t, vorige).first(), true) == 1;
    });
}

ValidType RuntimeController::doppelteWerte(const IterationState& state,
                                           const Vorlagen& templates) const {
    // The first template decides below whether values compare as numbers, and front() on an empty
    // vector would be undefined.
    if (templates.empty()) {
        fehlerhafteCodeerzeugung("doppelteWerte ohne Vorlagen");
    }
    const bool numerisch = istZahlFeld(templates.front().getName(), *metaDaten);
    std::set<RationalNumber> zahlen;
    std::set<std::string> texte;
    // A number too long to hold equals no value, so it is never a duplicate; in the order by
    // value it would equal every one.
    const auto istNeu = [&](const RtInternalIdentifier& id) {
        if (!numerisch) {
            // insert reports false in second when the value was already there, which is what makes
            // it a duplicate.
            return texte.insert(getText(id)).second;
        }
        const ZABRationalNumber zahl = getZahl(id);
        return zahl.isUngueltig() || zahlen.insert(zahl.getWert()).second;
    };
    bool unsicher = false;
    const bool verschieden =
        besucheVorlagen(templates, state, Eingrenzung::OhneMaske, true,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
                            // Instances that are not filled are passed over, so two empty fields
                            // are no duplicates of each other.
                            if (instanzStatus(id, false) != 0) {
                                return true;
                            }
                            // Set before the duplicate test, so that the template of the repeated
                            // value itself still counts towards the uncertainty.
                            unsicher = unsicher || (t.isRepeatable() && t.isUncertain());
                            return istNeu(id);
                        });
    return verschieden ? ValidFalsch : wahrOderUnbestimmt(unsicher);
}

// Unfilled first instances leave no placeholder, so positions shift: with templates A, B and C and
// B unfilled, the result holds the texts of A and C. Callers must not match positions to
// templates.
std::vector<std::string> RuntimeController::ersteTexte(const IterationState& state,
                                                       const Vorlagen& templates) const {
    std::vector<std::string> texte;
    for (const IdentifierTemplate& t : templates) {
        const RtInternalIdentifier erste = FieldInstanceIterator(t, state).first();
        if (instanzStatus(erste, false) == 0) {
            texte.push_back(getText(erste));
        }
    }
    return texte;
}

ValidType RuntimeController::ersteVierZeichenAbweichend(const IterationState& state,
                                                        const Vorlagen& templates) const {
    const std::vector<std::string> texte = ersteTexte(state, templates);
    // Compares the start of the first filled text with the whole of the second. "2023-05" and
    // "2023" agree and give ValidFalsch; "2023-05" and "20231" differ. With fewer than two filled
    // texts there is nothing to compare.
    if (texte.size() < 2 || texte[1] == texte[0].substr(0, 4)) {
        return ValidFalsch;
    }
    return ValidWahr;
}

}  // namespace talvekrules_42_0
