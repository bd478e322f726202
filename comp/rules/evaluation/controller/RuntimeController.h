#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/values/ValidType.h"
#include "rules/evaluation/values/ZABDate.h"
#include "rules/evaluation/values/ZABRationalNumber.h"
#include "rules/evaluation/values/ZABString.h"
#include "rules/model/identifiers/IdentifierHash.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/identifiers/templates/IdentifierTemplate.h"
#include "rules/model/identifiers/templates/Instantiierung.h"
#include "rules/model/iteration/FieldInstanceIterator.h"
#include "rules/model/iteration/IterationInterval.h"
#include "rules/model/iteration/IterationState.h"
#include "rules/model/iteration/LevelMask.h"
#include "rules/model/iteration/MultiFieldInstanceIterator.h"

namespace talvekrules_42_0 {

template <typename In, typename Out>
class Combiner;
class FieldInstanceIndex;
class IMetaDataValidierung;
class IRegelKontext;
class ValidationLogger;
class ValidierungsModus;
class ZABValue;

/// The base of a generated rule class: the primitives through which its rules read field values,
/// walk the instances of repeated groups, aggregate, compare and test existence, answering rule
/// values whose flags say how far the result is known.
///
/// Built over the field-instance index, mode and metadata of a finished formal check of the
/// same data set; all of them, the logger and the rule context are borrowed and must outlive the
/// controller. An instance whose value failed the formal check cannot be evaluated: primitives
/// answer the undetermined value of their kind for it and never throw for data. Exceptions of
/// the metadata (names it does not define), of the templates and of generated code's own
/// mistakes pass through. One thread at a time.
///
/// The primitives stand in one section per family; each family has a source file of its own.
class RuntimeController {
public:
    /// Throws std::invalid_argument for a null index, logger, mode or metadata; the rule context
    /// may be null. The level mask starts empty; today is the mode's reference time.
    RuntimeController(IRegelKontext* regelKontext, FieldInstanceIndex* index,
                      ValidationLogger* logger, const ValidierungsModus* modus,
                      const IMetaDataValidierung* metaDaten);
    virtual ~RuntimeController();
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;

    /// Reports that the current rule is not evaluated, with the reason. The runtime calls it
    /// only from pruefeUsbIndexFelder.
    virtual void meldeNichtAusgewertet(const std::string& grund) = 0;

    // ---- Controller -------------------------------------------------------------------------

    /// False, after reporting the rule as not evaluated, when the sub-area index fields of the
    /// data set were not all given correctly.
    bool pruefeUsbIndexFelder();

    ValidationLogger* getLogger() const { return logger; }
    FieldInstanceIndex* getFieldInstanceIndex() const { return index; }
    IRegelKontext* getRegelKontext() const { return regelKontext; }
    /// The largest innermost index the index registered.
    int getMaxLetzterIndex() const;
    /// The highest sub-area number among the registered values.
    int getMaxRegistrierteUsb() const;
    /// The start stamp of the logger's rule timing; 0 while trace is off.
    std::int64_t startZeit() const;

    /// Empty until generated code sets it. A set mask narrows the selected levels to the data,
    /// switches on the completeness checks and changes the counts and path primitives.
    const LevelMask& getEbenenMaske() const { return ebenenMaske; }
    void setEbenenMaske(LevelMask maske) { ebenenMaske = std::move(maske); }
    /// A mask that selects every level the index's identifiers can reach.
    void volleEbenenMaske(LevelMask& out) const;

    /// Narrows the ranges of `it` to what the index registered: with the mask the selected
    /// levels, without it the sub-area level by the field's group and every repeated level.
    /// True when a level was narrowed, so instances beyond the registered data may exist.
    bool begrenzeEbenen(FieldInstanceIterator& it, bool mitMaske) const;
    /// Narrows the sub-area level of `it` to the highest sub-area number of its group.
    bool begrenzeUsbNachGruppe(FieldInstanceIterator& it) const;

    // ---- Field values and instance status ---------------------------------------------------
    // Instance status: 0 usable with a value, 1 usable without one, 2 faulty (failed the formal
    // check, itself or with `mitEltern` a parent group, or filtered out). The (state, template)
    // forms read the identifier that the template names for the state, and throw what the
    // instantiation throws (a range template, a state too short for it).

    bool istVerwendbar(const RtInternalIdentifier& id, bool mitEltern) const;
    int instanzStatus(const RtInternalIdentifier& id, bool mitEltern) const;
    /// The value text; empty for a faulty instance or one without value.
    std::string getText(const RtInternalIdentifier& id) const;
    /// Undetermined for a faulty instance, uncertain and empty for one without value.
    ZABString getString(const RtInternalIdentifier& id) const;
    ZABString getString(const IterationState& state, const IdentifierTemplate& t) const;
    ZABString getString(const IdentifierTemplate& t, const IterationState& state) const;
    /// getString read by the field's format: a faulty instance gives 0 undetermined, one without
    /// value 0 that may be larger (and smaller, unless the number format forbids a sign).
    ZABRationalNumber getZahl(const RtInternalIdentifier& id) const;
    ZABRationalNumber getZahl(const IterationState& state, const IdentifierTemplate& t) const;
    /// getZahl without the usability test, for callers that tested it.
    ZABRationalNumber getZahlRoh(const RtInternalIdentifier& id) const;
    /// The time point by the field's date format, a partially known date completed toward the
    /// period's start. A value that does not parse, or a field of another format, gives a date
    /// without time point.
    ZABDate getDatum(const RtInternalIdentifier& id) const;
    ZABDate getDatum(const IterationState& state, const IdentifierTemplate& t) const;
    static ZABString textWert(std::string&& text);
    /// The instance's outermost repetition; undetermined unless it is usable with a value.
    /// Throws std::out_of_range for an identifier without indices.
    ZABRationalNumber zeilenIndex(const RtInternalIdentifier& id) const;
    ZABRationalNumber zeilenIndex(const IterationState& state, const IdentifierTemplate& t) const;

    /// Half away from zero; aufrunden toward plus, abrunden toward minus infinity. A negative
    /// `stellen` throws std::runtime_error.
    static ZABRationalNumber runde(const ZABRationalNumber& wert, int stellen);
    ZABRationalNumber runde(const RtInternalIdentifier& id, int stellen) const;
    static ZABRationalNumber aufrunden(const ZABRationalNumber& wert, int stellen);
    ZABRationalNumber aufrunden(const RtInternalIdentifier& id, int stellen) const;
    static ZABRationalNumber abrunden(const ZABRationalNumber& wert, int stellen);
    ZABRationalNumber abrunden(const RtInternalIdentifier& id, int stellen) const;
    static ZABRationalNumber betrag(const ZABRationalNumber& wert);
    ZABRationalNumber betrag(const RtInternalIdentifier& id) const;
    ZABRationalNumber betrag(const IterationState& state, const IdentifierTemplate& t) const;

    /// The code points from `von` up to, not including, `bis`, with the value's flags; empty when
    /// `bis` lies beyond the text. With `bis` below `von` the rest of the text from `von`.
    /// Throws std::out_of_range for a negative position.
    ZABString teilText(const RtInternalIdentifier& id, int von, int bis) const;
    /// The sub-text as a number when it holds digits only, else 0; an uncertain value may be
    /// larger.
    ZABRationalNumber zahlAusTeilText(const RtInternalIdentifier& id, int von, int bis) const;
    /// The number of code points (bytes of a text that is not UTF-8).
    ZABRationalNumber textLaenge(const RtInternalIdentifier& id) const;
    ZABRationalNumber textLaenge(const IterationState& state, const IdentifierTemplate& t) const;

    /// Turns a semantic index (-6 from the state, -4 from the template's semantic index) into
    /// the repetition of `pfad` whose key field holds the key, -5 when none does. Other indices,
    /// and a sentinel without key, come back unchanged.
    int loeseSemantischenIndex(const std::string& pfad, int semantik, const IterationState& state,
                               const IdentifierTemplate& t) const;
    /// Neither bound open nor undetermined.
    static bool istSicher(const ZABRationalNumber& zahl);
    static bool istUnsicher(const ZABValue& wert);

    // ---- Aggregation over repeated groups ---------------------------------------------------
    // One value from all instances of the templates, walked in order and narrowed to the
    // registered data. A faulty instance makes the result the undetermined value of its kind;
    // instances that may exist beyond those seen, or an uncertain template, open the result's
    // bounds (a date becomes uncertain). An empty template list gives the start result: 0 without
    // flags, ZABDate::NONE or ZABString::UNCERTAIN. Templates that cannot be instantiated and
    // names the metadata does not define throw what the iterators and the metadata throw.

    ZABRationalNumber anzahlVerschiedenerWerteDatum(
        const IterationState& state, const std::vector<IdentifierTemplate>& templates) const;
    ZABRationalNumber anzahlVerschiedenerWerteText(
        const IterationState& state, const std::vector<IdentifierTemplate>& templates) const;
    /// Numbers count as equal by value: 2 and 2,00 are one value.
    ZABRationalNumber anzahlVerschiedenerWerteZahl(
        const IterationState& state, const std::vector<IdentifierTemplate>& templates) const;
    /// The first non-empty text; ZABString::UNCERTAIN when no instance has one.
    ZABString ersterWertText(const IterationState& state,
                             const std::vector<IdentifierTemplate>& templates) const;
    ZABDate ersterWertDatum(const IterationState& state,
                            const std::vector<IdentifierTemplate>& templates) const;
    ZABRationalNumber ersterWertZahl(const IterationState& state,
                                     const std::vector<IdentifierTemplate>& templates) const;
    ZABRationalNumber maxZahl(const IterationState& state,
                              const std::vector<IdentifierTemplate>& templates) const;
    ZABRationalNumber minZahl(const IterationState& state,
                              const std::vector<IdentifierTemplate>& templates) const;
    /// Empty instances may only raise the sum, and lower it only where the field's number format
    /// allows a sign.
    ZABRationalNumber summe(const IterationState& state,
                            const std::vector<IdentifierTemplate>& templates) const;
    ZABDate maxDatum(const IterationState& state,
                     const std::vector<IdentifierTemplate>& templates) const;
    ZABDate minDatum(const IterationState& state,
                     const std::vector<IdentifierTemplate>& templates) const;

    /// The skeleton of the primitives above: feeds the value of every instance, read by `quelle`
    /// (getZahl, getDatum or getString by the combiner's input), to the combiner, which it
    /// consumes. With `pruefeVollstaendigkeit` it skips combinations the index never registered
    /// and marks the combiner for them, and under a set level mask it answers undetermined when
    /// the index misses instances of the range. Built for the combiner kinds of this section.
    template <typename In, typename Out>
    Out aggregiere(const IterationState& state, const std::vector<IdentifierTemplate>& templates,
                   Combiner<In, Out>&& combiner, const RuntimeController& quelle,
                   bool pruefeVollstaendigkeit) const;

    /// Folds over literal values; an empty set gives 0 without flags. The elements' flags are
    /// combined as they stand.
    static ZABRationalNumber maxZahlAusMenge(const std::set<ZABRationalNumber>& werte);
    static ZABRationalNumber minZahlAusMenge(const std::set<ZABRationalNumber>& werte);
    /// An empty list gives ZABDate::NONE, an undetermined element ZABDate::UNDETERMINED.
    static ZABDate maxDatumAusListe(const std::vector<ZABDate>& werte);
    static ZABDate minDatumAusListe(const std::vector<ZABDate>& werte);

    // Counts. Undetermined under a set level mask where the data cannot tell, or when a faulty
    // instance is met; otherwise possibly larger where the range holds more combinations than
    // instances counted. Counts of combinations saturate at the largest int.

    /// The repetitions of the group `pfad` in sub-area `usb`, possibly more.
    ZABRationalNumber anzahlInstanzen(const std::string& pfad, int usb) const;
    /// The number of sub-areas, possibly more.
    ZABRationalNumber maxUsb() const;
    /// The filled instances; an empty one whose parent group failed the check counts as faulty.
    ZABRationalNumber anzahlBelegt(const IterationState& state,
                                   const std::vector<IdentifierTemplate>& templates) const;
    /// The rows, each an outer template's combination over its field templates, in which at
    /// least one field is filled.
    ZABRationalNumber anzahlBelegteZeilen(
        const IterationState& state,
        const std::map<IdentifierTemplate, std::vector<IdentifierTemplate>>& zeilen) const;
    /// The filled instances whose text equals `text` byte for byte.
    ZABRationalNumber anzahlGleicherTexte(const std::string& text, const IterationState& state,
                                          const std::vector<IdentifierTemplate>& templates) const;
    /// The filled instances whose number equals `zahl` by value.
    ZABRationalNumber anzahlGleicherZahlen(const ZABRationalNumber& zahl,
                                           const IterationState& state,
                                           const std::vector<IdentifierTemplate>& templates) const;
    /// The highest last index of a filled instance, possibly larger when the range goes beyond.
    ZABRationalNumber letzteBelegteZeile(const IterationState& state,
                                         const std::vector<IdentifierTemplate>& templates) const;
    /// The sum of the products of the first and the last template's instances, taken pairwise
    /// in order until the shorter runs out. Throws std::invalid_argument for an empty list.
    ZABRationalNumber summeDerProdukte(const IterationState& state,
                                       const std::vector<IdentifierTemplate>& templates) const;

    /// One row iterator per entry, in map order: the key the outer template, the value its
    /// fields.
    std::vector<MultiFieldInstanceIterator> erzeugeZeilenIteratoren(
        const IterationState& state,
        const std::map<IdentifierTemplate, std::vector<IdentifierTemplate>>& zeilen) const;
    /// Counts the rows with a filled field; walks, and so uses up, the iterators.
    ZABRationalNumber zaehleBelegteZeilen(
        std::vector<MultiFieldInstanceIterator>& iteratoren) const;
    ZABRationalNumber anzahlGleicherWerte(const std::string& text, const ZABRationalNumber& zahl,
                                          const IterationState& state,
                                          const std::vector<IdentifierTemplate>& templates,
                                          bool numerisch) const;

    // ---- Dates and date ranges --------------------------------------------------------------
    // To come: date arithmetic by unit, builders from numbers and texts, the parts of a date,
    // the reference dates of the run, the bounds of date-range values and the overlap tests.

    // ---- Existence, emptiness and row checks ------------------------------------------------
    // A filled instance makes a positive statement true, or undetermined under an uncertain
    // template; a statement about absence, gaps or order is at most undetermined.

    /// The index lists of rows, owned by the caller of zeileDoppelt.
    using Zeilenmenge = std::unordered_set<std::vector<int>, IndexVectorHash>;

    ValidType alleVorhanden(const IterationState& state,
                            const std::vector<IdentifierTemplate>& templates) const;
    static ValidType sicherGefuellt(const ZABValue& wert);
    static ValidType sicherLeer(const ZABValue& wert);
    ValidType einerBelegt(const IterationState& state,
                          const std::vector<IdentifierTemplate>& templates) const;
    bool istEinerBelegt(FieldInstanceIterator& it) const;
    bool keinerBelegt(const IterationState& state,
                      const std::vector<IdentifierTemplate>& templates) const;
    ValidType alleLeer(const IterationState& state,
                       const std::vector<IdentifierTemplate>& templates) const;
    bool istNichtAllesLeer(FieldInstanceIterator& it) const;
    ValidType einerLeer(const IterationState& state,
                        const std::vector<IdentifierTemplate>& templates) const;
    ValidType mehrAlsEinerBelegt(const IterationState& state,
                                 const std::vector<IdentifierTemplate>& templates) const;
    ValidType keinerOderMehrereBelegt(const IterationState& state,
                                      const std::vector<IdentifierTemplate>& templates) const;
    /// Undetermined when filled and empty instances stand side by side; faulty ones are skipped.
    ValidType belegungGemischt(const IterationState& state,
                               const std::vector<IdentifierTemplate>& templates) const;
    /// Whether the path has an instance at repetition `index` of sub-area `usb`; 0 stands for
    /// any. A semantic index is resolved by the state and template when both are given.
    ValidType existiertPfadInstanz(const std::string& pfad, int index, int usb) const;
    ValidType existiertPfadInstanz(const std::string& pfad, int index, int usb,
                                   const IterationState& state, const IdentifierTemplate& t) const;
    ValidType pfadInstanzFehlt(const std::string& pfad, int index, int usb) const;
    ValidType pfadInstanzFehlt(const std::string& pfad, int index, int usb,
                               const IterationState& state, const IdentifierTemplate& t) const;
    /// Undetermined when the data's own sub-area numbers of the path are not exactly 1 to n.
    ValidType usbNummernLueckenhaft(const std::string& pfad) const;
    /// Undetermined when the path's repetitions in sub-area `usb` are not exactly 1 to n.
    ValidType indizesLueckenhaft(const std::string& pfad, int usb) const;
    /// Undetermined when the filled rows are exactly 1 to n; false on a faulty instance.
    ValidType zeilenLueckenlos(const IterationState& state,
                               const std::vector<IdentifierTemplate>& templates) const;
    /// Undetermined when the state's row (position 2) is filled while the row before is empty.
    /// Throws std::out_of_range for a state shorter than three positions.
    ValidType zeilenNichtAufsteigend(const IterationState& state,
                                     const std::vector<IdentifierTemplate>& templates) const;
    bool alleErstenLeer(const std::vector<int>& indizes,
                        const std::vector<IdentifierTemplate>& templates) const;
    /// Whether the state's row equals another row of its group: the rows are compared once per
    /// rule run, when bit 0 of `berechnet` is clear, into `gleiche` and `unbestimmte`; then the
    /// bit is set and every call is a lookup. Rows are grouped by their values, so the first
    /// call costs linear time in the number of rows.
    ValidType zeileDoppelt(const IterationState& state,
                           const std::vector<IdentifierTemplate>& templates,
                           const std::vector<int>& ebenen, Zeilenmenge& gleiche,
                           Zeilenmenge& unbestimmte, int& berechnet, int semantischePosition) const;
    /// Whether two filled instances carry the same value (numbers by value when the first
    /// template names a number field). Throws std::invalid_argument for an empty list.
    ValidType doppelteWerte(const IterationState& state,
                            const std::vector<IdentifierTemplate>& templates) const;
    /// The texts of each template's first instance where it is filled, in template order.
    std::vector<std::string> ersteTexte(const IterationState& state,
                                        const std::vector<IdentifierTemplate>& templates) const;
    /// True when the second first text is not the first four bytes of the first one.
    ValidType ersteVierZeichenAbweichend(const IterationState& state,
                                         const std::vector<IdentifierTemplate>& templates) const;

    // ---- Value sets, comparisons, patterns and predefined types -----------------------------
    // To come: the list predicates, the group predicates, vergleiche, passtZuMuster, the
    // predefined-type checks and nichtInKategorien.

protected:
    // ---- Walks over instances ---------------------------------------------------------------
    // Shared by the families above, so that every primitive narrows and visits alike.

    /// How a walk narrows a template's ranges to the registered data before visiting them.
    enum class Eingrenzung { Keine, OhneMaske, MitMaske };

    /// The instances of a template for the state, narrowed as asked (see begrenzeEbenen);
    /// `eingeengt` tells whether a level was narrowed. With `nurRegistrierte` the walk skips
    /// index combinations whose prefix the index never registered, so a sparse range costs what
    /// its registered instances cost. Throws what the iterator's construction throws.
    FieldInstanceIterator instanzenVon(const IdentifierTemplate& t, const IterationState& state,
                                       Eingrenzung eingrenzung, bool nurRegistrierte,
                                       bool& eingeengt) const;

    /// Calls besuche(id) for the instances of `it` in order until it answers false. True when
    /// every instance was visited.
    template <typename Besucher>
    static bool besucheInstanzen(const FieldInstanceIterator& it, Besucher&& besuche) {
        for (FieldInstanceCursor cursor = it.begin(); cursor.hasNext();) {
            if (!besuche(cursor.next())) {
                return false;
            }
        }
        return true;
    }

    /// Calls besuche(id, t) for the instances of each template in order, a repeatable one walked
    /// with instanzenVon, until it answers false. True when every instance was visited.
    template <typename Besucher>
    bool besucheVorlagen(const std::vector<IdentifierTemplate>& templates,
                         const IterationState& state, Eingrenzung eingrenzung, bool nurRegistrierte,
                         Besucher&& besuche) const {
        for (const IdentifierTemplate& t : templates) {
            if (!t.isRepeatable()) {
                if (!besuche(instantiateTemplate(state, t), t)) {
                    return false;
                }
                continue;
            }
            bool eingeengt = false;
            const FieldInstanceIterator it =
                instanzenVon(t, state, eingrenzung, nurRegistrierte, eingeengt);
            if (!besucheInstanzen(it,
                                  [&](const RtInternalIdentifier& id) { return besuche(id, t); })) {
                return false;
            }
        }
        return true;
    }

    /// The rows of the state's group: the levels in `ebenen` and the innermost one run over
    /// what the index registered. Throws std::out_of_range for a level outside the state.
    IterationInterval zeilenIntervall(const std::vector<int>& indizes,
                                      const std::vector<int>& ebenen,
                                      int semantischePosition) const;
    /// Inserts the rows that equal another row into `gleiche`, those that equal one but for
    /// fields empty on both sides into `unbestimmte`.
    void findeGleicheZeilen(const std::vector<IdentifierTemplate>& templates,
                            const IterationInterval& intervall, Zeilenmenge& gleiche,
                            Zeilenmenge& unbestimmte) const;

    const IMetaDataValidierung& getMetaDaten() const { return *metaDaten; }
    const ValidierungsModus& getModus() const { return *modus; }
    const boost::posix_time::ptime& getHeute() const { return heute; }

private:
    const IMetaDataValidierung* metaDaten;
    IRegelKontext* regelKontext;
    ValidationLogger* logger;
    const ValidierungsModus* modus;
    FieldInstanceIndex* index;
    LevelMask ebenenMaske;
    boost::posix_time::ptime heute;
};

}  // namespace talvekrules_42_0
