/*
 * Checks single dates: which values pass, which error a bad one reports, and how dates are
 * described, compared and converted. The table covers the checks that need nothing but a pattern
 * and a value, while the tests after it change the surroundings, namely the year in the metadata,
 * missing metadata and the logger. The later tests cover the properties, the order of dates,
 * including partly unknown ones, and the places of the virtual operations that generated code
 * relies on.
 */
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/api/logging/ILogger.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/model/logging/ValidationLogger.h"
#include "support/formats/FormatFall.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::PruefUmgebung;

// The last argument sets which parts may be 00. In the table, 0 rejects 00.03.2021 and 1 accepts
// it but rejects 00.00.2021, while 3 accepts even 00.00.0000.
DatumParameter datum(const char* muster, bool jahrPruefung = false, int teilBekanntArt = 0) {
    return DatumParameter{muster, jahrPruefung, {0, 0, 0}, teilBekanntArt};
}

using Fall = test::FormatFall<DatumParameter>;

class DatumPruefungTest : public ::testing::TestWithParam<Fall> {};

TEST_P(DatumPruefungTest, MeldetDenErstenFehler) {
    test::pruefeFall<FormatDefinitionDatum>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, DatumPruefungTest, ::testing::Values(
    Fall{"gueltig", datum("dd.MM.yyyy"), "01.03.2021", "", ""},
    Fall{"keinSchaltjahr", datum("dd.MM.yyyy"), "29.02.2021", "datumFormatFalsch",
         "Das Datum im Feld '$P$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."},
    Fall{"schaltjahr", datum("dd.MM.yyyy"), "29.02.2020", "", ""},
    Fall{"vor1900", datum("dd.MM.yyyy", true), "31.12.1899", "datumFalsch",
         "Das Datum im Feld '$P$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
         "TT.MM.JJJJ)."},
    Fall{"vor1900OhnePruefung", datum("dd.MM.yyyy"), "31.12.1899", "", ""},
    // An unparsable date before 1900 is reported as unparsable.
    Fall{"vor1900Ungueltig", datum("dd.MM.yyyy", true), "30.02.1899", "datumFormatFalsch", ""},
    Fall{"nullteileOhneTeilbekanntheit", datum("dd.MM.yyyy"), "00.03.2021",
         "datumFormatFalsch", ""},
    Fall{"unbekannterTag", datum("dd.MM.yyyy", true, 1), "00.03.2021", "", ""},
    Fall{"unbekanntesJahrVor1900", datum("dd.MM.yyyy", true, 3), "00.00.0000", "", ""},
    Fall{"monatNichtErlaubt", datum("dd.MM.yyyy", false, 1), "00.00.2021", "datumFalsch", ""},
    Fall{"teilbekanntUnlesbar", datum("dd.MM.yyyy", false, 1), "ab.cd.efgh",
         "datumFormatFalsch", ""},
    Fall{"mitUhrzeit", datum("yyyy-MM-dd'T'HH:mm:ss"), "2021-03-01T25:00:00",
         "datumFormatFalsch",
         "Das Datum im Feld '$P$' ist nicht gültig. (Erforderliches Format: "
         "JJJJ-MM-TT'T'HH:mm:ss)."}));
// clang-format on

TEST(DatumPruefung, JahrlosesDatumNimmtDasJahrDerMetadaten) {
    const FormatDefinitionDatum format(datum("dd.MM"));
    PruefUmgebung umgebung;
    // The pattern has no year, so 29.02 is judged by the year found in the metadata at the time of
    // the check. The same format accepts it for 2020, a leap year, and rejects it for 2021.
    umgebung.meta.jahr = 2020;
    EXPECT_EQ(umgebung.pruefe(format, "29.02").ergebnis, 0);
    umgebung.meta.jahr = 2021;
    EXPECT_EQ(umgebung.pruefe(format, "29.02").key(), "datumFormatFalsch");
}

TEST(DatumPruefung, OhneMetadatenWirftAuchMitJahrImMuster) {
    PruefUmgebung umgebung;
    test::TestErgebnis ergebnis;
    // Built by hand, since the context must carry a null pointer in place of the metadata.
    const FormatPruefungKontext kontext("01.01.2021", &umgebung.feld, &ergebnis, false,
                                        &umgebung.info, nullptr, nullptr, &umgebung.daten, false);
    // A pattern with its own year could do without the metadata's year, yet it throws just the
    // same.
    for (const char* muster : {"dd.MM.yyyy", "dd.MM"}) {
        EXPECT_THROW(FormatDefinitionDatum(datum(muster)).validate(kontext, nullptr),
                     std::invalid_argument)
            << muster;
    }
}

TEST(DatumPruefung, UnbekannteTeilbekanntheitWirft) {
    // The constructor accepts the unknown kind 7. It comes to light at the first check, even for a
    // complete date, while getWert reports it as an empty value without throwing.
    const FormatDefinitionDatum format(datum("dd.MM.yyyy", false, 7));
    PruefUmgebung umgebung;
    EXPECT_THROW(umgebung.pruefe(format, "01.01.2021"), std::runtime_error);
    EXPECT_TRUE(format.getWert("TeilBekanntArt")->empty());
}

// Keeps the debug lines and drops those of the other levels, which also report themselves as
// disabled.
class MitschreibenderLogger : public ILogger {
public:
    void debug(const std::string& text) override { zeilen.push_back(text); }
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }

    // Switched by the test between two checks, so that the same logger is seen on and off.
    bool debugAn = true;
    std::vector<std::string> zeilen;
};

TEST(DatumPruefung, DebugZeileNurWennEingeschaltet) {
    MitschreibenderLogger ziel;
    // Points to ziel, which is declared first and so outlives it.
    ValidationLogger logger(&ziel);
    const FormatDefinitionDatum format(datum("dd.MM.yyyy"));
    PruefUmgebung umgebung;
    umgebung.logger = &logger;
    umgebung.pruefe(format, "01.01.2021");
    // The whole line is compared: the checked date does not appear in it.
    EXPECT_EQ(ziel.zeilen, (std::vector<std::string>{"Validiere Datum <###> ."}));
    ziel.debugAn = false;
    umgebung.pruefe(format, "01.01.2021");
    // Still the one line from the first check; the second check added none.
    EXPECT_EQ(ziel.zeilen.size(), 1u);
}

TEST(DatumFormat, Eigenschaften) {
    const FormatDefinitionDatum format(datum("dd.MM.yyyy", false, 2));
    EXPECT_EQ(boost::any_cast<int>(*format.getWert("MinLaenge")), 10);
    // A boost::any has no equality, so this compares the pointers: both names must lead to the
    // same stored value, not just to equal numbers.
    EXPECT_EQ(format.getWert("MinLaenge"), format.getWert("MaxLaenge"));
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Format")), "TT.MM.JJJJ");
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Feldtyp")), "Datum");
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("TeilBekanntArt")), "MonatOptional");
    EXPECT_EQ(format.getFormatArt(), 2);
    EXPECT_STREQ(format.getFormatPlatzhalter(), "<dateFormat>");
    const FormatDefinitionDatum mitZeit(datum("yyyy-MM-dd'T'HH:mm:ss"));
    // The pattern itself has 21 characters, but the two quotes around T are not part of a value:
    // 10 for the date, 1 for T and 8 for the time make 19.
    EXPECT_EQ(boost::any_cast<int>(*mitZeit.getWert("MaxLaenge")), 19);
}

TEST(DatumFormat, Meldungsmuster) {
    const FormatDefinitionDatum format(datum("dd.MM.yyyy"));
    // The pattern is passed in, so one format can translate patterns other than its own. Day and
    // year letters become German ones, while quoted text and the time stay as they are.
    EXPECT_EQ(format.getMeldungsMuster("yyyy-MM-dd'T'HH:mm:ss"), "JJJJ-MM-TT'T'HH:mm:ss");
    // Single letters are widened to two places: d becomes TT and M becomes MM.
    EXPECT_EQ(format.getMeldungsMuster("d.M.yyyy"), "TT.MM.JJJJ");
    // The marker a is written out as AM/PM, and the lower-case hh stays.
    EXPECT_EQ(format.getMeldungsMuster("MM/dd hh:mm a"), "MM/TT hh:mm AM/PM");
}

TEST(DatumFormat, VergleichtZeitpunkte) {
    const FormatDefinitionDatum format(datum("dd.MM.yyyy", false, 1));
    EXPECT_EQ(format.compare("01.01.2020", "02.01.2020"), -1);
    EXPECT_EQ(format.compare("02.01.2020", "02.01.2020"), 0);
    EXPECT_EQ(format.compare("03.01.2020", "02.01.2020"), 1);
    // An unknown day lies at the end of its month.
    EXPECT_EQ(format.compare("00.03.2021", "31.03.2021"), 1);
}

// A sort reads each value's time point once and compares those; it must order as compare does.
TEST(DatumFormat, VergleichszeitpunkteOrdnenWieCompare) {
    // Kind 3 is needed for the list below, which holds dates with an unknown day, month and year.
    const FormatDefinitionDatum format(datum("dd.MM.yyyy", false, 3));
    const std::vector<std::string> werte = {"01.01.2020", "31.12.2019", "00.03.2021", "31.03.2021",
                                            "00.00.2021", "31.12.2021", "00.00.0000", "01.01.2020"};
    // Takes all 64 ordered pairs, so each pair is seen in both directions and each value against
    // itself. The date 01.01.2020 is listed twice to give equal time points from separate entries.
    for (const std::string& a : werte) {
        for (const std::string& b : werte) {
            EXPECT_EQ(FormatDefinitionDatum::vergleicheZeitpunkte(format.getVergleichszeitpunkt(a),
                                                                  format.getVergleichszeitpunkt(b)),
                      format.compare(a, b))
                << a << " / " << b;
        }
    }
    // A value that is no date has no place in the order. Both ways of comparing must throw and not
    // rank it somewhere.
    EXPECT_THROW(format.getVergleichszeitpunkt("32.01.2020"), std::exception);
    EXPECT_THROW(format.compare("01.01.2020", "32.01.2020"), std::exception);
}

#if defined(__x86_64__) && defined(__GNUC__)
/// The slot of a virtual operation in its class's table. In the C++ ABI of x86-64 a pointer to
/// a virtual member holds one plus the slot's offset in the table.
template <class Operation>
std::ptrdiff_t slot(Operation operation) {
    // The layout of a pointer to a member function in this ABI: the encoded function first, then
    // the adjustment of the object pointer. Just the first part is used here.
    struct {
        std::ptrdiff_t zeiger;
        std::ptrdiff_t anpassung;
    } roh{};
    // Guards the copy below, which would otherwise read or write past the end on another layout.
    static_assert(sizeof(Operation) == sizeof(roh));
    // The language offers no cast from a member pointer to an integer, so the bytes are copied.
    std::memcpy(&roh, &operation, sizeof(roh));
    // Takes the added one away and turns bytes into places. With pointers of 8 bytes, a stored 17
    // means offset 16 and so slot 2. The result has a meaning for virtual operations alone.
    return (roh.zeiger - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// Generated code calls the date formats through their tables: the two operations that the
// date format adds follow those of every format, and nothing comes between.
TEST(DatumFormat, BehaeltDiePlaetzeSeinerOperationen) {
    // The reference point is compare, and the places after it are counted from there. A virtual
    // operation inserted in between, or a changed order of declaration, breaks these expectations.
    const std::ptrdiff_t vergleich = slot(&IFormatDefinition::compare);
    EXPECT_EQ(slot(&FormatDefinitionDatum::getMuster), vergleich + 1);
    EXPECT_EQ(slot(&FormatDefinitionDatum::getFormatPlatzhalter), vergleich + 2);
    EXPECT_EQ(slot(&FormatDefinitionDatumBereich::getFormatPlatzhalter), vergleich + 2);
}
#endif

TEST(DatumFormat, OhneDarstellungUnveraendert) {
    const FormatDefinitionDatum format(datum("dd.MM.yyyy"));
    // Without display settings the internal form is also the one shown, so both directions return
    // the value as it came.
    const KonvertierungsInformation info(',', DarstellungsInformation(), 2021);
    EXPECT_EQ(format.convert("01.02.2021", &info, true, nullptr), "01.02.2021");
    EXPECT_EQ(format.convert("01.02.2021", &info, false, nullptr), "01.02.2021");
    EXPECT_EQ(format.convert("", &info, true, nullptr), "");
}

}  // namespace
}  // namespace talvekrules_42_0
