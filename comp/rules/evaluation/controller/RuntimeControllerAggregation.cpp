/*
 * Folds the values of repeated-group instances into one number, date or text, and counts filled
 * instances, rows and matching values. The value aggregations hand a fresh combiner to aggregiere,
 * which narrows the iterator of a template, feeds the usable instances to the combiner and finally
 * asks it for the result. The counts drive their iterators themselves and go by instanzStatus: 0
 * counts as filled, 1 as empty, and 2 ends the count as UNDETERMINED. Uncertainty travels with the
 * result as open bounds, so the size of a range has to be read before the iterator is narrowed;
 * the shared inputs are ebenenMaske, index and metaDaten.
 */
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/controller/Codefehler.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/controller/combiners/DateCombiner.h"
#include "rules/evaluation/controller/combiners/FirstValueCombinerString.h"
#include "rules/evaluation/controller/combiners/NumberCombiner.h"
#include "rules/evaluation/controller/combiners/NumberOfDifferentValuesCombiner.h"
#include "rules/model/index/FieldInstanceIndex.h"

// The aggregations over the instances of repeated groups, the folds over literal values and
// the counts of filled instances, rows and equal values.

namespace talvekrules_42_0 {

namespace {

using Vorlagen = std::vector<IdentifierTemplate>;

/// The value source of an aggregation, chosen by the combiner's input.
template <typename In>
In wertVon(const RuntimeController& quelle, const RtInternalIdentifier& id);

// The specialisations differ in return type alone, so callers must name it, as in wertVon<In>; it
// cannot be deduced from the arguments.
template <>
ZABRationalNumber wertVon(const RuntimeController& quelle, const RtInternalIdentifier& id) {
    return quelle.getZahl(id);
}

template <>
ZABDate wertVon(const RuntimeController& quelle, const RtInternalIdentifier& id) {
    return quelle.getDatum(id);
}

template <>
ZABString wertVon(const RuntimeController& quelle, const RtInternalIdentifier& id) {
    return quelle.getString(id);
}

/// Combination counts of several ranges add up without wrapping.
int addiereGesaettigt(int summe, int anzahl) {
    // The test subtracts instead of adding, so it cannot overflow itself as long as anzahl is not
    // negative. With summe 2147483000 and anzahl 1000 the limit is 2147482647, so the result is
    // INT_MAX; with 10 and 5 it is 15.
    return summe > INT_MAX - anzahl ? INT_MAX : summe + anzahl;
}

/// A count with its upper bound open when `groesser`.
ZABRationalNumber anzahlWert(int anzahl, bool groesser) {
    return ZABRationalNumber(anzahl, false, groesser, false, false);
}

/// A value whose bounds are both open, as an uncertain template leaves it.
ZABRationalNumber offen(const ZABRationalNumber& wert) {
    // Takes over the bare value only: flags that wert carried before are replaced, not merged.
    return ZABRationalNumber(wert.getWert(), false, true, true, false);
}

// Folds literal values that belong to no field, hence no format and false as the last argument of
// add, where sammleWerte passes true. Wert has to be named by the caller, while Werte is deduced.
// For an empty collection the result is whatever the untouched combiner returns.
template <typename Faltung, typename Wert, typename Werte>
Wert falte(const Werte& werte) {
    Faltung faltung;
    for (const Wert& wert : werte) {
        faltung.add(wert, nullptr, false);
    }
    return faltung.getErgebnis(false);
}

}  // namespace

// The rvalue parameter binds to temporaries, so a combiner's state lasts for one aggregation only.
// One combiner is fed from all templates in turn; a single template that cannot be evaluated
// discards what was collected and yields leeresErgebnis. The flag pruefeVollstaendigkeit decides
// whether absent combinations matter to the result.
template <typename In, typename Out>
Out RuntimeController::aggregiere(const IterationState& state, const Vorlagen& templates,
                                  Combiner<In, Out>&& combiner, const RuntimeController& quelle,
                                  bool pruefeVollstaendigkeit) const {
    bool force = false;
    for (const IdentifierTemplate& t : templates) {
        FieldInstanceIterator it(t, state);
        // Must stay ahead of grenzeAggregationEin, which shrinks the range. If 6 combinations were
        // named and 4 values are collected, the comparison below sees 4 < 6 and marks the result
        // as undetermined; a count taken after narrowing could hide the gap.
        const int kombinationen = it.getCombinationCount();  // of the range before narrowing
        const IFormatDefinition* format = metaDaten->getFormatDefinition(it.getName());
        int gezaehlt = 0;
        // The order matters: the iterator is narrowed first and then visited, and the short
        // circuit keeps values from being read once narrowing has refused the range.
        if (!grenzeAggregationEin(it, combiner, format, pruefeVollstaendigkeit) ||
            !sammleWerte(it, combiner, format, quelle, gezaehlt)) {
            return combiner.leeresErgebnis();
        }
        if (pruefeVollstaendigkeit && gezaehlt < kombinationen) {
            combiner.markiereUnbestimmt(format);  // the registry skipped absent combinations
        }
        // Sticky across templates: one uncertain template forces the flag for the whole result,
        // even if later templates are certain.
        force = force || t.isUncertain();
    }
    return combiner.getErgebnis(force);
}

// Narrows the iterator to what the index knows. Returning false means that the aggregation has no
// usable result at all; a cut that can be tolerated is only noted in the combiner through
// markiereUnbestimmt, and the method goes on.
template <typename In, typename Out>
bool RuntimeController::grenzeAggregationEin(FieldInstanceIterator& it, Combiner<In, Out>& combiner,
                                             const IFormatDefinition* format,
                                             bool pruefeVollstaendigkeit) const {
    const bool mitMaske = isMaskSet(ebenenMaske);
    if (it.isUsbRange() && it.limitUsbLevel(*index)) {
        // Sub-areas beyond the registered ones are known to be absent only for a field that
        // the data marked.
        const FieldInstanceIndex::InstanceEntry* eintrag = index->findFieldEntry(it.getName());
        // Under a level mask a cut range is accepted only when the field has an index entry that
        // is marked. Without a mask the cut is accepted and leaves the result undetermined.
        if (mitMaske && (eintrag == nullptr || !eintrag->markiert)) {
            return false;
        }
        combiner.markiereUnbestimmt(format);
    }
    if (begrenzeEbenen(it, true)) {
        combiner.markiereUnbestimmt(format);
    }
    if (pruefeVollstaendigkeit) {
        // The registry is attached before the check for missing instances, so that check already
        // works on the restricted iterator. First-value aggregations skip this whole block.
        it.useIndexTupleRegistry(*index);
        // When field names are not unique, a name alone does not identify a field, so the check
        // for missing instances is told to include the parents.
        const bool mitEltern = !metaDaten->isFeldnamenEindeutig();
        if (mitMaske && it.hasMissingInstances(*index, mitEltern)) {
            return false;
        }
    }
    return true;
}

// Feeds the combiner until an instance is not usable. The false from the visitor ends the visit
// and becomes the return value, which aggregiere turns into the empty result. The counter gezaehlt
// goes up only after a value was added, so it can be compared with the number of combinations.
template <typename In, typename Out>
bool RuntimeController::sammleWerte(const FieldInstanceIterator& it, Combiner<In, Out>& combiner,
                                    const IFormatDefinition* format,
                                    const RuntimeController& quelle, int& gezaehlt) const {
    return besucheInstanzen(it, [&](const RtInternalIdentifier& id) {
        // Usability is judged by this controller, whereas the value comes from quelle, which may
        // be a different controller.
        if (!istVerwendbar(id, false)) {
            return false;
        }
        combiner.add(wertVon<In>(quelle, id), format, true);
        ++gezaehlt;
        return true;
    });
}

// The member template is defined in this source file, so other translation units can link only
// against the type pairs instantiated here. A combiner with a new pair of input and output types
// that is used elsewhere needs its own line.
template ZABRationalNumber RuntimeController::aggregiere(
    const IterationState&, const Vorlagen&, Combiner<ZABRationalNumber, ZABRationalNumber>&&,
    const RuntimeController&, bool) const;
template ZABDate RuntimeController::aggregiere(const IterationState&, const Vorlagen&,
                                               Combiner<ZABDate, ZABDate>&&,
                                               const RuntimeController&, bool) const;
template ZABString RuntimeController::aggregiere(const IterationState&, const Vorlagen&,
                                                 Combiner<ZABString, ZABString>&&,
                                                 const RuntimeController&, bool) const;
template ZABRationalNumber RuntimeController::aggregiere(const IterationState&, const Vorlagen&,
                                                         Combiner<ZABDate, ZABRationalNumber>&&,
                                                         const RuntimeController&, bool) const;
template ZABRationalNumber RuntimeController::aggregiere(const IterationState&, const Vorlagen&,
                                                         Combiner<ZABString, ZABRationalNumber>&&,
                                                         const RuntimeController&, bool) const;

// Input and output types differ here: dates go in and a number comes out, which is why Combiner
// has two type parameters.
ZABRationalNumber RuntimeController::anzahlVerschiedenerWerteDatum(
    const IterationState& state, const Vorlagen& templates) const {
    return aggregiere(state, templates, NumberOfDifferentValuesCombiner<ZABDate>(), *this, true);
}

ZABRationalNumber RuntimeController::anzahlVerschiedenerWerteText(const IterationState& state,
                                                                  const Vorlagen& templates) const {
    return aggregiere(state, templates, NumberOfDifferentValuesCombiner<ZABString>(), *this, true);
}

ZABRationalNumber RuntimeController::anzahlVerschiedenerWerteZahl(const IterationState& state,
                                                                  const Vorlagen& templates) const {
    return aggregiere(state, templates, NumberOfDifferentValuesCombiner<ZABRationalNumber>(), *this,
                      true);
}

// Passes false for completeness, as do the other first-value methods: absent combinations neither
// empty the result nor mark it, and the tuple registry is not consulted. An unusable instance
// still ends the aggregation with the empty result.
ZABString RuntimeController::ersterWertText(const IterationState& state,
                                            const Vorlagen& templates) const {
    return aggregiere(state, templates, FirstValueCombinerString(), *this, false);
}

ZABDate RuntimeController::ersterWertDatum(const IterationState& state,
                                           const Vorlagen& templates) const {
    return aggregiere(state, templates, FirstValueCombinerDate(), *this, false);
}

ZABRationalNumber RuntimeController::ersterWertZahl(const IterationState& state,
                                                    const Vorlagen& templates) const {
    return aggregiere(state, templates, NumberCombiner::FirstValueCombinerNumber(), *this, false);
}

ZABRationalNumber RuntimeController::maxZahl(const IterationState& state,
                                             const Vorlagen& templates) const {
    return aggregiere(state, templates, NumberCombiner::MaxWertCombiner(), *this, true);
}

ZABRationalNumber RuntimeController::minZahl(const IterationState& state,
                                             const Vorlagen& templates) const {
    return aggregiere(state, templates, NumberCombiner::MinWertCombiner(), *this, true);
}

ZABRationalNumber RuntimeController::summe(const IterationState& state,
                                           const Vorlagen& templates) const {
    // Completeness is requested because a combination that is absent from the data could still
    // change a sum, a maximum or a minimum.
    return aggregiere(state, templates, NumberCombiner::SummeCombiner(), *this, true);
}

ZABDate RuntimeController::maxDatum(const IterationState& state, const Vorlagen& templates) const {
    return aggregiere(state, templates, DateCombiner::MaxValueCombiner(), *this, true);
}

ZABDate RuntimeController::minDatum(const IterationState& state, const Vorlagen& templates) const {
    return aggregiere(state, templates, DateCombiner::MinValueCombiner(), *this, true);
}

// The set has already merged equal values, which makes no difference to a maximum or minimum.
ZABRationalNumber RuntimeController::maxZahlAusMenge(const std::set<ZABRationalNumber>& werte) {
    return falte<NumberCombiner::MaxWertCombiner, ZABRationalNumber>(werte);
}

ZABRationalNumber RuntimeController::minZahlAusMenge(const std::set<ZABRationalNumber>& werte) {
    return falte<NumberCombiner::MinWertCombiner, ZABRationalNumber>(werte);
}

ZABDate RuntimeController::maxDatumAusListe(const std::vector<ZABDate>& werte) {
    return falte<DateCombiner::MaxValueCombiner, ZABDate>(werte);
}

ZABDate RuntimeController::minDatumAusListe(const std::vector<ZABDate>& werte) {
    return falte<DateCombiner::MinValueCombiner, ZABDate>(werte);
}

// With a level mask set the count in the index is not used at all. Otherwise it is a lower limit,
// so the upper bound stays open: 3 means at least 3.
ZABRationalNumber RuntimeController::anzahlInstanzen(const std::string& pfad, int usb) const {
    if (isMaskSet(ebenenMaske)) {
        return ZABRationalNumber::UNDETERMINED;
    }
    return anzahlWert(index->getInstanceCount(pfad, usb), true);
}

ZABRationalNumber RuntimeController::maxUsb() const {
    if (isMaskSet(ebenenMaske)) {
        return ZABRationalNumber::UNDETERMINED;
    }
    return anzahlWert(index->getMaxUsb(), true);
}

// Counts filled instances over all templates. The result is exact only if every combination named
// was filled: 5 out of 5 gives 5, while 3 out of 5 gives 3 with the upper bound open. A filled
// instance from an uncertain template opens both bounds, since it may not count at all.
ZABRationalNumber RuntimeController::anzahlBelegt(const IterationState& state,
                                                  const Vorlagen& templates) const {
    const bool mitEltern = !metaDaten->isFeldnamenEindeutig();
    int anzahl = 0;
    int gesamt = 0;
    bool force = false;
    for (const IdentifierTemplate& t : templates) {
        FieldInstanceIterator it(t, state);
        if ((it.isUsbRange() && index->isEarlyExit()) ||
            (isMaskSet(ebenenMaske) && it.hasMissingInstances(*index, mitEltern))) {
            return ZABRationalNumber::UNDETERMINED;
        }
        // Added before begrenzeEbenen and the registry shrink the range. That is why the return
        // value of begrenzeEbenen can be ignored here: whatever is cut off still shows as gesamt >
        // anzahl.
        gesamt = addiereGesaettigt(gesamt, it.getCombinationCount());
        begrenzeEbenen(it, true);
        it.useIndexTupleRegistry(*index);
        const bool ohneFehler = besucheInstanzen(it, [&](const RtInternalIdentifier& id) {
            // The second look, with true, is taken only for an empty instance; it can raise the
            // status to 2 and so end the count.
            int status = instanzStatus(id, false);
            if (status == 1) {
                status = instanzStatus(id, true);  // an empty instance of a faulty group
            }
            if (status == 0) {
                ++anzahl;
                // Set only when an uncertain template really contributes, so one without filled
                // instances leaves the lower bound closed.
                force = force || t.isUncertain();
            }
            return status != 2;
        });
        if (!ohneFehler) {
            return ZABRationalNumber::UNDETERMINED;
        }
    }
    return force ? offen(anzahlWert(anzahl, false)) : anzahlWert(anzahl, gesamt > anzahl);
}

ZABRationalNumber RuntimeController::anzahlBelegteZeilen(
    const IterationState& state,
    const std::map<IdentifierTemplate, std::vector<IdentifierTemplate>>& zeilen) const {
    std::vector<MultiFieldInstanceIterator> iteratoren = erzeugeZeilenIteratoren(state, zeilen);
    return zaehleBelegteZeilen(iteratoren);
}

// Builds one iterator per map entry, the key being the outer template and the value the fields of
// its rows.
std::vector<MultiFieldInstanceIterator> RuntimeController::erzeugeZeilenIteratoren(
    const IterationState& state,
    const std::map<IdentifierTemplate, std::vector<IdentifierTemplate>>& zeilen) const {
    std::vector<MultiFieldInstanceIterator> iteratoren;
    iteratoren.reserve(zeilen.size());
    for (const auto& [aussen, felder] : zeilen) {
        iteratoren.emplace_back(aussen, felder, state);
    }
    return iteratoren;
}

// Advances the iterators it is given, so they serve for one count only. A row is counted at its
// first filled field; empty fields before it are passed over.
ZABRationalNumber RuntimeController::zaehleBelegteZeilen(
    std::vector<MultiFieldInstanceIterator>& iteratoren) const {
    int anzahl = 0;
    int gesamt = 0;
    for (MultiFieldInstanceIterator& zeilen : iteratoren) {
        if (isMaskSet(ebenenMaske) && zeilen.hasMissingInstances(*index, false)) {
            return ZABRationalNumber::UNDETERMINED;
        }
        gesamt = addiereGesaettigt(gesamt, zeilen.getCombinationCount());
        zeilen.limitLevels(*index, ebenenMaske);
        // An identifier with an empty name marks the end of the iteration.
        for (RtInternalIdentifier id = zeilen.next(); !id.getName().empty(); id = zeilen.next()) {
            const int status = instanzStatus(id, false);
            if (status == 2) {
                return ZABRationalNumber::UNDETERMINED;
            }
            if (status == 0) {
                ++anzahl;
                // Without this jump a row with two filled fields would be counted twice. Fields
                // after the first filled one are therefore not examined.
                zeilen.advanceOuter();  // the row counts once
            }
        }
    }
    return anzahlWert(anzahl, gesamt > anzahl);
}

ZABRationalNumber RuntimeController::anzahlGleicherTexte(const std::string& text,
                                                         const IterationState& state,
                                                         const Vorlagen& templates) const {
    // With numerisch false the number argument is never compared; the numeric variant does the
    // same with the text.
    return anzahlGleicherWerte(text, ZABRationalNumber(0, false, false, false, false), state,
                               templates, false);
}

ZABRationalNumber RuntimeController::anzahlGleicherZahlen(const ZABRationalNumber& zahl,
                                                          const IterationState& state,
                                                          const Vorlagen& templates) const {
    return anzahlGleicherWerte(std::string(), zahl, state, templates, true);
}

// Counts the instances equal to text or to zahl, as numerisch selects. Empty instances do not
// count but open the upper bound, since they might still receive the value: for 7 among 7, empty,
// 7 and 3 the result is 2, possibly more. A match from an uncertain template opens the lower bound
// too.
ZABRationalNumber RuntimeController::anzahlGleicherWerte(const std::string& text,
                                                         const ZABRationalNumber& zahl,
                                                         const IterationState& state,
                                                         const Vorlagen& templates,
                                                         bool numerisch) const {
    int anzahl = 0;
    bool groesser = false;
    bool force = false;
    for (const IdentifierTemplate& t : templates) {
        FieldInstanceIterator it(t, state);
        if (it.isUsbRange() && index->isEarlyExit()) {
            return ZABRationalNumber::UNDETERMINED;
        }
        // Kept in a variable of its own so that narrowing happens for every template; written
        // inside the || it would be skipped once groesser is true.
        const bool eingeengt = begrenzeEbenen(it, true);
        groesser = groesser || eingeengt || t.isUncertain();
        const bool ohneFehler = besucheInstanzen(it, [&](const RtInternalIdentifier& id) {
            const int status = instanzStatus(id, false);
            if (status == 1) {
                groesser = true;
            } else if (status == 0 && (numerisch ? getZahl(id) == zahl : getText(id) == text)) {
                ++anzahl;
                force = force || t.isUncertain();
            }
            return status != 2;
        });
        if (!ohneFehler) {
            return ZABRationalNumber::UNDETERMINED;
        }
    }
    return force ? offen(anzahlWert(anzahl, false)) : anzahlWert(anzahl, groesser);
}

// Returns the highest index at which a filled instance was met, or 0 if there was none. If indices
// 1 to 5 are visited and 1 and 3 are filled, the result is 3 with the upper bound open, because 3
// < 5; with 5 filled it is exact.
ZABRationalNumber RuntimeController::letzteBelegteZeile(const IterationState& state,
                                                        const Vorlagen& templates) const {
    int maxBelegt = 0;
    int maxBereich = 0;
    for (const IdentifierTemplate& t : templates) {
        int letzter = 0;
        const bool ohneFehler =
            besucheInstanzen(FieldInstanceIterator(t, state), [&](const RtInternalIdentifier& id) {
                const int status = instanzStatus(id, false);
                // Recorded for empty instances too, so that after the visit it tells how far the
                // range reached.
                letzter = id.getLetzterIndex();
                if (status == 0) {
                    maxBelegt = std::max(maxBelegt, letzter);
                }
                return status != 2;
            });
        if (!ohneFehler) {
            return ZABRationalNumber::UNDETERMINED;
        }
        maxBereich = std::max(maxBereich, letzter);
    }
    return anzahlWert(maxBelegt, maxBelegt < maxBereich);
}

// Walks the first and the last template in step and adds up the products: 2 and 3 against 4 and 5
// give 2*4 + 3*5 = 23. With a single template both cursors run over the same iterator and the
// values are squared.
ZABRationalNumber RuntimeController::summeDerProdukte(const IterationState& state,
                                                      const Vorlagen& templates) const {
    // front() and back() below require at least one element.
    if (templates.empty()) {
        fehlerhafteCodeerzeugung("summeDerProdukte ohne Vorlagen");
    }
    // Every template is narrowed, since any may reach beyond the data; the first and the last
    // are the factors.
    bool unsicher = false;
    std::vector<FieldInstanceIterator> iteratoren;
    iteratoren.reserve(templates.size());
    for (const IdentifierTemplate& t : templates) {
        iteratoren.emplace_back(t, state);
        // Evaluated separately from the || below, which would otherwise stop narrowing the
        // remaining templates as soon as unsicher is true.
        const bool eingeengt = begrenzeEbenen(iteratoren.back(), true);
        unsicher = unsicher || eingeengt || t.isUncertain();
    }
    FieldInstanceCursor links = iteratoren.front().begin();
    FieldInstanceCursor rechts = iteratoren.back().begin();
    ZABRationalNumber summe(0, false, false, false, false);
    // Ends with the shorter side; surplus instances of the longer one add nothing.
    while (links.hasNext() && rechts.hasNext()) {
        const RtInternalIdentifier a = links.next();
        const RtInternalIdentifier b = rechts.next();
        // Both factors are checked before their raw values are read; one unusable factor makes the
        // whole sum undetermined, not just its own product.
        if (!istVerwendbar(a, false) || !istVerwendbar(b, false)) {
            return ZABRationalNumber::UNDETERMINED;
        }
        summe = summe + getZahlRoh(a) * getZahlRoh(b);
    }
    return unsicher ? offen(summe) : summe;
}

}  // namespace talvekrules_42_0
