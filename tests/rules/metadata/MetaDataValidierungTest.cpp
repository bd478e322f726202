/*
 * Checks the questions that validation puts to the metadata, using the sample metadata of
 * Musterdaten. A fresh fixture for each test builds the sample and keeps a const reference to its
 * validation view, through which fields and containers are looked up by short name or by path. The
 * tests cover known names, the split between unknown names that throw and those that get a neutral
 * answer, and the one setting that can be changed.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Musterdaten.h"
#include "rules/api/formats/IFormatDefinition.h"

namespace talvekrules_42_0::test {
namespace {

using Liste = std::vector<long>;
using Namen = std::set<std::string>;

class MetaDataValidierungTest : public ::testing::Test {
protected:
    Musterdaten muster;
    // Refers into muster and must stay declared after it, since members are initialised in the
    // order of their declaration.
    const IMetaDataValidierung& meta = muster.meta();
};

TEST_F(MetaDataValidierungTest, AnswersTheDataType) {
    EXPECT_EQ(meta.getDatenart(), "Spendenmeldung");
    EXPECT_EQ(meta.getAnwendung(), "Musterverfahren");
    EXPECT_EQ(meta.getVZ(), "2025");
    EXPECT_EQ(meta.getVersion(), "1.0");
    EXPECT_TRUE(meta.isVZbasiert());
    EXPECT_EQ(meta.getJahr(), 2025);
    EXPECT_EQ(meta.getDezimaltrenner(), ',');
    EXPECT_FALSE(meta.istQuellDatenart());
    EXPECT_TRUE(meta.isFeldnamenEindeutig());
    EXPECT_TRUE(meta.hatIndexFields());
    EXPECT_EQ(meta.getUsbIndexFelder(), std::vector<std::string>{"Nummer"});
    EXPECT_EQ(meta.getSortInfo().size(), 2u);
    // An entry missing from the record shows up as a failed cast, not as an empty version.
    EXPECT_THROW(meta.getAppVersion(), boost::bad_any_cast);  // the record gives none
}

TEST_F(MetaDataValidierungTest, FindsFieldsAndContainers) {
    // A field is answered with its short name, a container with its own path. getPfadName goes the
    // other way and also leaves a container path as it is.
    EXPECT_EQ(meta.getUniqueName("/Spenden/Spender/Zuwendung/Betrag"), "Betrag");
    EXPECT_EQ(meta.getUniqueName("/Spenden/Spender"), "/Spenden/Spender");
    EXPECT_EQ(meta.getPfadName("Betrag"), "/Spenden/Spender/Zuwendung/Betrag");
    EXPECT_EQ(meta.getPfadName("/Spenden"), "/Spenden");
    EXPECT_TRUE(meta.hatMetaFeld("/Verein/Name"));
    EXPECT_FALSE(meta.hatMetaFeld("/Verein"));
    EXPECT_TRUE(meta.hatMetaContainer("/Verein"));
    EXPECT_TRUE(meta.hatMetaFeldEindeutig("VereinName"));
    EXPECT_EQ(meta.getMetaFeld("/Verein/Name"), &muster.feld("/Verein/Name"));
    // One maximum per level of the path: Spenden 1, Spender 99, Zuwendung 12, Betrag 1. The
    // container /Spenden/Spender accordingly has the first two.
    EXPECT_EQ(meta.getMaxIndicesFeld("Betrag"), (Liste{1, 99, 12, 1}));
    EXPECT_EQ(meta.getMaxIndicesContainer("/Spenden/Spender"), (Liste{1, 99}));
    EXPECT_EQ(meta.getValidierung("Betrag"), 24);
    EXPECT_TRUE(meta.isIndexField("SpenderName"));
    // Some questions do not throw for an unknown name: this one answers false, and
    // getFormatDefinition below gives a null pointer that callers have to check.
    EXPECT_FALSE(meta.isIndexField("Fehlt"));
    EXPECT_FALSE(meta.isExplicitlyMandatory("/Verein/Name"));
    EXPECT_EQ(meta.getFormatDefinition("Betrag"),
              muster.feld("/Spenden/Spender/Zuwendung/Betrag").getFormatDefinition());
    EXPECT_EQ(meta.getFormatDefinition("Fehlt"), nullptr);
    EXPECT_EQ(meta.getContainerIndexFields("/Spenden/Spender")->size(), 1u);
}

TEST_F(MetaDataValidierungTest, UnknownNamesThrowOrAnswerNeutrally) {
    // The wording depends on the method asked, not on what the name looks like: getUniqueName
    // speaks of a field, getPfadName of a container.
    const std::vector<std::pair<std::function<void()>, std::string>> faelle = {
        {[&] { meta.getUniqueName("/Fehlt"); }, "Feld </Fehlt> in Regelmenge nicht definiert"},
        {[&] { meta.getPfadName("Fehlt"); }, "Container <Fehlt> in Regelmenge nicht definiert"},
        {[&] { meta.getMaxIndicesFeld("Fehlt"); }, "Feld <Fehlt> in Regelmenge nicht definiert"},
        {[&] { meta.getMaxIndicesContainer("/X"); },
         "Container </X> in Regelmenge nicht definiert"},
        {[&] { meta.getValidierung("Fehlt"); }, "Feld <Fehlt> in Regelmenge nicht definiert"},
        {[&] { meta.getContainerIndexFields("/X"); },
         "Container </X> in Regelmenge nicht definiert"},
        {[&] { meta.isExplicitlyMandatory("/X/Y"); }, "Feld </X/Y> in Regelmenge nicht definiert"},
        {[&] { meta.getMetaFeld("/X/Y"); }, "The set of fields does not contain </X/Y>."},
        {[&] { meta.getMaxIndices(nullptr); },
         "getMaxIndices braucht ein Feld oder einen Container."},
    };
    for (const auto& [aufruf, text] : faelle) {
        try {
            aufruf();
            // Reached only if the call returns. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "no exception for " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    // The same -2 is the answer for the known field VereinName, so callers cannot recognise an
    // unknown name by it.
    EXPECT_EQ(meta.getMaxUsb("Fehlt"), -2);
    EXPECT_EQ(meta.getMaxZeile("Fehlt"), 0);
    EXPECT_TRUE(meta.getAlleNamen("/X").empty());
    EXPECT_TRUE(meta.getReferenzierteFeldIdentifier("R999").empty());
    // The addresses are compared: unknown rules share one empty object, which is returned by
    // reference.
    EXPECT_EQ(&meta.getReferenzierteFeldIdentifier("R999"),
              &meta.getReferenzierteFeldIdentifier("R998"));
}

TEST_F(MetaDataValidierungTest, AnswersSubAreasRowsAndMembers) {
    EXPECT_EQ(meta.getMaxUsb("Betrag"), 3);
    EXPECT_EQ(meta.getMaxUsb("/Spenden/Spender"), 3);
    EXPECT_EQ(meta.getMaxUsb("VereinName"), -2);
    EXPECT_EQ(meta.getMaxZeile("Anschrift"), 3);
    // Direct members only: fields appear by short name, the inner container by its path, and its
    // field Betrag is not listed.
    EXPECT_EQ(meta.getAlleNamen("/Spenden/Spender"),
              (Namen{"/Spenden/Spender/Zuwendung", "Anschrift", "SpenderName"}));
    EXPECT_EQ(meta.getReferenzierteFeldIdentifier("R100").size(), 2u);
    // The bare rule name and the one with its path lead to the same stored object, not merely to
    // equal ones.
    EXPECT_EQ(&meta.getReferenzierteFeldIdentifier("R100"),
              &meta.getReferenzierteFeldIdentifier("/Spenden/Spender/R100"));
}

TEST_F(MetaDataValidierungTest, KeepsTheCharacterSet) {
    // The fixture's reference is const, so the setter needs this second way to the object.
    IMetaDataValidierung& veraenderbar = *muster.root().getValidierung();
    EXPECT_EQ(veraenderbar.getZeichensatz().count(0xE4), 1u);  // set by the procedure
    // Setting replaces the whole set: afterwards 'A' is the only character, and 0xE4 is gone.
    veraenderbar.setZeichensatz({'A'});
    EXPECT_EQ(veraenderbar.getZeichensatz(), IMetaDataValidierung::Zeichensatz{'A'});
}

}  // namespace
}  // namespace talvekrules_42_0::test
