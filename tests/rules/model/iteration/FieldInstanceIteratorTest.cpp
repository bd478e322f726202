/*
 * Checks the walks over field instances described by a template or an identifier.
 * FieldInstanceIterator turns its levels, the sub-area first and the indices after it, into an
 * interval and hands out cursors; MultiFieldInstanceIterator walks several fields for each
 * combination of an outer template. Open levels take their values from an IterationState at
 * construction. A FieldInstanceIndex can afterwards lower the upper bounds, skip instances that do
 * not occur or tell whether some are missing, so values are registered before it is asked.
 */
#include <memory>

#include <gtest/gtest.h>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"
#include "rules/model/identifiers/templates/TemplateParser.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/iteration/FieldInstanceIterator.h"
#include "rules/model/iteration/MultiFieldInstanceIterator.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeMetaDaten;
using V = std::vector<int>;

RtInternalIdentifier id(const std::string& name, V indizes, int usb) {
    return RtInternalIdentifier(std::string(name), std::move(indizes), usb);
}

// The relative flag makes a template limit its last level as well; the same kind of template
// without it answers false to limitsLastLevel.
IdentifierTemplate relativ(const std::string& text) {
    return IdentifierTemplateBuilder()
        .fromTemplate(parseIdentifierTemplate(text))
        .setRelativ(true)
        .build();
}

// The position lives in the cursor, so the iterator stays const and can be walked again from its
// start.
std::vector<RtInternalIdentifier> alle(const FieldInstanceIterator& it) {
    std::vector<RtInternalIdentifier> ids;
    for (FieldInstanceCursor c = it.begin(); c.hasNext();) {
        ids.push_back(c.next());
    }
    return ids;
}

// The position lives in the iterator itself: the walk goes on from where it stands and uses it up.
// The end shows as an identifier with an empty name.
std::vector<RtInternalIdentifier> alle(MultiFieldInstanceIterator& it) {
    std::vector<RtInternalIdentifier> ids;
    for (RtInternalIdentifier n = it.next(); !n.getName().empty(); n = it.next()) {
        ids.push_back(n);
    }
    return ids;
}

/// Field F in group G, up to 9 sub-areas, 9 groups and 9 rows; H beside it.
class MitIndex : public ::testing::Test {
protected:
    // The members are built before this body runs, so index has already been given the address of
    // meta when the fields are added.
    MitIndex() {
        meta.feld({.uniqueName = "F", .pfad = "/G/F", .maxIndices = {9, 9}, .maxUsb = 9});
        meta.feld({.uniqueName = "H", .pfad = "/G/H", .maxIndices = {9, 9}, .maxUsb = 9});
        meta.container({.pfad = "/G", .maxIndices = {9}, .maxUsb = 9});
    }
    // Values and texts are the same throughout; the identifiers are what these tests depend on.
    void werte(const std::vector<RtInternalIdentifier>& ids) {
        for (const RtInternalIdentifier& i : ids) {
            index.registerValue(i, "a", "i");
        }
    }

    FakeMetaDaten meta;
    ValidierungsModus modus;
    // Declared last because it takes the addresses of meta and modus, which must exist first and
    // outlive it.
    FieldInstanceIndex index{&meta, &modus, nullptr};
};

TEST(FieldInstanceIteratorTest, WalksTheTemplateRange) {
    // Sub-area 2, first index 1 to 2 and second index 1 to 3 make three levels and 1 * 2 * 3 = 6
    // instances.
    const FieldInstanceIterator it(parseIdentifierTemplate("F@2@1-2@1-3->Sp"), IterationState());
    EXPECT_EQ(it.getName(), "F");
    EXPECT_EQ(it.getLevelCount(), 3u);
    EXPECT_EQ(it.getCombinationCount(), 6);
    EXPECT_FALSE(it.limitsLastLevel());
    EXPECT_FALSE(it.isUsbRange());
    EXPECT_TRUE(it.isRangeLevel(1));
    // The levels are numbered 0 to 2, so 3 lies past the last one and is simply no range.
    EXPECT_FALSE(it.isRangeLevel(3));
    const auto ids = alle(it);
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.front(), id("F", {1, 1}, 2));
    EXPECT_EQ(ids[1], id("F", {1, 2}, 2));
    EXPECT_EQ(ids.back(), id("F", {2, 3}, 2));
    EXPECT_EQ(ids.back().getAttribut(), "Sp");
    // Asking for the first instance needs no cursor and moves none.
    EXPECT_EQ(it.first(), ids.front());
}

TEST(FieldInstanceIteratorTest, OpenLevelsAndSemanticTemplatesUseTheConstructionState) {
    // Each e reads the state at its own level: the sub-area becomes 4 and the first index 5. The
    // key template K@e@e is resolved from the same state.
    const IterationState state({4, 5}, "");
    const FieldInstanceIterator it(parseIdentifierTemplate("F@e@e@1-2#K@e@e"), state);
    const auto ids = alle(it);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1],
              RtInternalIdentifier("F", V{5, 2}, 4, "", SemanticIndexSpec(id("K", {5}, 4))));
    // Without a state there is no value for the open level, and construction already fails.
    EXPECT_THROW(FieldInstanceIterator(parseIdentifierTemplate("F@e@1")), std::invalid_argument);

    // Index -1 is open and becomes 5 from the state; the given sub-area 3 is not replaced by the
    // state's 4.
    const FieldInstanceIterator ausId(id("F", {-1, 2}, 3), state);
    EXPECT_TRUE(ausId.limitsLastLevel());
    EXPECT_EQ(alle(ausId), (std::vector<RtInternalIdentifier>{id("F", {5, 2}, 3)}));

    // An identifier hands on its column and its semantic index, a key instance named by it.
    const RtInternalIdentifier schluessel("K", V{1}, 4, "", SemanticIndexSpec(std::string("x")));
    const FieldInstanceIterator mitSemantik(
        RtInternalIdentifier("/G/F", V{-1, 2}, 3, "Sp", SemanticIndexSpec(schluessel)), state);
    EXPECT_FALSE(mitSemantik.limitsLastLevel());
    EXPECT_EQ(alle(mitSemantik),
              (std::vector<RtInternalIdentifier>{RtInternalIdentifier(
                  "/G/F", V{5, 2}, 3, "Sp", SemanticIndexSpec(id("K", {1}, 4)))}));
}

TEST(FieldInstanceIteratorTest, CopiesNarrowIndependently) {
    FieldInstanceIterator original(parseIdentifierTemplate("F@1@1-3"), IterationState());
    FieldInstanceIterator kopie = original;
    // Fixes level 1, the first index, to 2. The original must still walk its three instances.
    kopie.pinLevel(1, 2);
    EXPECT_EQ(alle(kopie), (std::vector<RtInternalIdentifier>{id("F", {2}, 1)}));
    EXPECT_EQ(alle(original).size(), 3u);
    // Assignment takes over the narrowed range, here one combination instead of three.
    original = kopie;
    EXPECT_EQ(original.getCombinationCount(), 1);
}

TEST_F(MitIndex, LimitLevelsNarrowsToTheRegisteredMaxima) {
    werte({id("F", {1, 1}, 1), id("F", {2, 3}, 1), id("F", {1, 1}, 3)});
    FieldInstanceIterator it(relativ("F@1-9@1-9@1-9"), IterationState());
    EXPECT_TRUE(it.limitsLastLevel());
    // The maxima are taken per level: sub-area 3, first index 2 and second index 3, although no
    // instance has all three at once.
    EXPECT_TRUE(it.limitLevels(index, LevelMask(), 0));
    EXPECT_EQ(it.getInterval().getUpper(), (V{3, 2, 3}));
    // A repeated call finds nothing left to lower and returns false.
    EXPECT_FALSE(it.limitLevels(index, LevelMask(), 0));

    FieldInstanceIterator nurUsb(relativ("F@1-9@1-9@1-9"), IterationState());
    // The mask releases the sub-area level alone, so both index levels keep their 9.
    EXPECT_TRUE(nurUsb.limitLevels(index, LevelMask{true, false, false}, 0));
    EXPECT_EQ(nurUsb.getInterval().getUpper(), (V{3, 9, 9}));
    EXPECT_FALSE(nurUsb.limitUsbLevel(index));
}

TEST_F(MitIndex, RegistrySkipsInstancesThatCannotExist) {
    werte({id("F", {1, 1}, 1), id("F", {2, 3}, 1), id("F", {1, 1}, 3)});
    FieldInstanceIterator it(parseIdentifierTemplate("F@1-9@1-9@1-9"), IterationState());
    // The 9 * 9 * 9 = 729 combinations are enough for the registry to be used. F {2, 1} in
    // sub-area 1 appears without being registered, because the row was reset to 1 when the first
    // index moved on to 2.
    it.useIndexTupleRegistry(index);
    // The first combination and every level reset to its start are not tested.
    EXPECT_EQ(alle(it),
              (std::vector<RtInternalIdentifier>{id("F", {1, 1}, 1), id("F", {2, 1}, 1),
                                                 id("F", {2, 3}, 1), id("F", {1, 1}, 3)}));
    FieldInstanceIterator klein(parseIdentifierTemplate("F@1@1-2@1-2"), IterationState());
    // Four combinations are too few for the registry to be used, so the unregistered ones come out
    // as well.
    klein.useIndexTupleRegistry(index);
    EXPECT_EQ(alle(klein).size(), 4u);
}

TEST_F(MitIndex, MissingInstancesWithoutExpectedInstances) {
    // Row 2 of the range 1 to 2 has no value.
    werte({id("F", {1, 1}, 1)});
    const FieldInstanceIterator it(parseIdentifierTemplate("F@1@1@1-2"), IterationState());
    EXPECT_TRUE(it.hasMissingInstances(index, false));
}

TEST_F(MitIndex, MissingInstancesOfAGroup) {
    // The expected instance of /G is number 2: inside the range 1 to 3 used first, outside the
    // fixed 3 used after it.
    index.registerGroupPaths(id("F", {2, 1}, 1), false);
    // A range level on which an expected instance is not 0.
    EXPECT_TRUE(FieldInstanceIterator(parseIdentifierTemplate("/G@1@1-3"), IterationState())
                    .hasMissingInstances(index, false));
    // Expected instances outside the range do not count; the first instance then decides:
    // it is not among the failed ones, so nothing is missing.
    const FieldInstanceIterator fest(parseIdentifierTemplate("/G@1@3"), IterationState());
    EXPECT_FALSE(fest.hasMissingInstances(index, false));
    // The same iterator now answers differently because it asks the index at the time of the call;
    // instance 3 is now among the failed ones.
    index.registerInstance(id("/G", {3}, 1));
    EXPECT_TRUE(fest.hasMissingInstances(index, false));
}

TEST_F(MitIndex, MultiIteratorWalksFieldsPerOuterCombination) {
    // The outer template supplies the index of G, so the range 1-9 of F and H at that level
    // shrinks to the current outer value.
    MultiFieldInstanceIterator it(
        parseIdentifierTemplate("/G@1@1-2"),
        {parseIdentifierTemplate("F@1@1-9@1-2"), parseIdentifierTemplate("H@1@1-9@1")},
        IterationState());
    // Counts the outer combinations, not the six instances handed out.
    EXPECT_EQ(it.getCombinationCount(), 2);
    EXPECT_EQ(alle(it), (std::vector<RtInternalIdentifier>{
                            id("F", {1, 1}, 1), id("F", {1, 2}, 1), id("H", {1, 1}, 1),
                            id("F", {2, 1}, 1), id("F", {2, 2}, 1), id("H", {2, 1}, 1)}));
    // Past the end, next keeps returning an identifier without name and indices instead of
    // throwing.
    const RtInternalIdentifier ende = it.next();
    EXPECT_TRUE(ende.getName().empty());
    EXPECT_EQ(ende.getUsb(), -2);
    EXPECT_TRUE(it.next().getIndizes().empty());
    // An outer range from 2 to 1 has no combination to start with, so construction throws.
    EXPECT_THROW(
        MultiFieldInstanceIterator(parseIdentifierTemplate("/G@1@2-1"), {}, IterationState()),
        std::runtime_error);
}

TEST_F(MitIndex, MultiIteratorCopiesKeepTheirPosition) {
    std::unique_ptr<MultiFieldInstanceIterator> original =
        std::make_unique<MultiFieldInstanceIterator>(
            parseIdentifierTemplate("/G@1@1-2"),
            std::vector<IdentifierTemplate>{parseIdentifierTemplate("F@1@1-9@1-2")},
            IterationState());
    // Consumes F {1, 1}, so three of the four instances remain for the copies.
    original->next();
    MultiFieldInstanceIterator kopie(*original);
    MultiFieldInstanceIterator zugewiesen = kopie;
    zugewiesen = *original;
    // The copies must not refer to anything inside the original, which is gone from here on.
    original.reset();
    const std::vector<RtInternalIdentifier> rest{id("F", {1, 2}, 1), id("F", {2, 1}, 1),
                                                 id("F", {2, 2}, 1)};
    EXPECT_EQ(alle(kopie), rest);
    EXPECT_EQ(alle(zugewiesen), rest);
}

TEST_F(MitIndex, MultiIteratorAdvanceAndLimit) {
    werte({id("F", {1, 1}, 1), id("F", {1, 2}, 1)});
    MultiFieldInstanceIterator it(parseIdentifierTemplate("/G@1@1-5"), {relativ("F@1@1-9@1-9")},
                                  IterationState());
    EXPECT_EQ(it.next(), id("F", {1, 1}, 1));
    // Leaves the remaining rows of group 1 and continues with the first row of group 2.
    EXPECT_TRUE(it.advanceOuter());
    EXPECT_EQ(it.next(), id("F", {2, 1}, 1));
    // The index knows group 1 and rows 1 to 2. Limiting lowers the outer range from 5 to 1 and
    // starts the walk over, although it already stood in group 2.
    it.limitLevels(index, LevelMask());
    EXPECT_EQ(it.getCombinationCount(), 1);
    EXPECT_EQ(alle(it),
              (std::vector<RtInternalIdentifier>{id("F", {1, 1}, 1), id("F", {1, 2}, 1)}));
    // One outer combination is left, so there is none to move on to.
    EXPECT_FALSE(it.advanceOuter());
    EXPECT_TRUE(it.hasMissingInstances(index, false));
}

}  // namespace
}  // namespace talvekrules_42_0
