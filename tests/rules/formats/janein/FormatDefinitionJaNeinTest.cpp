/*
 * Checks the two yes/no formats: one that knows a single value for yes, and one with a value for
 * yes and another for no. Display settings may replace these values; check, messages and
 * conversion must then all follow the replacement. Where no settings are given, the internal
 * values serve for display too.
 */
#include <gtest/gtest.h>

#include "rules/formats/janein/FormatDefinitionJa.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::darstellung;
using test::PruefUmgebung;

TEST(Ja, OhneAnzeigewertGiltDerInterneWert) {
    const FormatDefinitionJa format(JaParameter{"X"});
    PruefUmgebung umgebung;
    EXPECT_EQ(umgebung.pruefe(format, "X").ergebnis, 0);
    const test::Pruefung falsch = umgebung.pruefe(format, "j");
    EXPECT_EQ(falsch.ergebnis, 1);
    EXPECT_EQ(falsch.key(), "feldJaFalsch");
    EXPECT_EQ(falsch.text(),
              "'$P$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.");
}

// With a display value set, the internal X is no longer accepted as input, and convert has to
// translate between the two.
TEST(Ja, AnzeigewertErsetztDenInternenWert) {
    const FormatDefinitionJa format(JaParameter{"X"});
    PruefUmgebung umgebung(darstellung({{"WertWahr", "j"}}));
    EXPECT_EQ(umgebung.pruefe(format, "j").ergebnis, 0);
    EXPECT_EQ(umgebung.pruefe(format, "X").key(), "feldJaFalsch");
    // On the way back any text tried here becomes X, since the format has no other value. The
    // conversion does not judge its input, so a wrong entry is found by the check alone.
    EXPECT_EQ(format.convert("irgendwas", &umgebung.info, false, nullptr), "X");
    EXPECT_EQ(format.convert("X", &umgebung.info, true, nullptr), "j");
    EXPECT_EQ(format.convert(format.convert("X", &umgebung.info, true, nullptr), &umgebung.info,
                             false, nullptr),
              "X");
    // An empty field must stay empty and not be shown as a yes.
    EXPECT_EQ(format.convert("", &umgebung.info, true, nullptr), "");
    const KonvertierungsInformation ohne(',', DarstellungsInformation(), 2021);
    EXPECT_EQ(format.convert("X", &ohne, true, nullptr), "X");
}

TEST(Ja, Eigenschaften) {
    const FormatDefinitionJa format(JaParameter{"ja"});
    // Both lengths come from the value itself: "ja" has 2 characters.
    EXPECT_EQ(boost::any_cast<int>(*format.getWert("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int>(*format.getWert("MaxLaenge")), 2);
    EXPECT_EQ(boost::any_cast<std::string>(*format.getWert("WertWahr")), "ja");
    EXPECT_TRUE(format.getWert("WertFalsch")->empty());
    EXPECT_EQ(format.getFormatArt(), 4);
    // With a single value there is nothing to order, so even different texts compare as equal.
    EXPECT_EQ(format.compare("ja", "nein"), 0);
}

TEST(JaNein, PrueftAnzeigewerte) {
    const FormatDefinitionJaNein format(JaNeinParameter{"1", "2"});
    PruefUmgebung umgebung(darstellung({{"WertWahr", "j"}, {"WertFalsch", "n"}}));
    EXPECT_EQ(umgebung.pruefe(format, "j").ergebnis, 0);
    EXPECT_EQ(umgebung.pruefe(format, "n").ergebnis, 0);
    // The value 1 is good internally but not on display, and the message names the display values
    // j and n.
    const test::Pruefung falsch = umgebung.pruefe(format, "1");
    EXPECT_EQ(falsch.key(), "feldJaNeinFalsch");
    EXPECT_EQ(falsch.text(),
              "'$P$': Unzulässiges Zeichen: Es darf nur 'j' (für Ja) oder 'n' (für Nein) "
              "eingetragen werden.");
    EXPECT_EQ(umgebung.pruefe(format, "2", true).ergebnis, 1);
}

TEST(JaNein, OhneAnzeigewerteGeltenDieInternenWerte) {
    const FormatDefinitionJaNein format(JaNeinParameter{"1", "2"});
    PruefUmgebung umgebung;
    EXPECT_EQ(umgebung.pruefe(format, "1").ergebnis, 0);
    EXPECT_EQ(umgebung.pruefe(format, "2").ergebnis, 0);
    EXPECT_EQ(umgebung.pruefe(format, "j").ergebnis, 1);
    EXPECT_EQ(format.convert("1", &umgebung.info, true, nullptr), "1");
    EXPECT_EQ(format.convert("2", &umgebung.info, false, nullptr), "2");
}

TEST(JaNein, AnzeigeUndZurueck) {
    const FormatDefinitionJaNein format(JaNeinParameter{"1", "2"});
    // The pair j and n stands for 1 and 2, in the order in which JaNeinParameter takes them: yes
    // first, then no.
    const KonvertierungsInformation info(',', darstellung({{"WertWahr", "j"}, {"WertFalsch", "n"}}),
                                         2021);
    for (const std::string wert : {"1", "2"}) {
        const std::string angezeigt = format.convert(wert, &info, true, nullptr);
        // Rules out a convert that returns its input, which would pass the round trip as well.
        EXPECT_NE(angezeigt, wert);
        EXPECT_EQ(format.convert(angezeigt, &info, false, nullptr), wert);
    }
    EXPECT_EQ(format.convert("j", &info, false, nullptr), "1");
    EXPECT_EQ(format.convert("n", &info, false, nullptr), "2");
    // Unlike the format with yes alone, an unknown text is passed through unchanged in both
    // directions, so the check can still report it.
    EXPECT_EQ(format.convert("x", &info, false, nullptr), "x");
    EXPECT_EQ(format.convert("x", &info, true, nullptr), "x");
}

TEST(JaNein, EigenschaftenUndReihenfolge) {
    // The yes value is "nein" here and the no value "j", which shows that the place in the
    // parameter decides and not the meaning of the word. The lengths span both values: 1 from "j",
    // 4 from "nein".
    const FormatDefinitionJaNein lang(JaNeinParameter{"nein", "j"});
    EXPECT_EQ(boost::any_cast<int>(*lang.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(*lang.getWert("MaxLaenge")), 4);
    EXPECT_EQ(boost::any_cast<std::string>(*lang.getWert("WertFalsch")), "j");
    EXPECT_EQ(lang.getFormatArt(), 5);
    const FormatDefinitionJaNein format(JaNeinParameter{"1", "2"});
    // Yes comes before no.
    EXPECT_EQ(format.compare("1", "2"), -1);
    EXPECT_EQ(format.compare("2", "1"), 1);
    // A text that is neither value has no rank, and the comparison gives 0.
    EXPECT_EQ(format.compare("2", "x"), 0);
    EXPECT_EQ(format.compare("1", "1"), 0);
}

}  // namespace
}  // namespace talvekrules_42_0
