/*
 * Queries three fake fields through free accessor functions that take the metadata as an argument.
 * The fields share the index limits {3, 5} but differ in format and USB limit, and one has no
 * format, which must give neutral answers and not errors.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/model/checks/MetadatenZugriff.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeFormat;
using testing::FakeMetaDaten;

TEST(MetadatenZugriffTest, ReadsFieldFacts) {
    // The formats are passed by address, so they are declared before meta and outlive it.
    FakeFormat zahl(FormatArtZahl);
    FakeFormat aufzaehlung(FormatArtString);
    aufzaehlung.kategorie("DE", "Name", "Deutschland");
    FakeMetaDaten meta;
    meta.feld({"Betrag", "/G/Betrag", {3, 5}, 7, false, false, &zahl})
        .feld({"Land", "/G/Land", {3, 5}, -2, false, false, &aufzaehlung})
        .feld({"Frei", "/G/Frei", {3, 5}});

    EXPECT_EQ(anzahlIndexEbenen("Betrag", meta), 2);
    // Levels count from zero: level 1 of {3, 5} is 5, and both 2 and -1 are out of range.
    EXPECT_EQ(maxIndexFuerEbene("Betrag", 1, meta), 5);
    EXPECT_THROW(maxIndexFuerEbene("Betrag", 2, meta), std::out_of_range);
    EXPECT_THROW(maxIndexFuerEbene("Betrag", -1, meta), std::out_of_range);
    EXPECT_EQ(maxUsbFuerFeld("/G/Betrag", meta), 7);
    EXPECT_EQ(maxUsbFuerFeld("Betrag", meta), 7);
    EXPECT_EQ(maxUsbFuerFeld("Land", meta), -2);
    EXPECT_EQ(uniqueNameFuerPfad("/G/Land", meta), "Land");
    EXPECT_TRUE(existiertMetaFeld("/G/Land", meta));
    EXPECT_FALSE(existiertMetaFeld("/G/Fehlt", meta));
    EXPECT_TRUE(istZahlFeld("Betrag", meta));
    EXPECT_FALSE(istZahlFeld("Land", meta));
    EXPECT_FALSE(istZahlFeld("Frei", meta));
    EXPECT_FALSE(hatUsbIndexFelder(meta));
    meta.usbIndexFelder({"Betrag"});
    EXPECT_TRUE(hatUsbIndexFelder(meta));
    EXPECT_EQ(attributWertFuerFeld(meta, "Land", "DE", "Name"), "Deutschland");
    // An unknown category and a field without a format both give the empty string.
    EXPECT_EQ(attributWertFuerFeld(meta, "Land", "FR", "Name"), "");
    EXPECT_EQ(attributWertFuerFeld(meta, "Frei", "DE", "Name"), "");
}

}  // namespace
}  // namespace talvekrules_42_0
