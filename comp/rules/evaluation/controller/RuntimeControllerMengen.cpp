/*
 * Compares field values with literal lists, with the values of another group, with patterns and
 * with the value sets of formats. Comparing two groups takes two steps: B's values are first
 * collected as texts, with a number set derived from them when A's first template names a number
 * field, and then A's filled instances are tested against these sets. Uncertainty and read
 * failures of B travel alongside as separate flags and are applied to the verdict at the end.
 * Overloads that take finished sets let a caller collect B once and reuse it. Numbers compare by
 * value, texts by their characters.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/compare/RegexCache.h"
#include "rules/evaluation/compare/Vergleich.h"
#include "rules/evaluation/compare/Vergleichsoperator.h"
#include "rules/evaluation/controller/Codefehler.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"
#include "rules/model/checks/MetadatenZugriff.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/text/Regex.h"

// The predicates that test values against literal lists and against the values of other groups,
// the comparisons by operator code, the pattern match and the checks by predefined type and by
// enumeration category.

namespace talvekrules_42_0 {

namespace {

using Vorlagen = std::vector<IdentifierTemplate>;

ValidType wahrOderFalsch(bool wahr) {
    return wahr ? ValidWahr : ValidFalsch;
}

ValidType wahrOderUnbestimmt(bool unsicher) {
    return unsicher ? ValidUnbestimmt : ValidWahr;
}

/// A verdict over B's values collected beforehand: when B may hold further values, a statement
/// that did not fail is only undetermined.
ValidType mitUnsicheremB(ValidType r, bool unsicherB) {
    // Example: ValidWahr becomes ValidUnbestimmt when B is uncertain, while ValidFalsch stays as
    // it is.
    return unsicherB && r != ValidFalsch ? ValidUnbestimmt : r;
}

bool istGekennzeichnet(const ZABRationalNumber& zahl) {
    return zahl.isUndetermined() || zahl.mayBeLarger() || zahl.mayBeSmaller();
}

/// Whether A's values are compared as numbers: A's first template names a number field.
bool vergleichtZahlen(const Vorlagen& a, const IMetaDataValidierung& meta, const char* praedikat) {
    // The name of the predicate goes into the message, and the test has to precede front(), which
    // is undefined on an empty vector. The other templates are not consulted, so a group should
    // not mix number and text fields.
    if (a.empty()) {
        fehlerhafteCodeerzeugung(std::string(praedikat) + " ohne Vorlagen");
    }
    return istZahlFeld(a.front().getName(), meta);
}

/// A verdict of A over B's values collected beforehand, with B's uncertainty and failure.
using UeberGesammelte = ValidType (RuntimeController::*)(const IterationState&, const Vorlagen&,
                                                         const RuntimeController::Zahlenmenge&,
                                                         const RuntimeController::Texte&, bool,
                                                         bool, bool) const;

/// Collects B's values as the checked collection reads them, then asks the verdict over them.
ValidType gegenGepruefteWerte(const RuntimeController& r, UeberGesammelte urteil,
                              const IterationState& state, const Vorlagen& a, const Vorlagen& b,
                              bool numerisch) {
    RuntimeController::Texte texte;
    bool unsicherB = false;
    // Has to finish before the verdict is asked, because it fills both texte and unsicherB, which
    // are passed on in the next statement.
    const bool gelesen = r.sammleTexteGeprueft(state, b, texte, unsicherB);
    // The last three arguments are all bool, in the order uncertainty of B, failure, numeric; a
    // swap would go unnoticed by the compiler. The number set stays empty for text fields.
    return (r.*urteil)(state, a, RuntimeController::zahlenMenge(texte, numerisch), texte, unsicherB,
                       !gelesen, numerisch);
}

/// The element equal to the number by value, or the end. An invalid number (a text of more
/// digits than 64 bits hold) equals none, though the order by value would take it for the
/// first element.
RuntimeController::Zahlenmenge::const_iterator findeGleiche(
    const RuntimeController::Zahlenmenge& menge, const ZABRationalNumber& zahl) {
    const auto gefunden = menge.find(zahl);
    return gefunden != menge.end() && *gefunden == zahl ? gefunden : menge.end();
}

/// The value test behind wertInMengen, for an instance known to be filled.
bool inMengen(const RuntimeController& r, const RtInternalIdentifier& id,
              const RuntimeController::Zahlenmenge& zahlen, const RuntimeController::Texte& texte,
              bool numerisch) {
    // Only one of the two sets is consulted. For number fields the value is read with the field's
    // format and looked up by value, so its spelling does not matter.
    return numerisch ? findeGleiche(zahlen, r.getZahl(id)) != zahlen.end()
                     : texte.count(r.getText(id)) != 0;
}

// An uncertain text gives ValidFalsch, not ValidUnbestimmt, whatever the operator; the comparison
// is then not even run. Date comparisons below treat uncertainty differently.
ValidType vergleicheTexteUnsicher(const int& code, const std::string& a, const std::string& b,
                                  bool unsicher) {
    return !unsicher && vergleicheTexte(code, a, b) ? ValidWahr : ValidFalsch;
}

bool istLeerOderUnsicher(const ZABString& wert) {
    return !wert.hasValue() || RuntimeController::istUnsicher(wert);
}

ValidType pruefeVordefiniert(const RuntimeController& r, const IterationState& state,
                             const IdentifierTemplate& t, const std::string& typ,
                             const IDefdatenSteuernummer* defdaten, bool gueltigGesucht) {
    const RtInternalIdentifier id = instantiateTemplate(state, t);
    // An unfilled field is neither valid nor invalid, so both predicates built on this helper
    // answer ValidFalsch for it.
    if (r.instanzStatus(id, false) != 0) {
        return ValidFalsch;
    }
    const FormatDefinitionVordefiniert format(-1, -1, typ);
    // The format reports zero for a valid value; any other result counts as invalid.
    const bool gueltig = format.pruefeWert(r.getFieldInstanceIndex()->getValue(id), defdaten) == 0;
    return wahrOderFalsch(gueltig == gueltigGesucht);
}

}  // namespace

// ---- Single values against literal lists ------------------------------------------------------

ValidType RuntimeController::zahlInListe(const RtInternalIdentifier& id,
                                         const Zahlenmenge& liste) const {
    const std::string text = getText(id);
    // getText is empty for an unusable as well as for an unfilled instance, and neither can be in
    // the list.
    if (text.empty()) {
        return ValidFalsch;
    }
    // The number is built from the text alone, without the field's format that getZahl would
    // apply.
    const auto gleich = findeGleiche(liste, ZABRationalNumber(text));
    // A match with a flagged list element proves nothing, since the element's real value may
    // differ, so it counts as not found.
    return wahrOderFalsch(gleich != liste.end() && !istGekennzeichnet(*gleich));
}

ValidType RuntimeController::zahlInListe(const IterationState& state, const IdentifierTemplate& t,
                                         const Zahlenmenge& liste) const {
    return zahlInListe(instantiateTemplate(state, t), liste);
}

// Not the negation of zahlInListe: an empty field is false in both. For the list {3,5}, the value
// 4 gives ValidWahr and the value 3 gives ValidFalsch. If the 5 may be larger, the value 4 gives
// only ValidUnbestimmt.
ValidType RuntimeController::zahlNichtInListe(const RtInternalIdentifier& id,
                                              const Zahlenmenge& liste) const {
    const std::string text = getText(id);
    if (text.empty()) {
        return ValidFalsch;
    }
    const ZABRationalNumber zahl(text);
    bool unsicher = false;
    for (const ZABRationalNumber& element : liste) {
        // An undetermined element could be any number, so absence from the list cannot be claimed
        // at all.
        if (element.isUndetermined()) {
            return ValidFalsch;
        }
        // A flagged element is not compared by value, even if its stored number equals the
        // field's; it merely lowers the final answer.
        if (element.mayBeLarger() || element.mayBeSmaller()) {
            unsicher = true;
        } else if (element == zahl) {
            return ValidFalsch;
        }
    }
    return wahrOderUnbestimmt(unsicher);
}

ValidType RuntimeController::zahlNichtInListe(const IterationState& state,
                                              const IdentifierTemplate& t,
                                              const Zahlenmenge& liste) const {
    return zahlNichtInListe(instantiateTemplate(state, t), liste);
}

ValidType RuntimeController::textInListe(const RtInternalIdentifier& id,
                                         const Textmenge& liste) const {
    const ZABString wert = getString(id);
    return wahrOderFalsch(wert.hasValue() && liste.count(wert) != 0);
}

ValidType RuntimeController::textInListe(const IterationState& state, const IdentifierTemplate& t,
                                         const Textmenge& liste) const {
    return textInListe(instantiateTemplate(state, t), liste);
}

// Mirrors zahlNichtInListe for texts: a field without value or with a match is false, and a list
// without flagged elements allows a definite ValidWahr.
ValidType RuntimeController::textNichtInListe(const RtInternalIdentifier& id,
                                              const Textmenge& liste) const {
    const ZABString wert = getString(id);
    if (!wert.hasValue() || liste.count(wert) != 0) {
        return ValidFalsch;
    }
    const auto gekennzeichnet = std::find_if(liste.begin(), liste.end(), [](const ZABString& e) {
        return e.isUndetermined() || e.isUncertain();
    });
    if (gekennzeichnet == liste.end()) {
        return ValidWahr;
    }
    // An undetermined element rules the statement out, an uncertain one leaves it open.
    return gekennzeichnet->isUndetermined() ? ValidFalsch : ValidUnbestimmt;
}

ValidType RuntimeController::textNichtInListe(const IterationState& state,
                                              const IdentifierTemplate& t,
                                              const Textmenge& liste) const {
    return textNichtInListe(instantiateTemplate(state, t), liste);
}

// ---- Collecting the values of a group ---------------------------------------------------------

RuntimeController::Zahlenmenge RuntimeController::zahlenMenge(const Texte& texte, bool fuellen) {
    // With fuellen false the set stays empty, since text fields are compared through the texts
    // alone. The set can hold fewer elements than the texts, because different spellings of one
    // number fall together and invalid numbers are dropped.
    Zahlenmenge zahlen;
    if (fuellen) {
        for (const std::string& text : texte) {
            // An invalid number equals no value, and in the order by value it would stand for
            // every one.
            ZABRationalNumber zahl(text);
            if (!zahl.isUngueltig()) {
                zahlen.insert(std::move(zahl));
            }
        }
    }
    return zahlen;
}

// Returns an iterator already restricted to the selected levels, or nothing when the instances
// cannot be judged. The flag eingeengt tells the caller whether a limit took effect; it is reset
// first, so it is false on the empty result too.
std::optional<FieldInstanceIterator> RuntimeController::gepruefteInstanzenVon(
    const IdentifierTemplate& t, const IterationState& state, bool& eingeengt) const {
    eingeengt = false;
    FieldInstanceIterator it(t, state);
    // Under a level mask a usb range may be walked only if the index has a marked entry for the
    // field.
    if (it.isUsbRange() && !ebenenMaske.empty()) {
        const FieldInstanceIndex::InstanceEntry* eintrag = index->findFieldEntry(it.getName());
        if (eintrag == nullptr || !eintrag->markiert) {
            return std::nullopt;
        }
    }
    // If the iterator limits its last level itself, that level is left out here: with three levels
    // only 0 and 1 are considered.
    const std::size_t ebenen = it.getLevelCount() - (it.limitsLastLevel() ? 1 : 0);
    for (std::size_t ebene = 0; ebene < ebenen; ++ebene) {
        if (isLevelSelected(ebenenMaske, ebene)) {
            // limitLevel must stay on the left of the or. With the operands swapped,
            // short-circuiting would skip the call after the first level that took effect, and
            // later levels would remain unlimited.
            eingeengt = it.limitLevel(ebene, index->getMaxIndex(ebene)) || eingeengt;
        }
    }
    return it;
}

// The visitor always continues, so a false result comes from the checked visit itself and means
// that B could not be read. The flag unsicher is reset, but texte is only added to, so the caller
// supplies an empty set for a fresh collection.
bool RuntimeController::sammleTexteGeprueft(const IterationState& state, const Vorlagen& b,
                                            Texte& texte, bool& unsicher) const {
    unsicher = false;
    return besucheGefuellteGeprueft(b, state, unsicher, [&](const RtInternalIdentifier& id) {
        texte.insert(getText(id));
        return true;
    });
}

// Here the returned bool is the uncertainty, not success as in sammleTexteGeprueft. Only templates
// that contributed a filled value make the result uncertain, whether or not they are repeatable.
bool RuntimeController::sammleTexte(const IterationState& state, const Vorlagen& b,
                                    Texte& texte) const {
    bool unsicher = false;
    besucheVorlagen(b, state, Eingrenzung::OhneMaske, true,
                    [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
                        if (instanzStatus(id, false) == 0) {
                            texte.insert(getText(id));
                            unsicher = unsicher || t.isUncertain();
                        }
                        return true;
                    });
    return unsicher;
}

bool RuntimeController::wertInMengen(const RtInternalIdentifier& id, const Zahlenmenge& zahlen,
                                     const Texte& texte, bool numerisch) const {
    return instanzStatus(id, false) == 0 && inMengen(*this, id, zahlen, texte, numerisch);
}

// Not the negation of wertInMengen: for an unfilled instance both are false, as there is no value
// to place inside or outside the sets.
bool RuntimeController::wertNichtInMengen(const RtInternalIdentifier& id, const Zahlenmenge& zahlen,
                                          const Texte& texte, bool numerisch) const {
    return instanzStatus(id, false) == 0 && !inMengen(*this, id, zahlen, texte, numerisch);
}

// ---- No value of A in the sets ----------------------------------------------------------------

ValidType RuntimeController::keinWertInMengen(const IterationState& state, const Vorlagen& a,
                                              const Zahlenmenge& zahlen, const Texte& texte,
                                              bool numerisch) const {
    // Set by the checked visit. If no value of A was found in the sets but the visit was
    // uncertain, the answer is only ValidUnbestimmt.
    bool unsicher = false;
    const bool keiner =
        besucheGefuellteGeprueft(a, state, unsicher, [&](const RtInternalIdentifier& id) {
            return !inMengen(*this, id, zahlen, texte, numerisch);
        });
    return keiner ? wahrOderUnbestimmt(unsicher) : ValidFalsch;
}

ValidType RuntimeController::keinGemeinsamerWert(const IterationState& state, const Vorlagen& a,
                                                 const Vorlagen& b) const {
    const bool numerisch = vergleichtZahlen(a, *metaDaten, "keinGemeinsamerWert");
    // The name is overloaded; the parameter type UeberGesammelte selects the overload that takes
    // the finished sets, so its signature must stay in step with that alias.
    return gegenGepruefteWerte(*this, &RuntimeController::keinGemeinsamerWert, state, a, b,
                               numerisch);
}

ValidType RuntimeController::keinGemeinsamerWert(const IterationState& state, const Vorlagen& a,
                                                 const Zahlenmenge& zahlen, const Texte& texte,
                                                 bool unsicherB, bool fehler,
                                                 bool numerisch) const {
    // If B could not be read, the collected set says nothing about what B lacks, so no absence may
    // be concluded from it.
    if (fehler) {
        return ValidFalsch;
    }
    // With A holding 1 and 2 and B holding 3, the statement holds, but an uncertain B might still
    // contain a 1, so ValidWahr becomes ValidUnbestimmt. If B holds 2, the answer is ValidFalsch
    // in either case.
    return mitUnsicheremB(keinWertInMengen(state, a, zahlen, texte, numerisch), unsicherB);
}

ValidType RuntimeController::keinWertInListe(const IterationState& state, const Vorlagen& a,
                                             const Texte& liste) const {
    const bool numerisch = vergleichtZahlen(a, *metaDaten, "keinWertInListe");
    // The list serves directly as the text set and passes through the same test as a collected
    // group. A literal list has no further members, so no uncertainty of B is applied.
    return keinWertInMengen(state, a, zahlenMenge(liste, numerisch), liste, numerisch);
}

// ---- Some value of A in the sets --------------------------------------------------------------

ValidType RuntimeController::einWertInMengen(const IterationState& state, const Vorlagen& a,
                                             const Zahlenmenge& zahlen, const Texte& texte,
                                             bool numerisch) const {
    // Tested on the texts and not on the numbers, because the number set is also empty for text
    // fields.
    if (texte.empty()) {
        return ValidFalsch;  // the numbers are derived from the texts
    }
    return ersterTreffer(a, state, [&](const RtInternalIdentifier& id) {
        return wertInMengen(id, zahlen, texte, numerisch);
    });
}

ValidType RuntimeController::gemeinsamerWert(const IterationState& state, const Vorlagen& a,
                                             const Vorlagen& b) const {
    const bool numerisch = vergleichtZahlen(a, *metaDaten, "gemeinsamerWert");
    Texte texte;
    // Collects without the checked visit, so there is no failure flag and the overload below takes
    // one bool fewer than its counterparts for the other two questions.
    const bool unsicherB = sammleTexte(state, b, texte);
    return gemeinsamerWert(state, a, zahlenMenge(texte, numerisch), texte, unsicherB, numerisch);
}

ValidType RuntimeController::gemeinsamerWert(const IterationState& state, const Vorlagen& a,
                                             const Zahlenmenge& zahlen, const Texte& texte,
                                             bool unsicherB, bool numerisch) const {
    return mitUnsicheremB(einWertInMengen(state, a, zahlen, texte, numerisch), unsicherB);
}

ValidType RuntimeController::einWertInListe(const IterationState& state, const Vorlagen& a,
                                            const Texte& liste) const {
    const bool numerisch = vergleichtZahlen(a, *metaDaten, "einWertInListe");
    return einWertInMengen(state, a, zahlenMenge(liste, numerisch), liste, numerisch);
}

// ---- Some value of A outside the sets ---------------------------------------------------------

ValidType RuntimeController::einWertNichtInMengen(const IterationState& state, const Vorlagen& a,
                                                  const Zahlenmenge& zahlen, const Texte& texte,
                                                  bool numerisch) const {
    // Combinations the index never registered hold no value, so skipping them changes nothing.
    return ersterTreffer(a, state, [&](const RtInternalIdentifier& id) {
        return wertNichtInMengen(id, zahlen, texte, numerisch);
    });
}

// Finds a filled value of A that is missing from B. With A holding 1 and 5 and B holding 1 and 2,
// the 5 is the hit; if B is uncertain it might hold the 5 after all, and the answer drops to
// ValidUnbestimmt.
ValidType RuntimeController::wertAusserhalbDerGruppe(const IterationState& state, const Vorlagen& a,
                                                     const Vorlagen& b) const {
    // Without a filled value in A nothing can lie outside B, so B is not collected at all.
    if (keinerBelegt(state, a)) {
        return ValidFalsch;
    }
    const bool numerisch = vergleichtZahlen(a, *metaDaten, "wertAusserhalbDerGruppe");
    return gegenGepruefteWerte(*this, &RuntimeController::wertAusserhalbDerGruppe, state, a, b,
                               numerisch);
}

ValidType RuntimeController::wertAusserhalbDerGruppe(const IterationState& state, const Vorlagen& a,
                                                     const Zahlenmenge& zahlen, const Texte& texte,
                                                     bool unsicherB, bool fehler,
                                                     bool numerisch) const {
    // A value missing from a set that could not be read completely would look like a find, so a
    // failure ends the check.
    if (fehler) {
        return ValidFalsch;
    }
    return mitUnsicheremB(einWertNichtInMengen(state, a, zahlen, texte, numerisch), unsicherB);
}

// One value outside the list is enough: for A with 1 and 7 and the list {1,2} the 7 is the hit.
// Unfilled instances are no hit.
ValidType RuntimeController::einWertNichtInListe(const IterationState& state, const Vorlagen& a,
                                                 const Texte& liste) const {
    const bool numerisch = vergleichtZahlen(a, *metaDaten, "einWertNichtInListe");
    return einWertNichtInMengen(state, a, zahlenMenge(liste, numerisch), liste, numerisch);
}

// ---- Comparisons and patterns -----------------------------------------------------------------

ValidType RuntimeController::vergleiche(const int& code, const ZABRationalNumber& a,
                                        const ZABRationalNumber& b) {
    // Passed on as an output argument; ValidFalsch stands unless vergleicheZahlen sets something
    // else.
    ValidType ergebnis = ValidFalsch;
    vergleicheZahlen(ergebnis, code, a, b);
    return ergebnis;
}

ValidType RuntimeController::vergleiche(const int& code, const ZABDate& a, const ZABDate& b) {
    // The relation first, so a code no comparison knows throws even for undetermined dates.
    const bool gilt = vergleicheZeitpunkte(code, a.getTime(), b.getTime());
    // An undetermined date defeats any relation, whereas an uncertain one still supports it as
    // ValidUnbestimmt.
    if (!gilt || a.isUndetermined() || b.isUndetermined()) {
        return ValidFalsch;
    }
    return wahrOderUnbestimmt(a.isUncertain() || b.isUncertain());
}

ValidType RuntimeController::vergleiche(const int& code, const std::string& a,
                                        const std::string& b) {
    return vergleicheTexteUnsicher(code, a, b, false);
}

ValidType RuntimeController::vergleiche(const int& code, const std::string& a, const ZABString& b) {
    return vergleicheTexteUnsicher(code, a, b.getText(), istUnsicher(b));
}

ValidType RuntimeController::vergleiche(const int& code, const ZABString& a, const std::string& b) {
    return vergleicheTexteUnsicher(code, a.getText(), b, istUnsicher(a));
}

// A doubt on either side is enough to make the comparison false.
ValidType RuntimeController::vergleiche(const int& code, const ZABString& a, const ZABString& b) {
    return vergleicheTexteUnsicher(code, a.getText(), b.getText(),
                                   istUnsicher(a) || istUnsicher(b));
}

// An empty value is false for both directions, so "does not match" is not reported for an unfilled
// field.
ValidType RuntimeController::passtZuMuster(const int& code, const ZABString& wert,
                                           const std::string& muster) {
    if (!wert.hasValue()) {
        return ValidFalsch;
    }
    RegexMatcher matcher(RegexCache::getInstance().getPattern(muster), wert.getText());
    // The pattern has to cover the whole text: "[0-9]{4}" does not match "12345", although four
    // digits occur in it.
    const bool passt = matcher.matchesWhole();
    // Only PASST_NICHT inverts the result; any other code is treated as "matches".
    return wahrOderFalsch(code == Vergleichsoperator::PASST_NICHT ? !passt : passt);
}

// ---- Predefined types and enumeration categories ----------------------------------------------

ValidType RuntimeController::vordefinierterTypGueltig(const IterationState& state,
                                                      const IdentifierTemplate& t,
                                                      const std::string& typ) const {
    return pruefeVordefiniert(*this, state, t, typ, modus->steuernummerDefinition, true);
}

// Asks the opposite of vordefinierterTypGueltig but is not its negation, since an unfilled field
// is false in both.
ValidType RuntimeController::vordefinierterTypUngueltig(const IterationState& state,
                                                        const IdentifierTemplate& t,
                                                        const std::string& typ) const {
    return pruefeVordefiniert(*this, state, t, typ, modus->steuernummerDefinition, false);
}

ValidType RuntimeController::nichtInKategorien(const IterationState& state,
                                               const Vorlagen& templates,
                                               const std::vector<ZABString>& kategorien) const {
    // One empty or uncertain category makes the whole question unanswerable. This test comes
    // first, so a missing template is reported only when the categories are usable.
    if (std::any_of(kategorien.begin(), kategorien.end(), istLeerOderUnsicher)) {
        return ValidFalsch;
    }
    if (templates.empty()) {
        throw std::out_of_range("invalid vector<T> subscript");  // the text callers have seen
    }
    // Only the first template is examined; further ones have no influence on the result.
    const IdentifierTemplate& erste = templates.front();
    const ZABString wert = getString(state, erste);
    if (istLeerOderUnsicher(wert)) {
        return ValidFalsch;
    }
    const auto* format = dynamic_cast<const FormatDefinitionString*>(
        metaDaten->getFormatDefinition(erste.getName()));
    // The cast yields null for a field whose format is not a string format, and such a format has
    // no categories to ask for. That counts as an error in the rule and not as a false verdict.
    if (format == nullptr) {
        fehlerhafteCodeerzeugung("Das Feld '" + erste.getName() +
                                 "' hat kein Format mit Kategorien");
    }
    std::vector<std::string> texte;
    texte.reserve(kategorien.size());
    for (const ZABString& kategorie : kategorien) {
        texte.push_back(kategorie.getText());
    }
    // True when the value is not among the enumeration values that the format lists for the given
    // categories.
    return wahrOderFalsch(format->getEnumerationWerteZuKategorie(texte).count(wert.getText()) == 0);
}

}  // namespace talvekrules_42_0
