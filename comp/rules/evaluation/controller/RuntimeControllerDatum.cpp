/*
 * Supplies the date operations of the rules: calculating with units, building dates from numbers
 * or text, and reading and comparing periods stored in fields. Operations by unit go through one
 * shared helper per kind, and dates built from numbers go through mitOperandenFlags, which carries
 * doubts about the operands into the result. Field periods are read by bereichsGrenze, which
 * bereichVon calls once for the start and once for the end before the overlap tests compare them.
 * A default-constructed ptime stands for a missing time point throughout.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/controller/Codefehler.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/evaluation/dates/DatumBereich.h"
#include "rules/evaluation/dates/DatumsArithmetik.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/dates/DatumBereich.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/dates/Periodengrenze.h"
#include "rules/model/logging/ValidationLogger.h"
#include "rules/model/numbers/Int128.h"

// The date primitives: moves, distances and parts by unit, dates built from numbers and texts,
// the reference dates of the run, the bounds of date-range values and the overlap of periods.

namespace talvekrules_42_0 {

namespace {

using boost::posix_time::ptime;
using Vorlagen = std::vector<IdentifierTemplate>;

/// The filled instance's period. Throws std::runtime_error when a bound does not parse.
DatumBereich bereichVon(const RuntimeController& regeln, const RtInternalIdentifier& id) {
    // The logger is dereferenced here, so the controller must have one before periods are
    // compared.
    return DatumBereich(regeln.bereichsAnfang(id).getTime(), regeln.bereichsEnde(id).getTime(),
                        *regeln.getLogger());
}

/// hundert * 100 + rest, computed without overflow; a year that no 64-bit number holds cannot
/// be a calendar year either, so it becomes 0, which no date has.
std::int64_t jahrAusJahrhundert(std::int64_t jahrhundert, std::int64_t rest) {
    // Widened before the multiplication, because jahrhundert * 100 could already overflow 64 bits.
    // For 20 and 24 the result is 2024.
    const int128::Int128 jahr = int128::Int128{jahrhundert} * 100 + rest;
    return int128::passtInInt64(jahr) ? static_cast<std::int64_t>(jahr) : 0;
}

}  // namespace

ZABDate RuntimeController::plusJahre(const ZABDate& datum, const ZABRationalNumber& anzahl) {
    return addiereZeit(datum, anzahl, Zeiteinheit::JAHR);
}

ZABDate RuntimeController::plusMonate(const ZABDate& datum, const ZABRationalNumber& anzahl) {
    return addiereZeit(datum, anzahl, Zeiteinheit::MONAT);
}

ZABDate RuntimeController::plusTage(const ZABDate& datum, const ZABRationalNumber& anzahl) {
    return addiereZeit(datum, anzahl, Zeiteinheit::TAG);
}

ZABDate RuntimeController::plusStunden(const ZABDate& datum, const ZABRationalNumber& anzahl) {
    return addiereZeit(datum, anzahl, Zeiteinheit::STUNDE);
}

ZABDate RuntimeController::plusMinuten(const ZABDate& datum, const ZABRationalNumber& anzahl) {
    return addiereZeit(datum, anzahl, Zeiteinheit::MINUTE);
}

ZABDate RuntimeController::plusSekunden(const ZABDate& datum, const ZABRationalNumber& anzahl) {
    return addiereZeit(datum, anzahl, Zeiteinheit::SEKUNDE);
}

// The operands are passed on in the given order, so swapping a and b at the call is not neutral
// for the helper.
ZABRationalNumber RuntimeController::differenzJahre(const ZABDate& a, const ZABDate& b) {
    return zeitDifferenz(a, b, Zeiteinheit::JAHR);
}

ZABRationalNumber RuntimeController::differenzMonate(const ZABDate& a, const ZABDate& b) {
    return zeitDifferenz(a, b, Zeiteinheit::MONAT);
}

ZABRationalNumber RuntimeController::differenzTage(const ZABDate& a, const ZABDate& b) {
    return zeitDifferenz(a, b, Zeiteinheit::TAG);
}

ZABRationalNumber RuntimeController::differenzStunden(const ZABDate& a, const ZABDate& b) {
    return zeitDifferenz(a, b, Zeiteinheit::STUNDE);
}

ZABRationalNumber RuntimeController::differenzMinuten(const ZABDate& a, const ZABDate& b) {
    return zeitDifferenz(a, b, Zeiteinheit::MINUTE);
}

ZABRationalNumber RuntimeController::differenzSekunden(const ZABDate& a, const ZABDate& b) {
    return zeitDifferenz(a, b, Zeiteinheit::SEKUNDE);
}

ZABRationalNumber RuntimeController::jahr(const ZABDate& datum) {
    return datumsBestandteil(datum, Zeiteinheit::JAHR);
}

ZABRationalNumber RuntimeController::monat(const ZABDate& datum) {
    return datumsBestandteil(datum, Zeiteinheit::MONAT);
}

ZABRationalNumber RuntimeController::tag(const ZABDate& datum) {
    return datumsBestandteil(datum, Zeiteinheit::TAG);
}

ZABRationalNumber RuntimeController::stunde(const ZABDate& datum) {
    return datumsBestandteil(datum, Zeiteinheit::STUNDE);
}

ZABRationalNumber RuntimeController::minute(const ZABDate& datum) {
    return datumsBestandteil(datum, Zeiteinheit::MINUTE);
}

ZABRationalNumber RuntimeController::sekunde(const ZABDate& datum) {
    return datumsBestandteil(datum, Zeiteinheit::SEKUNDE);
}

// Derives the quarter from the month and inherits the month's flags. Months 1 to 3 give 1, month 4
// gives (4 - 1) / 3 + 1 = 2 and month 12 gives 4.
ZABRationalNumber RuntimeController::quartal(const ZABDate& datum) {
    const ZABRationalNumber m = monat(datum);
    const std::int64_t nummer = m.toInteger();
    // Month 0 needs its own branch: integer division truncates towards zero, so (0 - 1) / 3 + 1
    // would give quarter 1.
    const int q = nummer == 0 ? 0 : static_cast<int>((nummer - 1) / 3 + 1);
    return ZABRationalNumber(q, m.isUndetermined(), m.mayBeLarger(), m.mayBeSmaller(), false);
}

// Combines a computed time point with the state of its operands. One undetermined operand discards
// t altogether; an uncertain one keeps t but marks the date as uncertain. Callers can therefore
// compute t first and leave the flags to this method.
ZABDate RuntimeController::mitOperandenFlags(std::initializer_list<ZABRationalNumber> operanden,
                                             const ptime& t) {
    const auto begin = operanden.begin();
    const auto end = operanden.end();
    if (std::any_of(begin, end, [](const ZABRationalNumber& z) { return z.isUndetermined(); })) {
        return ZABDate::UNDETERMINED;
    }
    return ZABDate(
        t, std::any_of(begin, end, [](const ZABRationalNumber& z) { return z.isUncertain(); }),
        false);
}

ZABDate RuntimeController::datum(const ZABRationalNumber& tag, const ZABRationalNumber& monat,
                                 const ZABRationalNumber& jahr) {
    const std::int64_t t = tag.toInteger();
    const std::int64_t m = monat.toInteger();
    const std::int64_t j = jahr.toInteger();
    // A part equal to 0 is treated as missing, since no day, month or year has that number;
    // makeDate is then not called and the date has no time point.
    const ptime zeitpunkt = (t != 0 && m != 0 && j != 0) ? makeDate(t, m, j) : ptime();
    return mitOperandenFlags({tag, monat, jahr}, zeitpunkt);
}

// Takes the year in two pieces: century part 19 and year 99 give 1999, and 20 with 0 gives 2000.
ZABDate RuntimeController::datum(const ZABRationalNumber& tag, const ZABRationalNumber& monat,
                                 const ZABRationalNumber& jahrhundert,
                                 const ZABRationalNumber& jahrImJahrhundert) {
    const std::int64_t t = tag.toInteger();
    const std::int64_t m = monat.toInteger();
    const std::int64_t h = jahrhundert.toInteger();
    const std::int64_t rest = jahrImJahrhundert.toInteger();
    // The year within the century may be 0, so it is not tested like the other parts.
    const ptime zeitpunkt = (t != 0 && m != 0 && h != 0 && !jahrImJahrhundert.isUncertain())
                                ? makeDate(t, m, jahrAusJahrhundert(h, rest))
                                : ptime();
    return mitOperandenFlags({tag, monat, jahrhundert, jahrImJahrhundert}, zeitpunkt);
}

// Zero is a valid hour, minute and second, so the test asks whether the operands are certain
// instead of comparing them with 0. Midnight, 0:00:00, is thus built like any other time.
ZABDate RuntimeController::zeit(const ZABRationalNumber& stunde, const ZABRationalNumber& minute,
                                const ZABRationalNumber& sekunde) {
    const std::int64_t h = stunde.toInteger();
    const std::int64_t m = minute.toInteger();
    const std::int64_t s = sekunde.toInteger();
    const ptime zeitpunkt = (istSicher(stunde) && istSicher(minute) && istSicher(sekunde))
                                ? makeTime(h, m, s)
                                : ptime();
    return mitOperandenFlags({stunde, minute, sekunde}, zeitpunkt);
}

// Takes the calendar day from the first argument and the time of day from the second; doubt about
// either one makes the result uncertain.
ZABDate RuntimeController::datumMitZeit(const ZABDate& datum, const ZABDate& uhrzeit) {
    if (datum.isUndetermined() || uhrzeit.isUndetermined()) {
        return ZABDate::UNDETERMINED;
    }
    return ZABDate(combineDateAndTime(datum.getTime(), uhrzeit.getTime()),
                   datum.isUncertain() || uhrzeit.isUncertain(), false);
}

// The year from the metadata is handed to the parse along with text and pattern. Nothing is caught
// here, so an exception from parsing reaches the caller, unlike in datumAusTeilbekanntemWert.
ZABDate RuntimeController::datumAusText(const std::string& text, const std::string& muster) const {
    if (text.empty()) {
        return ZABDate::NONE;
    }
    return ZABDate(parseDatumMitJahr(DatumParser(std::string(text), std::string(muster)),
                                     static_cast<unsigned>(metaDaten->getJahr())),
                   false, false);
}

// Sets the time to midnight and keeps the flags: 5 March 2024, 14:30 becomes 5 March 2024, 0:00. A
// date without a value is returned unchanged.
ZABDate RuntimeController::datumsAnteil(const ZABDate& datum) {
    if (!datum.hasValue()) {
        return datum;
    }
    return ZABDate(ptime(datum.getTime().date()), datum.isUncertain(), datum.isUndetermined());
}

ZABDate RuntimeController::zeitAnteil(const ZABDate& datum) {
    // An infinite time point has no time of day; it stays as it is.
    if (!datum.hasValue() || datum.getTime().is_special()) {
        return datum;
    }
    // Rebuilt from hours, minutes and seconds, so fractions of a second are dropped.
    const boost::posix_time::time_duration tageszeit = datum.getTime().time_of_day();
    return ZABDate(makeTime(tageszeit.hours(), tageszeit.minutes(), tageszeit.seconds()),
                   datum.isUncertain(), datum.isUndetermined());
}

// This and jetzt read the stored heute, not the clock, so both refer to the same moment.
ZABDate RuntimeController::heutigesDatum() const {
    return ZABDate(ptime(heute.date()), false, false);
}

ZABDate RuntimeController::jetzt() const {
    return ZABDate(heute, false, false);
}

ZABDate RuntimeController::vzDatum() const {
    return ZABDate(metaDaten->getVZFuerDatumsErgaenzung(), false, false);
}

// Reads one end of a period stored as text in a single field. The value is split by the separator
// and pattern of its format, and grenze selects the part to parse as well as the direction in
// which it is completed.
ZABDate RuntimeController::bereichsGrenze(const RtInternalIdentifier& id,
                                          const Periodengrenze& grenze) const {
    // A field of another format is refused whatever its value, so that the fault in the rule
    // does not hide behind empty data.
    const IFormatDefinition* format = metaDaten->getFormatDefinition(id.getName());
    const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format);
    // A field without any format definition passes this test; it is handled below, after the check
    // for an empty value, so that an empty field keeps its uncertain or undetermined flag.
    if (format != nullptr && bereich == nullptr) {
        fehlerhafteCodeerzeugung("Das Feld '" + id.getName() + "' hat kein Datumsbereichsformat");
    }
    const ZABString wert = getString(id);
    if (wert.getText().empty()) {
        return ZABDate(ptime(), wert.isUncertain(), wert.isUndetermined());
    }
    if (bereich == nullptr) {
        return ZABDate::NONE;
    }
    const auto jahr = static_cast<unsigned>(metaDaten->getJahr());
    const KonvertierungsInformation info(metaDaten->getDezimaltrenner(), modus->darstellung, jahr);
    const auto jahresbezug = static_cast<unsigned>(bereich->getJahresbezug());
    std::vector<DatumParser> teile;
    splitDatumBereich(wert.getText(), bereich->getTrenner(), bereich->getMuster(),
                      info.istJahrlosesDatumUmzustellen(bereich->getMuster()), jahr, &jahresbezug,
                      teile);
    // The boundary's number serves as index into the parts. at() throws std::out_of_range if the
    // split produced too few of them.
    DatumParser& teil = teile.at(static_cast<std::size_t>(grenze.getWert()));
    return ZABDate(parseDatumMitErgaenzung(teil, grenze, jahr), false, false);
}

ZABDate RuntimeController::bereichsAnfang(const RtInternalIdentifier& id) const {
    return bereichsGrenze(id, ANFANG);
}

ZABDate RuntimeController::bereichsEnde(const RtInternalIdentifier& id) const {
    return bereichsGrenze(id, ENDE);
}

// Reads a text field whose date may be known only in part, and completes it to the start or the
// end of the possible period as anfang says. Doubt in the field is passed on as flags without a
// time point, before anything is parsed.
ZABDate RuntimeController::datumAusTeilbekanntemWert(const RtInternalIdentifier& id, bool anfang,
                                                     const std::string& muster) const {
    const ZABString wert = getString(id);
    if (wert.isUncertain() || wert.isUndetermined()) {
        return ZABDate(ptime(), wert.isUncertain(), wert.isUndetermined());
    }
    DatumParser parser(std::string(wert.getText()), std::string(muster));
    // Asked before canParse, so that an unknown year yields UNDETERMINED and not NONE.
    if (parser.istJahrUnbekannt()) {
        return ZABDate::UNDETERMINED;
    }
    // A text field may hold anything; what does not read as a real day has no time point,
    // rather than the calendar's start or an error.
    if (!parser.canParse()) {
        return ZABDate::NONE;
    }
    try {
        // Completion has to come before parseUnchecked, which relies on the checks made above.
        // Boost's exceptions for an invalid year, month or day derive from std::out_of_range, so
        // the handler below covers them too.
        parser.ergaenzeBisGrenze(Periodengrenze::waehle(anfang));
        return ZABDate(parser.parseUnchecked(), false, false);
    } catch (const std::out_of_range&) {
        return ZABDate::NONE;
    }
}

// Tests whether any two of the visited periods overlap, comparing a new one with those collected
// so far, so each pair is tested once. The visit stops at the first hit. For 1 to 10 January, then
// 5 to 15 January, the second period ends it.
ValidType RuntimeController::bereicheUeberschneidenSich(const IterationState& state,
                                                        const Vorlagen& templates) const {
    std::vector<DatumBereich> bereiche;
    bool unsicher = false;
    const bool keine = besucheBelegte(
        templates, state, [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
            DatumBereich bereich = bereichVon(*this, id);
            // Set before the overlap test so that the current template counts too. Uncertainty
            // accumulates over everything visited up to the hit, including periods that take no
            // part in the overlap.
            unsicher = unsicher || t.isUncertain();
            if (bereich.ueberschneidetEinen(bereiche)) {
                return false;
            }
            // Added only after the test; otherwise the period would be compared with itself.
            bereiche.push_back(std::move(bereich));
            return true;
        });
    if (keine) {
        return ValidFalsch;
    }
    return unsicher ? ValidUnbestimmt : ValidWahr;
}

// Compares one period, the first instance of the first template in bereich, with those in andere.
// The first overlap found decides: ValidUnbestimmt if its template is uncertain, otherwise
// ValidWahr.
ValidType RuntimeController::bereichUeberschneidetAndere(const IterationState& state,
                                                         const Vorlagen& bereich,
                                                         const Vorlagen& andere) const {
    if (bereich.empty()) {
        fehlerhafteCodeerzeugung("bereichUeberschneidetAndere ohne Vorlage des Bereichs");
    }
    const RtInternalIdentifier eigene = FieldInstanceIterator(bereich.front(), state).first();
    // Must precede bereichVon, which expects a filled instance. An own period that is not filled
    // overlaps nothing.
    if (instanzStatus(eigene, false) != 0) {
        return ValidFalsch;
    }
    const DatumBereich eigenerBereich = bereichVon(*this, eigene);
    ValidType ergebnis = ValidFalsch;
    // The return value of the visit is not needed, because the visitor leaves its finding in
    // ergebnis; returning true means carry on.
    besucheBelegte(andere, state, [&](const RtInternalIdentifier& id, const IdentifierTemplate& t) {
        // The instance itself is no other period, though `andere` may name it.
        if (id == eigene || !eigenerBereich.ueberschneidet(bereichVon(*this, id))) {
            return true;
        }
        ergebnis = t.isUncertain() ? ValidUnbestimmt : ValidWahr;
        return false;
    });
    return ergebnis;
}

}  // namespace talvekrules_42_0
