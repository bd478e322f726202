// Dates, partially known dates and date ranges in a display form other than the internal one:
// a value shown for display passes the check there and converts back to itself.

#include <cstdint>

#include <gtest/gtest.h>

#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::darstellung;
using test::PruefUmgebung;

// Year, month and day joined by "-", and "_" between the dates of a range. The static is built on
// the first call and then shared, so the returned reference stays valid for the rest of the run.
const DarstellungsInformation& isoForm() {
    static const DarstellungsInformation d = darstellung(
        {{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "-"}, {"DatumBereichTrenner", "_"}});
    return d;
}

// Converts to the display form (true), checks the result there and converts it back (false). The
// first expectation is needed because a convert that changed nothing would still meet the last
// one.
void pruefeHinUndZurueck(const IFormatDefinition& format, const std::string& intern) {
    PruefUmgebung umgebung(isoForm());
    const std::string angezeigt = format.convert(intern, &umgebung.info, true, nullptr);
    EXPECT_NE(angezeigt, intern);
    EXPECT_EQ(umgebung.pruefe(format, angezeigt).ergebnis, 0) << angezeigt;
    EXPECT_EQ(format.convert(angezeigt, &umgebung.info, false, nullptr), intern);
}

TEST(DatumDarstellung, DatumHinUndZurueck) {
    const FormatDefinitionDatum format(DatumParameter{"dd.MM.yyyy", 1, {}, 0});
    for (const char* wert : {"01.02.2021", "29.02.2020", "31.12.1999"}) {
        pruefeHinUndZurueck(format, wert);
    }
    // Under this display the internal form is itself a bad value, and the message names the
    // pattern the user sees, not dd.MM.yyyy.
    PruefUmgebung umgebung(isoForm());
    const test::Pruefung falsch = umgebung.pruefe(format, "01.02.2021");
    EXPECT_EQ(falsch.key(), "datumFormatFalsch");
    EXPECT_EQ(falsch.text(),
              "Das Datum im Feld '$P$' ist nicht gültig. (Erforderliches Format: JJJJ-MM-TT).");
}

TEST(DatumDarstellung, TeilbekanntesDatumHinUndZurueck) {
    const FormatDefinitionDatum format(DatumParameter{"dd.MM.yyyy", 1, {}, 1});
    // The zero day has to survive both directions and pass the check in between.
    pruefeHinUndZurueck(format, "00.03.2021");
    pruefeHinUndZurueck(format, "15.03.2021");
}

TEST(DatumDarstellung, BereichHinUndZurueck) {
    const FormatDefinitionDatumBereich format(DatumBereichParameter{"dd.MM.yyyy", 1, {}, "-", 0});
    // Both separators differ from the internal ones, "." within a date and "-" between dates, so
    // each must be replaced on its own.
    const DarstellungsInformation mitTrenner = darstellung(
        {{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "/"}, {"DatumBereichTrenner", "_"}});
    PruefUmgebung umgebung(mitTrenner);
    const std::string intern = "01.01.2021-30.06.2021";
    const std::string angezeigt = format.convert(intern, &umgebung.info, true, nullptr);
    EXPECT_EQ(angezeigt, "2021/01/01_2021/06/30");
    EXPECT_EQ(umgebung.pruefe(format, angezeigt).ergebnis, 0);
    EXPECT_EQ(format.convert(angezeigt, &umgebung.info, false, nullptr), intern);
    // The end lies before the start. Finding that, and not a format error, shows that both dates
    // were read in display form.
    const test::Pruefung verkehrt = umgebung.pruefe(format, "2021/06/30_2021/01/01");
    EXPECT_EQ(verkehrt.key(), "datumBereichNichtGueltig");
    EXPECT_NE(verkehrt.text().find("JJJJ/MM/TT_JJJJ/MM/TT"), std::string::npos) << verkehrt.text();
}

}  // namespace
}  // namespace talvekrules_42_0
