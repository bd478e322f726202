/*
 * Checks that conversion kinds survive the way to text and back, and that each constructor sets
 * the expected kind, constant and flag. Unknown names and numbers must throw with an exact
 * message.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/model/conversion/Konvertierung.h"

namespace talvekrules_42_0 {
namespace {

TEST(KonvertierungTest, ParsesAndPrintsKinds) {
    EXPECT_EQ(parseKonvertierungsart(""), Konvertierungsart::NONE);
    EXPECT_EQ(parseKonvertierungsart("runden"), Konvertierungsart::RUNDEN);
    // Upper and lower case do not matter when parsing, and the empty text above stands for NONE.
    EXPECT_EQ(parseKonvertierungsart("Abrunden_und_Vorzeichen_Wechsel"),
              Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL);
    // Covers the values 0 to 11; 12 is the first one refused below, so a kind appended to the enum
    // affects both numbers.
    for (int nummer = 0; nummer <= 11; ++nummer) {
        const auto art = static_cast<Konvertierungsart>(nummer);
        EXPECT_EQ(parseKonvertierungsart(konvertierungsartToString(art)), art);
    }
    EXPECT_EQ(konvertierungsartToString(Konvertierungsart::FOLGE_JAHR), "FOLGE_JAHR");
    try {
        parseKonvertierungsart("RUND");
        FAIL() << "runtime_error expected";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Die Konvertierungsart 'RUND' wird nicht unterstuetzt.");
    }
    try {
        konvertierungsartToString(static_cast<Konvertierungsart>(12));
        FAIL() << "runtime_error expected";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Unbekannte KovnertierungsArt.");
    }
}

TEST(KonvertierungTest, Constructors) {
    // Passing a string alone selects the kind KONSTANTE_ZUORDNUNG; passing a kind alone leaves the
    // constant empty.
    const Konvertierung konstante(std::string("X"));
    EXPECT_EQ(konstante.getArt(), Konvertierungsart::KONSTANTE_ZUORDNUNG);
    EXPECT_EQ(konstante.getKonstante(), "X");
    const Konvertierung runden(Konvertierungsart::RUNDEN);
    EXPECT_EQ(runden.getKonstante(), "");
    EXPECT_FALSE(runden.getNegativAlsNull());
    const Konvertierung voll(Konvertierungsart::ABRUNDEN, "", true);
    EXPECT_TRUE(voll.getNegativAlsNull());
}

}  // namespace
}  // namespace talvekrules_42_0
