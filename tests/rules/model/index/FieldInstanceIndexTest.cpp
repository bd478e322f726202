#include <gtest/gtest.h>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/templates/Instantiierung.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/iteration/IterationInterval.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeFormat;
using testing::FakeMetaDaten;
using V = std::vector<int>;

RtInternalIdentifier id(const std::string& name, V indizes, int usb = USB_KEINE) {
    return RtInternalIdentifier(std::string(name), std::move(indizes), usb);
}

RtInternalIdentifier perSchluessel(const std::string& name, V indizes, const std::string& key,
                                   const std::string& attribut = "") {
    return RtInternalIdentifier(std::string(name), std::move(indizes), USB_KEINE,
                                std::string(attribut), SemanticIndexSpec(std::string(key)));
}

/// Group /G repeats up to 9 times and is keyed by its index field Key (a number); each instance
/// holds up to 9 rows of Wert. Group /U lies in sub-areas.
class FieldInstanceIndexTest : public ::testing::Test {
protected:
    FieldInstanceIndexTest() {
        kategorien.kategorie("A", "Text", "Erster Eintrag");
        meta.feld({.uniqueName = "Key",
                   .pfad = "/G/Key",
                   .maxIndices = {9, 1},
                   .indexFeld = true,
                   .format = &zahl});
        meta.feld(
            {.uniqueName = "Wert", .pfad = "/G/Wert", .maxIndices = {9, 9}, .format = &kategorien});
        meta.feld({.uniqueName = "Betrag",
                   .pfad = "/U/Betrag",
                   .maxIndices = {9, 9},
                   .maxUsb = 9,
                   .format = &kategorien});
        meta.container({.pfad = "/G", .maxIndices = {9}, .indexFelder = {"Key"}});
        meta.container({.pfad = "/U", .maxIndices = {9}, .maxUsb = 9});
    }

    void wert(const RtInternalIdentifier& i, const std::string& intern) {
        index.registerValue(i, "<" + intern + ">", intern);
    }

    FakeFormat zahl{FormatArtZahl, "1"};
    FakeFormat kategorien{FormatArtString};
    FakeMetaDaten meta;
    ValidierungsModus modus;
    FieldInstanceIndex index{&meta, &modus, nullptr};
};

TEST_F(FieldInstanceIndexTest, KeepsTheFirstValueOfAnInstance) {
    wert(id("Wert", {1, 1}), "erster");
    wert(id("Wert", {1, 1}), "zweiter");
    EXPECT_EQ(index.getValue(id("Wert", {1, 1})), "erster");
    EXPECT_EQ(index.getConvertedValue(id("Wert", {1, 1})), "<erster>");
    EXPECT_TRUE(index.hasValue(id("Wert", {1, 1})));
    EXPECT_FALSE(index.hasValue(id("Wert", {1, 2})));
    EXPECT_EQ(index.getValue(id("Wert", {1, 2})), "");
}

TEST_F(FieldInstanceIndexTest, AttributReadsTheEnumerationColumn) {
    wert(id("Wert", {1, 1}), "A");
    const RtInternalIdentifier spalte("Wert", V{1, 1}, USB_KEINE, "Text", SemanticIndexSpec());
    EXPECT_EQ(index.getValue(spalte), "Erster Eintrag");
    const RtInternalIdentifier fehlt("Wert", V{1, 1}, USB_KEINE, "Farbe", SemanticIndexSpec());
    EXPECT_EQ(index.getValue(fehlt), "");
}

TEST_F(FieldInstanceIndexTest, MaximaAndGroupInstances) {
    wert(id("Betrag", {1, 4}, 1), "1");
    wert(id("Betrag", {2, 1}, 3), "2");
    wert(id("Betrag", {2, 2}, 3), "3");
    wert(id("Betrag", {5, 1}, 3), "4");
    EXPECT_EQ(index.getMaxIndex(0), 3);
    EXPECT_EQ(index.getMaxUsb(), 3);
    EXPECT_EQ(index.getMaxRegisteredUsb(), 3);
    EXPECT_EQ(index.getMaxIndex(1), 5);
    EXPECT_EQ(index.getMaxIndexAtLevel(0), 5);
    EXPECT_EQ(index.getMaxIndexAtLevel(1), 1);  // the rows are the field's own level
    EXPECT_EQ(index.getMaxIndexAtLevel(7), 1);
    EXPECT_EQ(index.getMaxLastIndex(), 4);
    EXPECT_EQ(index.getInstanceCount("U", 3), 2);
    EXPECT_EQ(index.getInstanceCount("U", 2), 0);
    EXPECT_EQ(index.getInstanceCount("X", 1), 0);
    EXPECT_TRUE(index.hasPathInstances("U"));
    EXPECT_FALSE(index.hasPathInstances("G"));
    EXPECT_EQ(index.findPathInstances("G"), nullptr);
    EXPECT_EQ(index.getMaxUsbOfPaths({"G", "U"}), 3);
    EXPECT_EQ(index.getMaxUsbOfPaths({"G"}), 0);
    const FieldInstanceIndex::InstanceEntry* eintrag = index.findFieldEntry("Betrag");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->letzterIndexNachEltern.at(V{3, 2}), 2);
    EXPECT_EQ(index.findFieldEntry("Wert"), nullptr);
    EXPECT_TRUE(index.getIndexTupleRegistry()->containsExact({3, 5, 1}));
}

TEST_F(FieldInstanceIndexTest, WithoutSubAreasTheMaximumUsbIsZero) {
    wert(id("Wert", {4, 1}, 7), "x");
    EXPECT_EQ(index.getMaxUsb(), 0);
    EXPECT_EQ(index.getMaxIndex(0), 7);
}

TEST_F(FieldInstanceIndexTest, SemanticKeysSelectTheInstanceByItsKeyField) {
    wert(id("Key", {1, 1}), "007");
    wert(id("Key", {2, 1}), "12");
    wert(id("Wert", {2, 3}), "gesucht");
    EXPECT_EQ(index.getIndexForSemanticKey("G", "7"), 1);
    EXPECT_EQ(index.getIndexForSemanticKey("G", "12"), 2);
    EXPECT_EQ(index.getIndexForSemanticKey("G", "13"), INDEX_NULL);

    EXPECT_EQ(index.normalize(perSchluessel("Wert", {-4, 3}, "12")), id("Wert", {2, 3}));
    EXPECT_EQ(index.getValue(perSchluessel("Wert", {-4, 3}, "12")), "gesucht");
    EXPECT_EQ(index.getConvertedValue(perSchluessel("Wert", {-4, 3}, "12")), "<gesucht>");
    EXPECT_EQ(index.normalize(perSchluessel("Wert", {-4, 3}, "13")), id("Wert", {-5, 3}));
    EXPECT_EQ(index.getValue(perSchluessel("Wert", {-4, 3}, "13")), "");

    // A kind-1 semantic index reads its key from the data.
    wert(id("Wert", {1, 9}), "12");
    const RtInternalIdentifier ueberWert("Wert", V{-4, 3}, USB_KEINE, "",
                                         SemanticIndexSpec(id("Wert", {1, 9})));
    EXPECT_EQ(index.getSemanticKey(ueberWert.getSemanticIndex()), "12");
    EXPECT_EQ(index.getValue(ueberWert), "gesucht");
    // Without a semantic level the numbers stand.
    EXPECT_EQ(index.normalize(perSchluessel("Wert", {2, 3}, "7")), id("Wert", {2, 3}));
}

TEST_F(FieldInstanceIndexTest, SemanticValuesFeedTheOdometer) {
    wert(id("Key", {1, 1}), "007");
    wert(id("Key", {2, 1}), "12");
    wert(id("Wert", {1, 1}), "sieben");
    wert(id("Wert", {2, 1}), "zwoelf");
    EXPECT_EQ(index.getSemanticValues({"/G"}, {USB_KEINE}), (std::vector<std::string>{"12", "7"}));

    const IterationInterval interval({USB_KEINE, INDEX_SEMANTISCH, 1},
                                     {USB_KEINE, INDEX_SEMANTISCH, 1}, {"/G"}, &index);
    std::vector<std::string> gelesen;
    for (IterationIntervalIterator it = interval.begin(); it.hasNext();) {
        const RtInternalIdentifier instanz = identifierForIterationState("Wert", it.next());
        EXPECT_EQ(instanz.getIndizes(), (V{INDEX_ALLE, 1}));
        gelesen.push_back(instanz.getSemanticIndex().getSchluessel() + "=" +
                          index.getValue(instanz));
    }
    EXPECT_EQ(gelesen, (std::vector<std::string>{"12=zwoelf", "7=sieben"}));
}

TEST_F(FieldInstanceIndexTest, AnEmptyKeyIsIteratedOnceLikeAnyOther) {
    wert(id("Key", {1, 1}), "");
    wert(id("Key", {2, 1}), "12");
    const IterationInterval interval({USB_KEINE, INDEX_SEMANTISCH}, {USB_KEINE, INDEX_SEMANTISCH},
                                     {"/G"}, &index);
    std::vector<std::string> schluessel;
    // Bounded, so that a walk that does not end fails instead of hanging.
    for (IterationIntervalIterator it = interval.begin(); it.hasNext() && schluessel.size() < 5;) {
        schluessel.push_back(it.next().getSemanticValue());
    }
    EXPECT_EQ(schluessel, (std::vector<std::string>{"", "12"}));
}

TEST_F(FieldInstanceIndexTest, DefaultKeysForIndexFieldsWithoutValue) {
    wert(id("Wert", {3, 2}), "ohne Schluessel");
    index.resolveSemanticKeys();
    EXPECT_EQ(index.getValue(id("Key", {3, 1})), "1");
    EXPECT_EQ(index.getConvertedValue(id("Key", {3, 1})), "[1]");
    EXPECT_EQ(index.getValue(perSchluessel("Wert", {-4, 2}, "1")), "ohne Schluessel");
}

TEST_F(FieldInstanceIndexTest, AnExplicitlyMandatoryKeyGetsNoDefault) {
    meta.feld({.uniqueName = "PKey",
               .pfad = "/P/Key",
               .maxIndices = {9, 1},
               .indexFeld = true,
               .explizitPflicht = true,
               .format = &zahl});
    meta.feld({.uniqueName = "PWert", .pfad = "/P/Wert", .maxIndices = {9, 9}});
    meta.container({.pfad = "/P", .maxIndices = {9}, .indexFelder = {"PKey"}});
    wert(id("PWert", {3, 2}), "ohne Schluessel");
    wert(id("Wert", {3, 2}), "ohne Schluessel");
    index.resolveSemanticKeys();
    EXPECT_FALSE(index.hasValue(id("PKey", {3, 1})));
    EXPECT_TRUE(index.hasValue(id("Key", {3, 1})));
}

TEST_F(FieldInstanceIndexTest, FailedValuesAreTheInstances) {
    index.registerValueIdentifier(RtExternalIdentifier("/G/Wert", V{1, 1}, USB_KEINE));
    index.registerValueIdentifier(RtExternalIdentifier("/U/Betrag", V{2, 1}, 7));
    index.registerValuePath(RtExternalIdentifier("/X/Neu", V{1}, 1));
    index.registerValuePath(RtExternalIdentifier("/X/Neu", V{2}, 1));
    wert(id("Key", {1, 1}), "7");
    index.finishDataWalk();

    EXPECT_EQ(index.getValuePaths().size(), 1u);
    EXPECT_EQ(index.getValuePaths().at("/X/Neu"), RtExternalIdentifier("/X/Neu", V{1}, 1));
    EXPECT_FALSE(index.istFehlend(id("Wert", {1, 1}), false));
    EXPECT_TRUE(index.istFehlend(id("Wert", {1, 2}), false));
    EXPECT_FALSE(index.istFehlend(id("Betrag", {2, 1}, 1), false));  // usb 7 is dense 1
    EXPECT_EQ(index.toExternalIdentifier(id("Betrag", {2, 1}, 1)),
              RtExternalIdentifier("/U/Betrag", V{2, 1}, 7));
    // A registered parent counts only with the flag.
    EXPECT_FALSE(index.istFehlend(id("/G", {1}), true));
    EXPECT_TRUE(index.istFehlend(id("/G", {1}), false));
    EXPECT_TRUE(index.contains(id("/G", {1}), true));

    // The semantic index is resolved before the status is read.
    EXPECT_FALSE(index.istFehlendMitSemantik(perSchluessel("Wert", {-4, 1}, "7"), false));
    EXPECT_TRUE(index.istFehlendMitSemantik(perSchluessel("Wert", {-4, 2}, "7"), false));
    EXPECT_TRUE(index.istFehlendMitSemantik(perSchluessel("Wert", {-4, 1}, "8"), false));
    EXPECT_EQ(index.keyFieldIdentifier(perSchluessel("Wert", {-4, 5}, "7")),
              perSchluessel("Key", {-4, 1}, "7"));
    EXPECT_THROW(index.keyFieldIdentifier(perSchluessel("Wert", {1, 5}, "7")),
                 std::invalid_argument);
}

// A key that no instance carries selects instance -5. Such a rule may read it (nothing is
// there) unless the group's one key field failed, or the filter does not expect the key field.
TEST_F(FieldInstanceIndexTest, AMissingKeyIsReadableUnlessItsKeyFieldFailed) {
    const RtInternalIdentifier unbekannt = perSchluessel("Wert", {-4, 5}, "9");
    const RtInternalIdentifier schluesselInstanz = id("Key", {INDEX_NULL, 1});
    EXPECT_FALSE(index.acceptsMissingKey(schluesselInstanz));
    EXPECT_TRUE(index.istFehlendMitSemantik(unbekannt, false));

    index.enableFilter();
    EXPECT_TRUE(index.acceptsMissingKey(schluesselInstanz));  // the filter expects no Key
    index.registerPathInstance("Key", id("Key", {0, 1}));
    EXPECT_FALSE(index.acceptsMissingKey(schluesselInstanz));

    FieldInstanceIndex gescheitert{&meta, &modus, nullptr};
    gescheitert.registerValueIdentifier(RtExternalIdentifier("/G/Key", V{1, 1}, USB_KEINE));
    gescheitert.finishDataWalk();
    EXPECT_TRUE(gescheitert.acceptsMissingKey(schluesselInstanz));
    EXPECT_FALSE(gescheitert.istFehlendMitSemantik(unbekannt, false));
}

// With key fields given, an index field without a value becomes an instance of its own instead
// of receiving its default key.
TEST_F(FieldInstanceIndexTest, WithKeyFieldsAKeylessIndexFieldBecomesAnInstance) {
    const RtInternalIdentifier schluesselFeld = id("Key", {1, 1});
    index.setKeyFieldSet({&schluesselFeld});
    wert(id("Wert", {3, 2}), "ohne Schluessel");
    index.resolveSemanticKeys();
    EXPECT_FALSE(index.hasValue(id("Key", {3, 1})));
    EXPECT_FALSE(index.istFehlend(id("Key", {3, 1}), false));
    EXPECT_FALSE(index.istFehlend(id("/G", {3}), true));
    EXPECT_TRUE(index.acceptsMissingKey(id("Key", {INDEX_NULL, 1})));
}

TEST_F(FieldInstanceIndexTest, FilterNarrowsWhatCountsAsMissing) {
    index.registerGroupPaths(id("Wert", {2, 1}), false);
    index.enableFilter();
    EXPECT_TRUE(index.isFilterActive());
    EXPECT_TRUE(index.istFehlend(id("/G", {2}), false));
    EXPECT_FALSE(index.istFehlend(id("/G", {3}), false));
    EXPECT_FALSE(index.istFehlend(id("Wert", {2, 1}), false));
    ASSERT_NE(index.findExpectedInstances("/G"), nullptr);
    EXPECT_EQ(index.findExpectedInstances("/G")->size(), 1u);
}

TEST_F(FieldInstanceIndexTest, AccessorsAndSetters) {
    EXPECT_EQ(index.getDaten(), nullptr);
    EXPECT_FALSE(index.isEarlyExit());
    index.setEarlyExit(true);
    EXPECT_TRUE(index.isEarlyExit());
    const std::string wert = "w";
    index.setNamedValues({{"n", &wert}});
    EXPECT_EQ(index.getNamedValue("n"), &wert);
    EXPECT_EQ(index.getNamedValue("m"), nullptr);
    index.markField("Wert");
    ASSERT_NE(index.findFieldEntry("Wert"), nullptr);
    EXPECT_TRUE(index.findFieldEntry("Wert")->markiert);
    EXPECT_TRUE(index.getKeyFieldSet().empty());
    EXPECT_THROW(FieldInstanceIndex(nullptr, &modus, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
