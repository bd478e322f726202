#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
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
class Periodengrenze;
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
    /// A negative position is an error of the rule code (std::runtime_error).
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
    /// Numbers count as equal by value: 2 and 2,00 are one value, while each number too long to
    /// hold equals none and counts apart.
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
    /// in order until the shorter runs out. Throws std::runtime_error for an empty list.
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
    // Amounts count whole units, cut toward zero. A move that would leave the calendar (years
    // 1400 to 9999), or an amount beyond 32 bits, throws boost::gregorian::bad_year: a date never
    // wraps. An undetermined operand gives an undetermined result, one with a bound an uncertain
    // result. The builders give a date without time point for a date that does not exist, and
    // throw DivisionByZero for an invalid number operand.

    static ZABDate plusJahre(const ZABDate& datum, const ZABRationalNumber& anzahl);
    static ZABDate plusMonate(const ZABDate& datum, const ZABRationalNumber& anzahl);
    static ZABDate plusTage(const ZABDate& datum, const ZABRationalNumber& anzahl);
    static ZABDate plusStunden(const ZABDate& datum, const ZABRationalNumber& anzahl);
    static ZABDate plusMinuten(const ZABDate& datum, const ZABRationalNumber& anzahl);
    static ZABDate plusSekunden(const ZABDate& datum, const ZABRationalNumber& anzahl);
    /// Whole units from a to b, positive when b is later; 0 when either has no time point.
    static ZABRationalNumber differenzJahre(const ZABDate& a, const ZABDate& b);
    static ZABRationalNumber differenzMonate(const ZABDate& a, const ZABDate& b);
    static ZABRationalNumber differenzTage(const ZABDate& a, const ZABDate& b);
    static ZABRationalNumber differenzStunden(const ZABDate& a, const ZABDate& b);
    static ZABRationalNumber differenzMinuten(const ZABDate& a, const ZABDate& b);
    static ZABRationalNumber differenzSekunden(const ZABDate& a, const ZABDate& b);
    /// One part of the date; 0 without time point.
    static ZABRationalNumber jahr(const ZABDate& datum);
    static ZABRationalNumber monat(const ZABDate& datum);
    static ZABRationalNumber tag(const ZABDate& datum);
    static ZABRationalNumber stunde(const ZABDate& datum);
    static ZABRationalNumber minute(const ZABDate& datum);
    static ZABRationalNumber sekunde(const ZABDate& datum);
    /// 1 to 4; 0 for a date without time point.
    static ZABRationalNumber quartal(const ZABDate& datum);

    /// Midnight of that day. A zero, negative or out-of-range part gives no time point.
    static ZABDate datum(const ZABRationalNumber& tag, const ZABRationalNumber& monat,
                         const ZABRationalNumber& jahr);
    /// The year is jahrhundert * 100 + jahrImJahrhundert (20 and 0 give 2000); it must not
    /// have a bound, else the date has no time point.
    static ZABDate datum(const ZABRationalNumber& tag, const ZABRationalNumber& monat,
                         const ZABRationalNumber& jahrhundert,
                         const ZABRationalNumber& jahrImJahrhundert);
    /// That time of day on 1 January 1970; no time point unless every part is certain and the
    /// time exists.
    static ZABDate zeit(const ZABRationalNumber& stunde, const ZABRationalNumber& minute,
                        const ZABRationalNumber& sekunde);
    /// The day of `datum` at the time of day of `uhrzeit`.
    static ZABDate datumMitZeit(const ZABDate& datum, const ZABDate& uhrzeit);
    /// The text read by the pattern, a pattern without year completed with the data type's year;
    /// no time point for an empty text or one that does not parse.
    ZABDate datumAusText(const std::string& text, const std::string& muster) const;
    /// The same day at midnight, with the date's flags.
    static ZABDate datumsAnteil(const ZABDate& datum);
    /// The time of day, to the whole second, on 1 January 1970, with the date's flags.
    static ZABDate zeitAnteil(const ZABDate& datum);
    /// The day of the run's reference time at midnight.
    ZABDate heutigesDatum() const;
    /// The run's reference time.
    ZABDate jetzt() const;
    /// 1 January of the data type's base year.
    ZABDate vzDatum() const;
    /// Number operands joined into the flags of the date `t` built from them: undetermined when
    /// one is, else uncertain when one has a bound.
    static ZABDate mitOperandenFlags(std::initializer_list<ZABRationalNumber> operanden,
                                     const boost::posix_time::ptime& t);

    /// The start or end of the instance's date range, a yearless part completed by the field's
    /// year reference. No time point for an instance without value (uncertain), a faulty one
    /// (undetermined), a field without format or a part that does not parse. Throws
    /// std::runtime_error for a field whose format is not a date range.
    ZABDate bereichsGrenze(const RtInternalIdentifier& id, const Periodengrenze& grenze) const;
    ZABDate bereichsAnfang(const RtInternalIdentifier& id) const;
    ZABDate bereichsEnde(const RtInternalIdentifier& id) const;
    /// The instance's date, read by `muster`, with an open month and day completed toward the
    /// start (1 January) or the end (31 December) of the period. Undetermined when the year is
    /// open; no time point when the value does not match the pattern or names no real day.
    ZABDate datumAusTeilbekanntemWert(const RtInternalIdentifier& id, bool anfang,
                                      const std::string& muster) const;
    /// Whether two filled date ranges among the instances overlap (both ends count); true, or
    /// undetermined once an uncertain template took part. Faulty and empty instances are
    /// skipped. A filled range that does not parse throws std::runtime_error.
    ValidType bereicheUeberschneidenSich(const IterationState& state,
                                         const std::vector<IdentifierTemplate>& templates) const;
    /// Whether the range of the first instance of `bereich` overlaps the range of another
    /// filled instance of `andere`; false when that first instance is not filled. Throws
    /// std::runtime_error for an empty `bereich`, and "NoSuchElement" when
    /// its first template has no instance.
    ValidType bereichUeberschneidetAndere(const IterationState& state,
                                          const std::vector<IdentifierTemplate>& bereich,
                                          const std::vector<IdentifierTemplate>& andere) const;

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
    /// call costs linear time in the number of rows. The rows are those of zeilenIntervall.
    ValidType zeileDoppelt(const IterationState& state,
                           const std::vector<IdentifierTemplate>& templates,
                           const std::vector<int>& ebenen, Zeilenmenge& gleiche,
                           Zeilenmenge& unbestimmte, int& berechnet, int semantischePosition) const;
    /// Whether two filled instances carry the same value (numbers by value when the first
    /// template names a number field; one too long to hold equals none). Throws
    /// std::runtime_error for an empty list.
    ValidType doppelteWerte(const IterationState& state,
                            const std::vector<IdentifierTemplate>& templates) const;
    /// The texts of each template's first instance where it is filled, in template order.
    std::vector<std::string> ersteTexte(const IterationState& state,
                                        const std::vector<IdentifierTemplate>& templates) const;
    /// True when the second first text is not the first four bytes of the first one.
    ValidType ersteVierZeichenAbweichend(const IterationState& state,
                                         const std::vector<IdentifierTemplate>& templates) const;

    // ---- Value sets, comparisons, patterns and predefined types -----------------------------
    // A group A is tested against a literal list or against the values of a group B: numbers
    // by value when A's first template names a number field, texts byte for byte otherwise.
    // Only filled instances take part; a faulty one makes a statement false, never an error.
    // The forms that read A's first template throw std::runtime_error for an empty A.

    /// Literal lists as generated code passes them, and the values collected from a group:
    /// numbers ordered by value, texts by their bytes.
    using Zahlenmenge = std::set<ZABRationalNumber>;
    using Textmenge = std::set<ZABString>;
    using Texte = std::set<std::string>;

    /// True when the value, read as a number without its format, equals an element that carries
    /// no flag. An empty value gives false.
    ValidType zahlInListe(const RtInternalIdentifier& id, const Zahlenmenge& liste) const;
    ValidType zahlInListe(const IterationState& state, const IdentifierTemplate& t,
                          const Zahlenmenge& liste) const;
    /// True when no element can equal the value: false for an empty value, an undetermined
    /// element or an equal certain one; undetermined when an element may be larger or smaller.
    ValidType zahlNichtInListe(const RtInternalIdentifier& id, const Zahlenmenge& liste) const;
    ValidType zahlNichtInListe(const IterationState& state, const IdentifierTemplate& t,
                               const Zahlenmenge& liste) const;
    /// True when the list holds the value's text; the flags take no part. An empty value gives
    /// false.
    ValidType textInListe(const RtInternalIdentifier& id, const Textmenge& liste) const;
    ValidType textInListe(const IterationState& state, const IdentifierTemplate& t,
                          const Textmenge& liste) const;
    /// False for an empty value or one the list holds; otherwise the first flagged element in
    /// list order decides: undetermined gives false, uncertain undetermined. None gives true.
    ValidType textNichtInListe(const RtInternalIdentifier& id, const Textmenge& liste) const;
    ValidType textNichtInListe(const IterationState& state, const IdentifierTemplate& t,
                               const Textmenge& liste) const;

    /// The numbers of the texts, equal values once; empty unless `fuellen`. A text of more
    /// digits than a number holds gives none, as such a value equals no number.
    static Zahlenmenge zahlenMenge(const Texte& texte, bool fuellen);
    /// Adds the texts of B's filled instances to `texte`, each level the mask selects narrowed
    /// to the registered data. False when B's values cannot all be read: a faulty instance, or,
    /// with the mask set, a sub-area range over a field the index did not mark. `unsicher` tells
    /// whether B may hold further values: an uncertain template, a narrowed level or an instance
    /// without value.
    bool sammleTexteGeprueft(const IterationState& state, const std::vector<IdentifierTemplate>& b,
                             Texte& texte, bool& unsicher) const;
    /// Adds the texts of B's filled instances within the registered data; true when an
    /// uncertain template gave one.
    bool sammleTexte(const IterationState& state, const std::vector<IdentifierTemplate>& b,
                     Texte& texte) const;
    /// Whether the instance is filled and its value is in the sets: its number in `zahlen` when
    /// `numerisch`, else its text in `texte`.
    bool wertInMengen(const RtInternalIdentifier& id, const Zahlenmenge& zahlen, const Texte& texte,
                      bool numerisch) const;
    /// Whether the instance is filled and its value is not in the sets.
    bool wertNichtInMengen(const RtInternalIdentifier& id, const Zahlenmenge& zahlen,
                           const Texte& texte, bool numerisch) const;

    /// No value of A occurs among B's values; undetermined when either may hold further values,
    /// false when B cannot be read.
    ValidType keinGemeinsamerWert(const IterationState& state,
                                  const std::vector<IdentifierTemplate>& a,
                                  const std::vector<IdentifierTemplate>& b) const;
    /// The same over B's values collected beforehand; `fehler` (B could not be read) gives false.
    ValidType keinGemeinsamerWert(const IterationState& state,
                                  const std::vector<IdentifierTemplate>& a,
                                  const Zahlenmenge& zahlen, const Texte& texte, bool unsicherB,
                                  bool fehler, bool numerisch) const;
    ValidType keinWertInListe(const IterationState& state, const std::vector<IdentifierTemplate>& a,
                              const Texte& liste) const;
    /// No value of A occurs in the sets. Empty A: true. False on a faulty instance or, with the
    /// mask set, a sub-area range over a field the index did not mark; undetermined when A may
    /// hold further values.
    ValidType keinWertInMengen(const IterationState& state,
                               const std::vector<IdentifierTemplate>& a, const Zahlenmenge& zahlen,
                               const Texte& texte, bool numerisch) const;
    /// Some value of A occurs among B's values.
    ValidType gemeinsamerWert(const IterationState& state, const std::vector<IdentifierTemplate>& a,
                              const std::vector<IdentifierTemplate>& b) const;
    ValidType gemeinsamerWert(const IterationState& state, const std::vector<IdentifierTemplate>& a,
                              const Zahlenmenge& zahlen, const Texte& texte, bool unsicherB,
                              bool numerisch) const;
    ValidType einWertInListe(const IterationState& state, const std::vector<IdentifierTemplate>& a,
                             const Texte& liste) const;
    /// Some filled value of A occurs in the sets; undetermined when it came from an uncertain
    /// repeatable template. Empty `texte` gives false, also for numbers.
    ValidType einWertInMengen(const IterationState& state, const std::vector<IdentifierTemplate>& a,
                              const Zahlenmenge& zahlen, const Texte& texte, bool numerisch) const;
    /// Some value of A lies outside B's values. An A without filled instance gives false.
    ValidType wertAusserhalbDerGruppe(const IterationState& state,
                                      const std::vector<IdentifierTemplate>& a,
                                      const std::vector<IdentifierTemplate>& b) const;
    ValidType wertAusserhalbDerGruppe(const IterationState& state,
                                      const std::vector<IdentifierTemplate>& a,
                                      const Zahlenmenge& zahlen, const Texte& texte, bool unsicherB,
                                      bool fehler, bool numerisch) const;
    ValidType einWertNichtInListe(const IterationState& state,
                                  const std::vector<IdentifierTemplate>& a,
                                  const Texte& liste) const;
    /// Some filled value of A lies outside the sets; undetermined when it came from an uncertain
    /// repeatable template.
    ValidType einWertNichtInMengen(const IterationState& state,
                                   const std::vector<IdentifierTemplate>& a,
                                   const Zahlenmenge& zahlen, const Texte& texte,
                                   bool numerisch) const;

    /// Compares by an operator code. Codes that the kind does not allow throw
    /// std::runtime_error; for numbers an undetermined or invalid operand gives false before the
    /// code is looked at.
    static ValidType vergleiche(const int& code, const ZABRationalNumber& a,
                                const ZABRationalNumber& b);
    /// False when either date is undetermined or the relation fails; undetermined when it holds
    /// for uncertain dates. The code is checked first, so a bad one throws for any dates.
    static ValidType vergleiche(const int& code, const ZABDate& a, const ZABDate& b);
    /// Only == and != : false for an empty, uncertain or undetermined operand.
    static ValidType vergleiche(const int& code, const std::string& a, const std::string& b);
    static ValidType vergleiche(const int& code, const std::string& a, const ZABString& b);
    static ValidType vergleiche(const int& code, const ZABString& a, const std::string& b);
    static ValidType vergleiche(const int& code, const ZABString& a, const ZABString& b);
    /// Whether the whole text matches the pattern, or with code 12 does not; the flags take no
    /// part, an empty value gives false. A pattern that does not compile throws
    /// std::runtime_error.
    static ValidType passtZuMuster(const int& code, const ZABString& wert,
                                   const std::string& muster);

    /// Whether the verifier of the predefined type `typ` accepts the filled instance as it
    /// stands; an empty or faulty instance gives false. An unknown type name throws
    /// std::runtime_error.
    ValidType vordefinierterTypGueltig(const IterationState& state, const IdentifierTemplate& t,
                                       const std::string& typ) const;
    /// Whether it rejects the filled instance; an empty or faulty instance gives false too.
    ValidType vordefinierterTypUngueltig(const IterationState& state, const IdentifierTemplate& t,
                                         const std::string& typ) const;
    /// Whether the value of the first template's instance lies outside the enumeration values
    /// that the field's table files under the categories (one per category column). False for
    /// an empty, uncertain or undetermined category or value, before the field is looked at.
    /// Throws std::out_of_range for an empty template list, std::runtime_error naming the
    /// field when its format is no string or enumeration format.
    ValidType nichtInKategorien(const IterationState& state,
                                const std::vector<IdentifierTemplate>& templates,
                                const std::vector<ZABString>& kategorien) const;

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

    /// The instances of a template as the value collections read them: every level that the
    /// mask selects, but a last one bounded by the innermost maximum, narrowed to the registered
    /// data; `eingeengt` tells whether a level was. None when the mask is set and a sub-area
    /// range covers a field that the index did not mark, so its values cannot all be known.
    std::optional<FieldInstanceIterator> gepruefteInstanzenVon(const IdentifierTemplate& t,
                                                               const IterationState& state,
                                                               bool& eingeengt) const;

    /// Calls besuche(id) for the filled instances of each template, walked with
    /// gepruefteInstanzenVon, until it answers false. `unsicher` is set by an uncertain template,
    /// a narrowed level or an instance without value. False when a template cannot be walked,
    /// an instance is faulty or besuche answered false.
    template <typename Besucher>
    bool besucheGefuellteGeprueft(const std::vector<IdentifierTemplate>& templates,
                                  const IterationState& state, bool& unsicher,
                                  Besucher&& besuche) const {
        for (const IdentifierTemplate& t : templates) {
            unsicher = unsicher || t.isUncertain();
            bool eingeengt = false;
            const std::optional<FieldInstanceIterator> it =
                gepruefteInstanzenVon(t, state, eingeengt);
            if (!it) {
                return false;
            }
            unsicher = unsicher || eingeengt;
            const bool ganz = besucheInstanzen(*it, [&](const RtInternalIdentifier& id) {
                const int status = instanzStatus(id, false);
                unsicher = unsicher || status == 1;
                return status == 1 || (status == 0 && besuche(id));
            });
            if (!ganz) {
                return false;
            }
        }
        return true;
    }

    /// The verdict of the first instance, walked within the registered data, for which
    /// test(id) holds: true, or undetermined when it came from an uncertain repeatable template;
    /// false when none does.
    template <typename Test>
    ValidType ersterTreffer(const std::vector<IdentifierTemplate>& templates,
                            const IterationState& state, Test&& test) const {
        ValidType ergebnis = ValidFalsch;
        besucheVorlagen(templates, state, Eingrenzung::OhneMaske, true,
                        [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
                            if (!test(id)) {
                                return true;
                            }
                            const bool unsicher = t.isRepeatable() && t.isUncertain();
                            ergebnis = unsicher ? ValidUnbestimmt : ValidWahr;
                            return false;
                        });
        return ergebnis;
    }

    /// Calls besuche(id, t) for the filled instances (status 0) of the templates, the ranges
    /// narrowed without the mask and only registered combinations walked, until it answers
    /// false. True when every filled instance was visited.
    template <typename Besucher>
    bool besucheBelegte(const std::vector<IdentifierTemplate>& templates,
                        const IterationState& state, Besucher&& besuche) const {
        return besucheVorlagen(templates, state, Eingrenzung::OhneMaske, true,
                               [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
                                   return instanzStatus(id, false) != 0 || besuche(id, t);
                               });
    }

    /// The rows of the state's group: the levels in `ebenen` and the innermost one run over
    /// what the index registered. Rows under a prefix the index never registered are skipped;
    /// `semantischePosition` is the wildcard level of that test (-1 for none): the index after
    /// that level counts as any, as where a semantic key rather than the state picks the
    /// instance. Throws std::runtime_error for a level outside the state.
    IterationInterval zeilenIntervall(const std::vector<int>& indizes,
                                      const std::vector<int>& ebenen,
                                      int semantischePosition) const;
    /// Inserts the rows that equal another row into `gleiche`, those that equal one but for
    /// fields empty on both sides into `unbestimmte`.
    void findeGleicheZeilen(const std::vector<IdentifierTemplate>& templates,
                            const IterationInterval& intervall, Zeilenmenge& gleiche,
                            Zeilenmenge& unbestimmte) const;

    /// Narrows one template's range for aggregiere and marks the combiner where that leaves
    /// values unknown. False when the aggregation is undetermined: under a set level mask, a
    /// sub-area range over a field the data did not mark, or instances the index misses.
    template <typename In, typename Out>
    bool grenzeAggregationEin(FieldInstanceIterator& it, Combiner<In, Out>& combiner,
                              const IFormatDefinition* format, bool pruefeVollstaendigkeit) const;
    /// Feeds the value of each instance of `it`, read by `quelle`, to the combiner and counts it
    /// in `gezaehlt`. False at the first instance that is not usable.
    template <typename In, typename Out>
    bool sammleWerte(const FieldInstanceIterator& it, Combiner<In, Out>& combiner,
                     const IFormatDefinition* format, const RuntimeController& quelle,
                     int& gezaehlt) const;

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
