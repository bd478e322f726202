/*
 * Checks date ranges, two dates in one text with a separator between them, in their internal form.
 * The table runs each case through pruefeFall, with an empty key where the value is good; it also
 * fixes which error wins when several apply. The tests after it read the properties of a finished
 * format and show that ranges are ordered by their start.
 */
#include <gtest/gtest.h>

#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "support/formats/FormatFall.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

// Builds the parameter from what the cases vary. The value of jahresbezug matters for patterns
// without a year: 01.12-31.01 has its end before its start with 0, but is a good range across the
// turn of the year with 1 or 2.
DatumBereichParameter bereich(const char* muster, bool jahrPruefung = false, int jahresbezug = 0,
                              const char* trenner = "-") {
    return DatumBereichParameter{muster, jahrPruefung, {}, trenner, jahresbezug};
}

using Fall = test::FormatFall<DatumBereichParameter>;

// Carries no state; it gives the table below a suite of its own.
class DatumBereichPruefungTest : public ::testing::TestWithParam<Fall> {};

TEST_P(DatumBereichPruefungTest, MeldetDenErstenFehler) {
    test::pruefeFall<FormatDefinitionDatumBereich>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, DatumBereichPruefungTest, ::testing::Values(
    Fall{"gueltig", bereich("dd.MM.yyyy"), "01.01.2021-31.12.2021", "", ""},
    Fall{"ohneTrenner", bereich("dd.MM.yyyy"), "01.01.2021", "datumBereichTrennerFehlt", ""},
    Fall{"endeFehlt", bereich("dd.MM.yyyy"), "01.01.2021-", "datumBereichFormatFalsch",
         "Der Datumsbereich im Feld '$P$' ist nicht gültig. (Erforderliches Format: "
         "TT.MM.JJJJ-TT.MM.JJJJ)."},
    Fall{"ungueltigesEnde", bereich("dd.MM.yyyy"), "01.01.2021-30.02.2021",
         "datumBereichFormatFalsch", ""},
    Fall{"endeVorAnfang", bereich("dd.MM.yyyy"), "31.12.2021-01.01.2021",
         "datumBereichNichtGueltig", ""},
    Fall{"anfangVor1900", bereich("dd.MM.yyyy", true), "01.01.1899-01.01.1900",
         "datumBereichDatumFalsch", ""},
    // Both wrong: the end before the start is reported first.
    Fall{"vor1900UndVerkehrt", bereich("dd.MM.yyyy", true), "01.01.1899-01.01.1898",
         "datumBereichNichtGueltig", ""},
    Fall{"jahreswechselFolgejahr", bereich("dd.MM", false, 1), "01.12-31.01", "", ""},
    Fall{"jahreswechselVorjahr", bereich("dd.MM", false, 2), "01.12-31.01", "", ""},
    Fall{"jahreswechselOhneBezug", bereich("dd.MM", false, 0), "01.12-31.01",
         "datumBereichNichtGueltig", ""}));
// clang-format on

TEST(DatumBereich, EigenschaftenUndMeldungsmuster) {
    const FormatDefinitionDatumBereich format(bereich("dd.MM.yyyy"));
    // A range has no kind of partial knowledge. The pointer from getWert can still be followed,
    // but the value behind it is empty.
    EXPECT_TRUE(format.getWert("TeilBekanntArt")->empty());
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Feldtyp")), "DatumBereich");
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("Format")), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Two dates of 10 characters and a separator of 1 make 21.
    EXPECT_EQ(boost::any_cast<int>(*format.getWert("MaxLaenge")), 21);
    EXPECT_EQ(format.getFormatArt(), 3);
    EXPECT_STREQ(format.getFormatPlatzhalter(), "<timeIntervalFormat>");
    EXPECT_EQ(format.getTrenner(), "-");
    EXPECT_EQ(format.getMuster(), "dd.MM.yyyy");
    EXPECT_EQ(FormatDefinitionDatumBereich(bereich("dd.MM", false, 2)).getJahresbezug(), 2);
}

TEST(DatumBereich, VergleichtNurDenAnfang) {
    const FormatDefinitionDatumBereich format(bereich("dd.MM.yyyy"));
    // Same start, different ends: the end has no say in the order, so 0 does not mean that the two
    // ranges are equal.
    EXPECT_EQ(format.compare("01.01.2021-31.12.2021", "01.01.2021-30.06.2021"), 0);
    EXPECT_EQ(format.compare("01.01.2021-31.12.2021", "02.01.2021-03.01.2021"), -1);
    EXPECT_EQ(format.getVergleichszeitpunkt("01.01.2021-31.12.2021"),
              format.getVergleichszeitpunkt("01.01.2021-30.06.2021"));
    // The time points must order ranges as compare does, here by starts one day apart.
    EXPECT_LT(format.getVergleichszeitpunkt("01.01.2021-31.12.2021"),
              format.getVergleichszeitpunkt("02.01.2021-03.01.2021"));
}

}  // namespace
}  // namespace talvekrules_42_0
