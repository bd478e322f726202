/*
 * Checks how RuntimeController builds, splits, shifts and compares dates, first through its static
 * functions on plain numbers and then through calls that read fields of a checked sample. Small
 * helpers make the operands, and erwarteDatum compares the time point together with the uncertain
 * and undetermined flags, so a missing date, an uncertain one and an undetermined one stay
 * distinct results. The fixture writes its extra periods and texts in its constructor; a test then
 * calls pruefe() and reads through the rules object. Data must therefore be set before pruefe(),
 * and lauf is read only after it.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "RegelnTestbasis.h"
#include "rules/api/check/ValidierungsModus.h"
#include "rules/model/dates/Periodengrenze.h"
#include "rules/model/identifiers/templates/TemplateParser.h"
#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0::test {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;
using Vorlagen = std::vector<IdentifierTemplate>;

// Takes texts such as "2024-03-15 10:20:30", with an optional fraction of a second; whole days are
// written with 00:00:00.
ptime um(const char* text) {
    return time_from_string(text);
}

// The result is never undetermined; tests that need that flag use ZABDate::UNDETERMINED.
ZABDate am(const char* text, bool unsicher = false) {
    return ZABDate(um(text), unsicher, false);
}

// The cast fixes the argument type, since std::int64_t is long on some platforms and long long on
// others.
ZABRationalNumber zahl(std::int64_t wert) {
    return ZABRationalNumber(RationalNumber(static_cast<long long>(wert)), false, false, false,
                             false);
}

// For values with a fraction, written with a decimal comma such as "15,7", which zahl cannot
// express.
ZABRationalNumber zahlAus(const char* text) {
    return ZABRationalNumber(RationalNumber(std::string(text)), false, false, false, false);
}

// A number known only as a lower bound: its value is usable, but the true one may be larger.
ZABRationalNumber vielleichtGroesser(std::int64_t wert) {
    return ZABRationalNumber(RationalNumber(static_cast<long long>(wert)), false, true, false,
                             false);
}

/// The same time point and flags; "" expects a date without time point.
void erwarteDatum(const ZABDate& d, const char* zeitpunkt, bool unsicher = false,
                  bool unbestimmt = false) {
    // The empty text is handled apart because um could not turn it into a time point.
    if (*zeitpunkt == '\0') {
        EXPECT_FALSE(d.hasValue()) << d.getTime();
    } else {
        // The comparison is exact, so a leftover fraction of a second or time of day fails it.
        EXPECT_EQ(d.getTime(), um(zeitpunkt));
    }
    // The flags are compared in both branches: without a time point they are all that tells "no
    // date" from "uncertain" and "undetermined".
    EXPECT_EQ(d.isUncertain(), unsicher);
    EXPECT_EQ(d.isUndetermined(), unbestimmt);
}

// Templates get the address of this filter, so it has to outlive them; at namespace scope it does.
// It accepts every state and so drops no row itself.
const IterationFilter alleZustaende = [](const IterationState&) { return true; };

/// The template of the text, marked as one whose instances cannot all be known.
IdentifierTemplate unsicher(const char* text) {
    // Name, layers, semantic index and attribute carry over from the parsed text. The filter
    // accepts everything, so a test can use the same rows with and without it and see only the
    // certainty of the result change.
    const IdentifierTemplate t = parseIdentifierTemplate(text);
    return IdentifierTemplate(
        std::string(t.getName()), t.getUsbLayerSpec(), std::vector<LayerSpec>(t.getLayerSpecs()),
        t.getSemanticIndexTemplate(), true, std::string(t.getAttribut()), &alleZustaende);
}

TEST(RuntimeControllerDatumBauTest, BuildsDatesAndTimesFromNumbers) {
    // Added to a valid value, this exposes narrowing: 65536 + 1 cut to 16 bits would be 1, a valid
    // day, month or hour, and 65536 + 2023 would be the year 2023.
    const std::int64_t ueber16Bit = 65536;
    // As a century this overflows 64 bits once it is multiplied by 100.
    const std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
    struct Fall {
        const char* name;
        ZABDate ergebnis;
        const char* zeitpunkt;
        bool unsicher;
        bool unbestimmt;
    };
    using R = RuntimeController;
    // With four numbers the year is century times 100 plus year: 20 and 0 give 2000, 19 and 99
    // give 1999. Century 0 with year 2000 would also add up to 2000, yet no date is expected, so
    // the century is judged by itself. An uncertain month keeps its date and only sets the flag,
    // whereas an uncertain year in the century or an uncertain minute leaves no time point. All
    // results are computed while this array is built, so an exception there ends the test before a
    // case name is traced.
    const Fall faelle[] = {
        {"leap day", R::datum(zahl(29), zahl(2), zahl(2024)), "2024-02-29 00:00:00", false, false},
        {"no such day", R::datum(zahl(31), zahl(2), zahl(2023)), "", false, false},
        {"fraction cut", R::datum(zahlAus("15,7"), zahl(3), zahl(2024)), "2024-03-15 00:00:00",
         false, false},
        {"day zero", R::datum(zahl(0), zahl(1), zahl(2024)), "", false, false},
        {"negative day", R::datum(zahl(-1), zahl(1), zahl(2024)), "", false, false},
        {"day beyond 16 bits", R::datum(zahl(ueber16Bit + 1), zahl(1), zahl(2023)), "", false,
         false},
        {"month beyond 16 bits", R::datum(zahl(1), zahl(ueber16Bit + 1), zahl(2023)), "", false,
         false},
        {"year beyond 16 bits", R::datum(zahl(1), zahl(1), zahl(ueber16Bit + 2023)), "", false,
         false},
        {"year before the calendar", R::datum(zahl(1), zahl(1), zahl(1399)), "", false, false},
        {"month may be larger", R::datum(zahl(1), vielleichtGroesser(1), zahl(2024)),
         "2024-01-01 00:00:00", true, false},
        {"day undetermined", R::datum(ZABRationalNumber::UNDETERMINED, zahl(1), zahl(2024)), "",
         false, true},
        {"year 2000 by century", R::datum(zahl(1), zahl(1), zahl(20), zahl(0)),
         "2000-01-01 00:00:00", false, false},
        {"year 1999 by century", R::datum(zahl(31), zahl(12), zahl(19), zahl(99)),
         "1999-12-31 00:00:00", false, false},
        {"year in century may be larger",
         R::datum(zahl(1), zahl(1), zahl(20), vielleichtGroesser(0)), "", true, false},
        {"century zero", R::datum(zahl(1), zahl(1), zahl(0), zahl(2000)), "", false, false},
        {"century beyond 64 bits", R::datum(zahl(1), zahl(1), zahl(groesste), zahl(2000)), "",
         false, false},
        {"century undetermined",
         R::datum(zahl(1), zahl(1), ZABRationalNumber::UNDETERMINED, zahl(0)), "", false, true},
        {"last second", R::zeit(zahl(23), zahl(59), zahl(59)), "1970-01-01 23:59:59", false, false},
        {"hour 24", R::zeit(zahl(24), zahl(0), zahl(0)), "", false, false},
        {"second 60", R::zeit(zahl(12), zahl(0), zahl(60)), "", false, false},
        {"negative minute", R::zeit(zahl(12), zahl(-1), zahl(0)), "", false, false},
        {"hour beyond 16 bits", R::zeit(zahl(ueber16Bit + 1), zahl(0), zahl(0)), "", false, false},
        {"uncertain minute", R::zeit(zahl(12), vielleichtGroesser(30), zahl(0)), "", true, false},
        {"empty second", R::zeit(zahl(12), zahl(30), ZABRationalNumber::EMPTY), "", true, false},
        {"undetermined hour", R::zeit(ZABRationalNumber::UNDETERMINED, zahl(0), zahl(0)), "", false,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        erwarteDatum(f.ergebnis, f.zeitpunkt, f.unsicher, f.unbestimmt);
    }
    // An invalid operand is a fault of the rule's arithmetic, not of the data.
    EXPECT_THROW(R::datum(ZABRationalNumber::INVALID, zahl(1), zahl(2024)), DivisionByZero);
    // The century form and zeit have to pass the fault on as well. UNDETERMINED differs: it gives
    // an undetermined date and no exception.
    EXPECT_THROW(R::datum(zahl(1), zahl(1), zahl(20), ZABRationalNumber::INVALID), DivisionByZero);
    EXPECT_THROW(R::zeit(zahl(1), zahl(1), ZABRationalNumber::INVALID), DivisionByZero);
}

TEST(RuntimeControllerDatumBauTest, JoinsAndSplitsDayAndTimeOfDay) {
    using R = RuntimeController;
    // Half a second and the uncertain flag are set on purpose: the parts must drop the first and
    // keep the second.
    const ZABDate zeitpunkt(um("2024-03-15 10:20:30.5"), true, false);
    erwarteDatum(R::datumsAnteil(zeitpunkt), "2024-03-15 00:00:00", true);
    // A time of day is carried on 1970-01-01, and 30.5 seconds become 30.
    erwarteDatum(R::zeitAnteil(zeitpunkt), "1970-01-01 10:20:30", true);
    // Without a time point there is nothing to split, but the flag of the input must survive.
    erwarteDatum(R::datumsAnteil(ZABDate::UNDETERMINED), "", false, true);
    erwarteDatum(R::zeitAnteil(ZABDate::UNCERTAIN), "", true);

    // The day comes from the first operand and the time from the second, whose 1970-01-01 is
    // discarded.
    erwarteDatum(R::datumMitZeit(am("2024-03-15 00:00:00"), am("1970-01-01 08:15:00")),
                 "2024-03-15 08:15:00");
    // One uncertain operand is enough to make the joined date uncertain.
    erwarteDatum(R::datumMitZeit(am("2024-03-15 00:00:00"), am("1970-01-01 08:15:00", true)),
                 "2024-03-15 08:15:00", true);
    // A missing day gives a plain missing date, while an undetermined time makes the whole result
    // undetermined even though the day is known.
    erwarteDatum(R::datumMitZeit(ZABDate::NONE, am("1970-01-01 08:15:00")), "");
    erwarteDatum(R::datumMitZeit(am("2024-03-15 00:00:00"), ZABDate::UNDETERMINED), "", false,
                 true);
}

TEST(RuntimeControllerDatumBauTest, EachUnitWrapperUsesItsUnit) {
    using R = RuntimeController;
    // The 31st makes the month shift meet a shorter month, and the later time of day than in ende
    // leaves the last day incomplete.
    const ZABDate start = am("2019-01-31 10:00:00");
    const ZABDate ende = am("2020-03-01 09:30:15");
    struct Verschiebung {
        const char* name;
        ZABDate (*plus)(const ZABDate&, const ZABRationalNumber&);
        const char* ziel;
    };
    // Each unit has its own row, so a wrapper wired to the wrong unit misses its target.
    for (const Verschiebung& v : {
             Verschiebung{"years", R::plusJahre, "2020-01-31 10:00:00"},
             Verschiebung{"months", R::plusMonate, "2019-02-28 10:00:00"},
             Verschiebung{"days", R::plusTage, "2019-02-01 10:00:00"},
             Verschiebung{"hours", R::plusStunden, "2019-01-31 11:00:00"},
             Verschiebung{"minutes", R::plusMinuten, "2019-01-31 10:01:00"},
             Verschiebung{"seconds", R::plusSekunden, "2019-01-31 10:00:01"},
         }) {
        SCOPED_TRACE(v.name);
        // The amount 1,9 is cut to 1, not rounded to 2. One month after 31 January 2019 is 28
        // February, the last day of that month.
        erwarteDatum(v.plus(start, zahlAus("1,9")), v.ziel);
        // An amount beyond 32 bits never wraps into a small move.
        EXPECT_THROW(v.plus(start, zahl((std::int64_t{1} << 32) + 1)), boost::gregorian::bad_year);
    }
    // Three million days are over 8,200 years, which leads past 9999, the last year of the Boost
    // calendar.
    EXPECT_THROW(R::plusTage(start, zahl(3'000'000)), boost::gregorian::bad_year);
    // 2019 minus 700 is 1319, before 1400, the first year of the Boost calendar.
    EXPECT_THROW(R::plusJahre(start, zahl(-700)), boost::gregorian::bad_year);

    struct Abstand {
        const char* name;
        ZABRationalNumber (*differenz)(const ZABDate&, const ZABDate&);
        ZABRationalNumber (*teil)(const ZABDate&);
        std::int64_t differenzWert, teilWert;
    };
    // From start to ende it is 395 days less 29 minutes 45 seconds, so only 394 days are complete.
    // Likewise 395 × 24 = 9480 hours shrink to 9479, 568,800 minutes to 568,770, and 34,128,000
    // seconds less 1,785 are 34,126,215.
    for (const Abstand& a : {
             Abstand{"years", R::differenzJahre, R::jahr, 1, 2020},
             Abstand{"months", R::differenzMonate, R::monat, 13, 3},
             Abstand{"days", R::differenzTage, R::tag, 394, 1},
             Abstand{"hours", R::differenzStunden, R::stunde, 9479, 9},
             Abstand{"minutes", R::differenzMinuten, R::minute, 568'770, 30},
             Abstand{"seconds", R::differenzSekunden, R::sekunde, 34'126'215, 15},
         }) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.differenz(start, ende).toInteger(), a.differenzWert);
        // Swapping the dates only changes the sign: partial units are cut toward zero, so the days
        // are -394 and not -395.
        EXPECT_EQ(a.differenz(ende, start).toInteger(), -a.differenzWert);
        // The parts are read from ende alone, 2020-03-01 09:30:15.
        EXPECT_EQ(a.teil(ende).toInteger(), a.teilWert);
    }
}

TEST(RuntimeControllerDatumBauTest, QuarterOfTheMonth) {
    using R = RuntimeController;
    struct Fall {
        ZABDate datum;
        std::int64_t quartal;
    };
    // The first three dates sit on the edges of quarters one and two; a missing date counts as
    // quarter 0.
    for (const Fall& f : {Fall{am("2024-01-01 00:00:00"), 1}, Fall{am("2024-03-31 23:59:59"), 1},
                          Fall{am("2024-04-01 00:00:00"), 2}, Fall{am("2024-11-15 00:00:00"), 4},
                          Fall{ZABDate::NONE, 0}}) {
        SCOPED_TRACE(f.datum.getTime());
        EXPECT_EQ(R::quartal(f.datum).toInteger(), f.quartal);
    }
    // An uncertain date may lie earlier or later, so both bounds of the quarter open, but the
    // number keeps its value.
    const ZABRationalNumber unsicheresQuartal = R::quartal(am("2024-12-24 00:00:00", true));
    EXPECT_TRUE(unsicheresQuartal.mayBeLarger() && unsicheresQuartal.mayBeSmaller());
    EXPECT_TRUE(unsicheresQuartal.hasValue());
    EXPECT_TRUE(R::quartal(ZABDate::UNDETERMINED).isUndetermined());
}

/// The sample checked formally, with periods of recurring donations (pattern dd.MM, an end
/// before the start running into the following year) and texts that hold partial dates.
class RuntimeControllerDatumTest : public RuntimeControllerTest {
protected:
    // Runs before each test body, so the periods are in place when pruefe() checks the data.
    RuntimeControllerDatumTest() {
        setze(daten, id("/Verein/Wirtschaftsjahr", {1, 1}), "01.01.2023-31.03.2023");
        // Donor 1: January to March, touching April to June at 31 March, November to January.
        zeitraum(1, 1, "01.01-31.03");
        zeitraum(1, 2, "31.03-30.06");
        // The end lies before the start, so this period runs into January of the following year.
        zeitraum(1, 3, "01.11-31.01");
        // Donor 2: January to February, March to June, a faulty period, an empty row 4.
        zeitraum(2, 1, "01.01-28.02");
        zeitraum(2, 2, "01.03-30.06");
        // April has no 31st, which makes this row the faulty one.
        zeitraum(2, 3, "01.02-31.04");
        // Zeros stand for unknown parts: here day and month, in the next line only the day.
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 2}, 1), "00.00.2023");
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 2, 3}, 1), "00.02.2024");
        setze(daten, id("/Spenden/Spender/Name", {1, 3, 1}, 1), "Carla Probe");
        // Here the year is the unknown part, unlike in donor 2's lines.
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 3, 1}, 1), "15.03.0000");
        // All parts are given, but they name no real day.
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 3, 2}, 1), "31.02.2023");
    }

    // Call it before pruefe(). The indices are donor, then donation row, and zeitraumVon must use
    // the same order to find the value again.
    void zeitraum(int spender, int zuwendung, const char* wert) {
        setze(daten, id("/Spenden/Spender/Zuwendung/Laufzeit", {1, spender, zuwendung, 1}, 1),
              wert);
    }

    static RtInternalIdentifier zeitraumVon(int spender, int zuwendung) {
        return feld("Laufzeit", {1, spender, zuwendung, 1}, 1);
    }

    // Address lines repeat on the last level, so the line number comes last and no further index
    // follows.
    static RtInternalIdentifier anschrift(int spender, int zeile) {
        return feld("Anschrift", {1, spender, zeile}, 1);
    }
};

TEST_F(RuntimeControllerDatumTest, ReadsTheBoundsOfDateRanges) {
    const Regeln& r = pruefe();
    const RtInternalIdentifier wirtschaftsjahr = feld("Wirtschaftsjahr", {1, 1});
    erwarteDatum(r.bereichsAnfang(wirtschaftsjahr), "2023-01-01 00:00:00");
    erwarteDatum(r.bereichsEnde(wirtschaftsjahr), "2023-03-31 00:00:00");
    // A yearless range takes the data type's year; an end before the start the next one.
    erwarteDatum(r.bereichsGrenze(zeitraumVon(1, 1), ANFANG), "2025-01-01 00:00:00");
    erwarteDatum(r.bereichsGrenze(zeitraumVon(1, 1), ENDE), "2025-03-31 00:00:00");
    // The period 01.11-31.01 starts in 2025 and its end moves to 2026.
    erwarteDatum(r.bereichsAnfang(zeitraumVon(1, 3)), "2025-11-01 00:00:00");
    erwarteDatum(r.bereichsEnde(zeitraumVon(1, 3)), "2026-01-31 00:00:00");

    // Stops the test unless the check really marked this row as faulty; otherwise the undetermined
    // end expected next would prove nothing.
    ASSERT_EQ(r.instanzStatus(zeitraumVon(2, 3), false), 2);
    erwarteDatum(r.bereichsEnde(zeitraumVon(2, 3)), "", false, true);
    // An empty period is merely uncertain, whereas the faulty one above is undetermined.
    erwarteDatum(r.bereichsEnde(zeitraumVon(2, 4)), "", true);

    // Caught by hand because the message is examined too: it has to name the field.
    try {
        r.bereichsAnfang(feld("Datum", {1, 1, 1, 1}, 1));
        ADD_FAILURE() << "a date field has no range";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Datum'"), std::string::npos) << e.what();
    }
    // The field's type decides, not its content: even an empty date field throws.
    EXPECT_THROW(r.bereichsEnde(feld("Datum", {1, 1, 5, 1}, 1)), std::runtime_error);  // empty
}

TEST_F(RuntimeControllerDatumTest, FindsOverlappingPeriodsAmongRows) {
    const Regeln& r = pruefe();
    // Templates with fixed indices need nothing from the state, so an empty one will do.
    const IterationState ohne;
    // Ends count: 31 March is in both of donor 1's first periods.
    EXPECT_EQ(
        r.bereicheUeberschneidenSich(ohne, parseIdentifierTemplates({"Laufzeit@1@1@1@1-12@1"})),
        ValidWahr);
    // Donor 2's faulty and empty rows are skipped; the others only follow each other.
    EXPECT_EQ(
        r.bereicheUeberschneidenSich(ohne, parseIdentifierTemplates({"Laufzeit@1@1@2@1-12@1"})),
        ValidFalsch);
    // The rows of all templates are compared together. Donor 1's third period reaches January 2026
    // and donor 2's first starts in January 2025, so they do not meet.
    EXPECT_EQ(r.bereicheUeberschneidenSich(
                  ohne, parseIdentifierTemplates({"Laufzeit@1@1@1@3@1", "Laufzeit@1@1@2@1-12@1"})),
              ValidFalsch);
    // The overlap lies between the two templates: January to February against January to March.
    EXPECT_EQ(r.bereicheUeberschneidenSich(
                  ohne, parseIdentifierTemplates({"Laufzeit@1@1@2@1-12@1", "Laufzeit@1@1@1@1@1"})),
              ValidWahr);
    // The same rows gave ValidWahr without the filter; an uncertain template turns a found overlap
    // into an undetermined one.
    EXPECT_EQ(r.bereicheUeberschneidenSich(ohne, {unsicher("Laufzeit@1@1@1@1-12@1")}),
              ValidUnbestimmt);
    // Where no overlap is found, the uncertainty does not show and the answer stays false.
    EXPECT_EQ(r.bereicheUeberschneidenSich(ohne, {unsicher("Laufzeit@1@1@2@1-12@1")}), ValidFalsch);
    // Once an uncertain template took part, a later overlap is undetermined too.
    EXPECT_EQ(r.bereicheUeberschneidenSich(ohne, {unsicher("Laufzeit@1@1@2@1-12@1"),
                                                  parseIdentifierTemplate("Laufzeit@1@1@1@1@1")}),
              ValidUnbestimmt);
    // Without templates there are no periods to compare, which is an answer and not an error.
    EXPECT_EQ(r.bereicheUeberschneidenSich(ohne, {}), ValidFalsch);
    // The current donor's rows, as a rule over donors reads them.
    EXPECT_EQ(r.bereicheUeberschneidenSich(IterationState({1, 1, 1}, ""),
                                           parseIdentifierTemplates({"Laufzeit@e@e@e@1-12@1"})),
              ValidWahr);
    // The e levels take their index from the state, so {1, 1, 2} reads the same rows as
    // Laufzeit@1@1@2@1-12@1 above.
    EXPECT_EQ(r.bereicheUeberschneidenSich(IterationState({1, 1, 2}, ""),
                                           parseIdentifierTemplates({"Laufzeit@e@e@e@1-12@1"})),
              ValidFalsch);
}

TEST_F(RuntimeControllerDatumTest, FindsWhetherOnePeriodOverlapsOthers) {
    const Regeln& r = pruefe();
    const IterationState ohne;
    const Vorlagen spender1 = parseIdentifierTemplates({"Laufzeit@1@1@1@1-12@1"});
    const Vorlagen spender2 = parseIdentifierTemplates({"Laufzeit@1@1@2@1-12@1"});
    struct Fall {
        const char* bereich;
        // A reference, so the lists above must live as long as the cases.
        const Vorlagen& andere;
        ValidType erwartet;
    };
    // The first column names the period under test, the second the rows it is held against. A
    // faulty or empty period overlaps nothing and gives false, not undetermined.
    for (const Fall& f : {
             Fall{"Laufzeit@1@1@2@1@1", spender1, ValidWahr},     // January
             Fall{"Laufzeit@1@1@1@3@1", spender2, ValidFalsch},   // November to January
             Fall{"Laufzeit@1@1@2@1@1", spender2, ValidFalsch},   // itself is no other period
             Fall{"Laufzeit@1@1@1@1@1", spender1, ValidWahr},     // touches the next at 31 March
             Fall{"Laufzeit@1@1@2@3@1", spender1, ValidFalsch},   // faulty
             Fall{"Laufzeit@1@1@2@4@1", spender1, ValidFalsch},   // empty
             Fall{"Laufzeit@1@1@2@1-12@1", spender1, ValidWahr},  // the first of a range
         }) {
        SCOPED_TRACE(f.bereich);
        EXPECT_EQ(
            r.bereichUeberschneidetAndere(ohne, parseIdentifierTemplates({f.bereich}), f.andere),
            f.erwartet);
    }
    // March to June meets donor 1's periods, but these come from an uncertain template, so the
    // overlap cannot be confirmed.
    EXPECT_EQ(r.bereichUeberschneidetAndere(ohne, parseIdentifierTemplates({"Laufzeit@1@1@2@2@1"}),
                                            {unsicher("Laufzeit@1@1@1@1-12@1")}),
              ValidUnbestimmt);
    // November to January does not touch March to June, so the uncertain template does no harm.
    EXPECT_EQ(r.bereichUeberschneidetAndere(ohne, parseIdentifierTemplates({"Laufzeit@1@1@2@2@1"}),
                                            {unsicher("Laufzeit@1@1@1@3@1")}),
              ValidFalsch);
    // A missing period under test is an error, unlike the empty list that
    // bereicheUeberschneidenSich answers with false.
    EXPECT_THROW(r.bereichUeberschneidetAndere(ohne, {}, spender1), std::runtime_error);
}

TEST_F(RuntimeControllerDatumTest, CompletesPartiallyKnownDatesTowardTheBound) {
    const Regeln& r = pruefe();
    const std::string muster = "dd.MM.yyyy";
    struct Fall {
        RtInternalIdentifier id;
        const char* anfang;
        const char* ende;
    };
    // With 00.00.2023 the bounds are the first and last day of the year; with 00.02.2024 they are
    // those of February, the 29th in a leap year. A complete date is its own start and end.
    for (const Fall& f : {
             Fall{anschrift(2, 2), "2023-01-01 00:00:00", "2023-12-31 00:00:00"},
             Fall{anschrift(2, 3), "2024-02-01 00:00:00", "2024-02-29 00:00:00"},
             Fall{feld("Datum", {1, 1, 1, 1}, 1), "2025-03-15 00:00:00", "2025-03-15 00:00:00"},
             // Texts that name no real day: no time point, neither the calendar's start nor
             // an error.
             Fall{anschrift(1, 1), "", ""},
             Fall{anschrift(3, 2), "", ""},
         }) {
        SCOPED_TRACE(f.id.getName() + " " + r.getText(f.id));
        // The flag picks the direction: true fills unknown parts toward the earliest day, false
        // toward the latest.
        erwarteDatum(r.datumAusTeilbekanntemWert(f.id, true, muster), f.anfang);
        erwarteDatum(r.datumAusTeilbekanntemWert(f.id, false, muster), f.ende);
    }
    // An unknown year cannot be completed from day and month, so the result is undetermined.
    erwarteDatum(r.datumAusTeilbekanntemWert(anschrift(3, 1), true, muster), "", false, true);
    // This line was not filled by the fixture; an empty field is uncertain.
    erwarteDatum(r.datumAusTeilbekanntemWert(anschrift(3, 3), true, muster), "", true);
    erwarteDatum(r.datumAusTeilbekanntemWert(feld("Datum", {1, 1, 2, 1}, 1), false, muster), "",
                 false, true);
}

TEST_F(RuntimeControllerDatumTest, ReadsTextsAndTheReferenceDatesOfTheRun) {
    // Called for its effect on lauf; the rules object it returns is not used because it would not
    // see the reference time set below.
    pruefe();
    // A copy, so the changed reference time stays within this test.
    ValidierungsModus modus = lauf.pruefung->getModus();
    // A fixed time makes the expected values independent of the day the test runs.
    modus.referenzzeit = um("2025-06-30 14:05:09");
    // The rules object gets the address of modus, so modus is declared first and outlives it. The
    // calls below read no field, and the first argument can stay null.
    const Regeln r(nullptr, &lauf.pruefung->getFeldInstanzIndex(), &lauf.logger, &modus,
                   muster.meta());

    erwarteDatum(r.jetzt(), "2025-06-30 14:05:09");
    // Today is the reference time cut to midnight.
    erwarteDatum(r.heutigesDatum(), "2025-06-30 00:00:00");
    erwarteDatum(r.vzDatum(), "2025-01-01 00:00:00");
    // A pattern without a year takes 2025 here, as the yearless periods do.
    erwarteDatum(r.datumAusText("15.03", "dd.MM"), "2025-03-15 00:00:00");
    erwarteDatum(r.datumAusText("29.02.2024", "dd.MM.yyyy"), "2024-02-29 00:00:00");
    // 2023 is no leap year: the text gives no date, but neither a flag nor an exception.
    erwarteDatum(r.datumAusText("29.02.2023", "dd.MM.yyyy"), "");
    // An empty text gives a plain missing date, while an empty field read by
    // datumAusTeilbekanntemWert is uncertain.
    erwarteDatum(r.datumAusText("", "dd.MM.yyyy"), "");
}

}  // namespace
}  // namespace talvekrules_42_0::test
