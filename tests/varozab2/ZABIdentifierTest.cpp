/*
 * Pins down identifiers made of a path name, a list of indices and a Usb number: how they are
 * built, ordered, turned into text and looked up in metadata. Ordering and text forms are checked
 * through tables, where one row holds one rule or edge case.
 */
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "varozab2/FakeMetaDatenart.h"
#include "varozab2/daten/ZABIdentifier.h"

namespace {

using varo::zab2::ZABIdentifier;

TEST(ZABIdentifier, ConstructorsMakeTheirIndicesAndRejectAnEmptyList) {
    EXPECT_EQ(ZABIdentifier().getIndizes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(ZABIdentifier().getUsb(), -2);
    // EinsJeEbene makes one index per level of the path, three for /A/B/C; ZweiMalEins makes two
    // for the same path.
    EXPECT_EQ(ZABIdentifier("/A/B/C", ZABIdentifier::IndexBildung::EinsJeEbene).getIndizes(),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ZABIdentifier("/A/B/C", ZABIdentifier::IndexBildung::ZweiMalEins).getIndizes(),
              (std::vector<int>{1, 1}));
    EXPECT_EQ(ZABIdentifier(static_cast<const talvekrules_42_0::IIdentifier*>(nullptr)),
              ZABIdentifier());
    const ZABIdentifier kopie(
        static_cast<const talvekrules_42_0::IIdentifier&>(ZABIdentifier("/A/B", {3, 4}, 7)));
    EXPECT_EQ(kopie, ZABIdentifier("/A/B", {3, 4}, 7));
    const std::unique_ptr<talvekrules_42_0::IIdentifier> klon(kopie.clone());
    EXPECT_EQ(kopie, *klon);

    const auto leer = [](auto&& erzeuge) {
        try {
            erzeuge();
            return std::string("kein Fehler");
        } catch (const std::invalid_argument& fehler) {
            return std::string(fehler.what());
        }
    };
    const std::string meldung = "Es muss immer mindestens ein Index angegeben werden";
    EXPECT_EQ(leer([] { ZABIdentifier("/A", std::vector<int>{}); }), meldung);
    // Feld has no slash and so no level, which leaves an empty index list and the same error as
    // above.
    EXPECT_EQ(leer([] { ZABIdentifier("Feld", ZABIdentifier::IndexBildung::EinsJeEbene); }),
              meldung);
    ZABIdentifier ziel("/A", {1});
    EXPECT_EQ(leer([&] { ziel = ZABIdentifier("/B", {2}); }), "kein Fehler");
    EXPECT_EQ(ziel, ZABIdentifier("/B", {2}));
}

TEST(ZABIdentifier, OrdersByNameThenUsbThenIndices) {
    // Usb ranks above the indices, and a shorter index list comes before a longer one that starts
    // with it. The row with bytes 7F and C3 needs an unsigned comparison; as a signed char, C3
    // would be negative and sort first.
    const struct {
        ZABIdentifier kleiner;
        ZABIdentifier groesser;
    } faelle[] = {
        {{"/A", {1}}, {"/AB", {1}}},       {{"/A", {1}, -2}, {"/A", {1}, 1}},
        {{"/A", {1}}, {"/A", {1, 1}}},     {{"/A", {1, 2}}, {"/A", {2}}},
        {{"/A", {9}, 1}, {"/B", {1}, -2}}, {{"/A\x7F", {1}}, {"/A\xC3", {1}}},
    };
    for (const auto& fall : faelle) {
        EXPECT_TRUE(fall.kleiner.less(fall.groesser)) << ZABIdentifier::toString(fall.kleiner);
        EXPECT_FALSE(fall.groesser.less(fall.kleiner)) << ZABIdentifier::toString(fall.kleiner);
        EXPECT_FALSE(fall.kleiner.less(fall.kleiner));
    }
}

TEST(ZABIdentifier, WritesPathTextsAndShortForms) {
    // The short form shows the first and last index, so {4} gives 4.4 and {1, 2, 3} gives 1.3. In
    // the path text the last level takes the last index, and a level before it without an index of
    // its own gets a star. Negative indices become 0 there but stay as they are in the short form.
    // The default Usb of -2 adds no suffix, yet INT_MIN is written as @-2.
    const struct {
        ZABIdentifier id;
        std::string pfadText;
        std::string kurz;
        std::string feldname;
        std::string gruppe;
    } faelle[] = {
        {{"/A/B/C", {1, 2, 3}}, "/A[1]/B[2]/C[3]", "C/1.3", "C", "A"},
        {{"/A/B/C", {4}}, "/A[*]/B[*]/C[4]", "C/4.4", "C", "A"},
        {{"/A/B", {1, 3}, 2}, "/A[1]/B[3]", "B/1.3@2", "B", "A"},
        {{"/A/B", {-5, -5}}, "/A[0]/B[0]", "B/-5.-5", "B", "A"},
        {{"/A/B", {1, 2, 3}}, "/A[1]/B[3]", "B/1.3", "B", "A"},
        {{"x/A", {7}}, "/A[7]", "A/7.7", "A", ""},
        {{"/A", {1}, INT_MIN}, "/A[1]", "A/1.1@-2", "A", ""},
        {{"Feld", {1}}, "", "Feld/1.1", "Feld", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ZABIdentifier::toPfadText(fall.id), fall.pfadText) << fall.kurz;
        EXPECT_EQ(ZABIdentifier::toString(fall.id), fall.kurz);
        EXPECT_EQ(ZABIdentifier::getFeldname(fall.id), fall.feldname) << fall.kurz;
        EXPECT_EQ(ZABIdentifier::getGruppe(fall.id), fall.gruppe) << fall.kurz;
    }
}

// Returns either the exception text or the prefixed result, so that a name that was found cannot
// be mistaken for an error message.
std::string fehlerVon(const testhilfe::FakeDatenart& meta, const std::string& feld) {
    try {
        return "gefunden: " + ZABIdentifier::loadMetaInfo(feld, meta);
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
}

TEST(ZABIdentifier, LoadsThePathNameOfAFieldFromTheMetadata) {
    testhilfe::FakeDatenart meta;
    meta.feld("/G/Betrag");
    // A number where a text is expected: the field exists, but its format is wrong.
    meta.feld("/G/Zahl").setze("PfadName", 42);
    EXPECT_EQ(fehlerVon(meta, "/G/Betrag"), "gefunden: /G/Betrag");
    EXPECT_EQ(ZABIdentifier("/G/Betrag", meta), ZABIdentifier("/G/Betrag", {1, 1}));
    EXPECT_EQ(fehlerVon(meta, "/G/Fehlt"),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"/G/Fehlt\" vor: "
              "Meta-Informationen zum Feld \"/G/Fehlt\" koennen nicht geladen werden");
    // Compares the start only; what follows the colon is not pinned.
    EXPECT_EQ(
        fehlerVon(meta, "/G/Zahl")
            .rfind("Meta-Informationen zum Feld \"/G/Zahl\" liegen nicht im richtigen Format vor: ",
                   0),
        0u);
}

}  // namespace
