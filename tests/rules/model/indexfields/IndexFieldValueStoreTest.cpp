/*
 * Checks how IndexFieldValueStore finds group instances by the values of their index fields.
 * registerValue normalises a key and enters the instance under the group path and the indices
 * above it; getIndexForKey normalises the searched key in the same way and returns the instance's
 * index, or -5. The store also marks delivered instances and names index fields that need a
 * default key. It reads fields, containers and formats from the metadata of the fixture.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/indexfields/IndexFieldValueStore.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeFormat;
using testing::FakeMetaDaten;

// Answers the mandatory flag by path, as the metadata does.
class Metadaten : public FakeMetaDaten {
public:
    // The set starts empty, so no path is mandatory until a test adds one.
    bool isExplicitlyMandatory(const std::string& pfad) const override {
        return pflichtPfade.count(pfad) > 0;
    }
    std::set<std::string> pflichtPfade;
};

// The sub-area number is fixed at -2, as in the fields and containers of the fixture.
RtInternalIdentifier id(const std::string& name, std::vector<int> indizes) {
    return RtInternalIdentifier(std::string(name), std::move(indizes), -2);
}

class IndexFieldValueStoreTest : public ::testing::Test {
protected:
    // /A/B lies inside /A, so its instances have an index of /A above them. Key, Sub and Name are
    // the index fields of the three containers; Wert is an ordinary field of /A.
    IndexFieldValueStoreTest()
        : zahl(FormatArtZahl, "1"), text(FormatArtString), ohneStandard(FormatArtZahl) {
        meta.feld({"Key", "/A/Key", {3, 3}, -2, true, false, &zahl})
            .feld({"Name", "/Z/Name", {3, 3}, -2, true, false, &text})
            .feld({"Wert", "/A/Wert", {3, 3}})
            .feld({"Sub", "/A/B/Sub", {3, 4, 2}, -2, true, false, &ohneStandard})
            .container({"/A", {3}, -2, {"Key"}})
            .container({"/A/B", {3, 4}, -2, {"Sub"}})
            .container({"/Z", {2}, -2, {"Name"}});
    }

    // The formats are declared before meta, which is given their addresses, so they are destroyed
    // after it.
    FakeFormat zahl;
    FakeFormat text;
    FakeFormat ohneStandard;
    Metadaten meta;
};

TEST_F(IndexFieldValueStoreTest, NormalisesNumberKeys) {
    const IndexFieldValueStore store(&meta);
    struct Fall {
        std::string wert;
        std::string normal;
    };
    // Leading zeros and trailing zeros behind the comma go, as does a comma left without digits:
    // "-007,50" becomes "-7,5". Zero loses its sign and stays "0", but the 0 in "0,5" goes too,
    // leaving ",5".
    for (const auto& [wert, normal] : std::vector<Fall>{{"-007,50", "-7,5"},
                                                        {"0012", "12"},
                                                        {"12,00", "12"},
                                                        {"000", "0"},
                                                        {"0,00", "0"},
                                                        {"-0,0", "0"},
                                                        {"-0", "0"},
                                                        {"0,5", ",5"},
                                                        {"", ""}}) {
        EXPECT_EQ(store.normalizeKey("Key", wert), normal) << wert;
    }
    // Text fields and names the metadata lack keep their zeros.
    EXPECT_EQ(store.normalizeKey("Name", "007"), "007");
    EXPECT_EQ(store.normalizeKey("Fehlt", "007"), "007");
}

TEST_F(IndexFieldValueStoreTest, FindsGroupInstancesByKey) {
    IndexFieldValueStore store(&meta);
    store.registerValue(id("Key", {2, 1}), "007");
    // Key {2, 1} belongs to instance 2 of /A, which has no indices above it; "7" and "007"
    // normalise to the same key.
    EXPECT_EQ(store.getIndexForKey("/A", {}, "7"), 2);
    EXPECT_EQ(store.getIndexForKey("/A", {}, "007"), 2);
    // An unknown key, an index too many above the group and an unknown path all give -5.
    EXPECT_EQ(store.getIndexForKey("/A", {}, "8"), -5);
    EXPECT_EQ(store.getIndexForKey("/A", {1}, "7"), -5);
    EXPECT_EQ(store.getIndexForKey("/X", {}, "7"), -5);
    store.registerValue(id("Key", {3, 1}), "7");
    EXPECT_EQ(store.getIndexForKey("/A", {}, "7"), 3);  // the later registration wins
    ASSERT_NE(store.findKeyValues("/A", {}), nullptr);
    // "007" and "7" share one entry, so the second registration replaced index 2 with 3.
    EXPECT_EQ(store.findKeyValues("/A", {})->size(), 1u);

    store.registerValue(id("Name", {2, 1}), "007");
    EXPECT_EQ(store.getIndexForKey("/Z", {}, "7"), -5);  // string keys are compared as given
    EXPECT_EQ(store.getIndexForKey("/Z", {}, "007"), 2);
    // Key has two levels, so a single index names no complete instance.
    store.registerValue(id("Key", {5}), "9");  // too few indices: not registered
    EXPECT_EQ(store.getIndexForKey("/A", {}, "9"), -5);
}

TEST_F(IndexFieldValueStoreTest, CollectsIndexFieldPathsOfAncestors) {
    IndexFieldValueStore store(&meta);
    // The path /A/B also brings in the index field of /A above it.
    EXPECT_EQ(store.getIndexFieldPaths("/A/B"), (std::set<std::string>{"/A/Key", "/A/B/Sub"}));
    EXPECT_EQ(store.getIndexFieldPaths("/A"), std::set<std::string>{"/A/Key"});
    EXPECT_TRUE(store.getIndexFieldPaths("").empty());
}

TEST_F(IndexFieldValueStoreTest, MarksDeliveredInstances) {
    IndexFieldValueStore store(&meta);
    EXPECT_FALSE(store.hasSingleInstance(id("Sub", {1, 2, 1})));
    store.markIndexField(id("Sub", {1, 2, 1}));
    store.markIndexField(id("Sub", {1, 3, 1}));
    // The first index decides here: {1, 9, 9} was not marked itself, yet it is found through the
    // marks under 1.
    EXPECT_TRUE(store.hasSingleInstance(id("Sub", {1, 9, 9})));
    EXPECT_FALSE(store.hasSingleInstance(id("Sub", {2, 2, 1})));
    // Marks belong to the field's group, so those of Sub do not answer for Key.
    EXPECT_FALSE(store.hasSingleInstance(id("Key", {1, 2, 1})));
}

TEST_F(IndexFieldValueStoreTest, NamesIndexFieldsThatNeedTheirDefaultKey) {
    IndexFieldValueStore store(&meta);
    store.registerValue(id("Wert", {1, 1}), "x");  // the only instance of group /A
    // Instance 1 of /A holds a value but no key, so its Key is named at that instance.
    EXPECT_EQ(store.getIndexFieldIdentifiers(), std::set<RtInternalIdentifier>{id("Key", {1, 1})});

    store.registerValue(id("Key", {1, 1}), "5");  // once the key is there, no default
    EXPECT_TRUE(store.getIndexFieldIdentifiers().empty());

    // With two instances the default key would not be unique to one, and none is named.
    IndexFieldValueStore zweiInstanzen(&meta);
    zweiInstanzen.registerValue(id("Wert", {1, 1}), "x");
    zweiInstanzen.registerValue(id("Wert", {2, 1}), "y");
    EXPECT_TRUE(zweiInstanzen.getIndexFieldIdentifiers().empty());

    // A mandatory index field gets no default key. This changes the metadata the earlier stores
    // also point to, so it comes last.
    meta.pflichtPfade.insert("/A/Key");
    IndexFieldValueStore pflicht(&meta);
    pflicht.registerValue(id("Wert", {1, 1}), "x");
    EXPECT_TRUE(pflicht.getIndexFieldIdentifiers().empty());
}

}  // namespace
}  // namespace talvekrules_42_0
