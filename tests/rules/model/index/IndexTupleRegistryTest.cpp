/*
 * Checks the prefixes IndexTupleRegistry knows after tuples are registered. An identifier enters
 * as one tuple, its sub-area number first and its indices after it, and registration also enters
 * the shorter prefixes. contains and containsExact test such a prefix, while naechsterWert
 * searches for the value that may follow one. The level argument makes the position after it a
 * wildcard; with -1 the searches here ignore no position.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/index/IndexTupleRegistry.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<int>;

TEST(IndexTupleRegistryTest, RecordsEveryPrefix) {
    IndexTupleRegistry registry;
    // The sub-area number 1 leads, so this identifier is the tuple {1, 2, 3}.
    registry.registerIndexTuple(RtInternalIdentifier("F", V{2, 3}, 1));
    EXPECT_TRUE(registry.containsExact({1}));
    EXPECT_TRUE(registry.containsExact({1, 2}));
    EXPECT_TRUE(registry.containsExact({1, 2, 3}));
    // A prefix has to run from the start without a gap; {1, 3} leaves out the 2.
    EXPECT_FALSE(registry.containsExact({1, 3}));
    EXPECT_FALSE(registry.containsExact({1, 2, 3, 4}));
    EXPECT_FALSE(registry.containsExact({}));
    EXPECT_TRUE(registry.contains({1, 2}, -1));
    // A tuple that shares only its start with a known one gets its own longer prefixes.
    registry.registerIndexTuple(RtInternalIdentifier("G", V{5, 3}, 1));
    // Sub-area 2 starts a branch of its own, so {2, 5} is known independently of {1, 5}.
    registry.registerIndexTuple(RtInternalIdentifier("G", V{5, 3, 8}, 2));
    EXPECT_TRUE(registry.containsExact({1, 5}));
    EXPECT_TRUE(registry.containsExact({1, 5, 3}));
    EXPECT_TRUE(registry.containsExact({2, 5, 3, 8}));
    EXPECT_TRUE(registry.containsExact({2, 5}));
    EXPECT_EQ(indexTuplePrefix(RtInternalIdentifier("F", V{2, 3}, 1), 2), (V{1, 2}));
    // A length beyond the tuple is cut to its three values.
    EXPECT_EQ(indexTuplePrefix(RtInternalIdentifier("F", V{2, 3}, 1), 9), (V{1, 2, 3}));
}

TEST(IndexTupleRegistryTest, ComparesTheLevelAfterTheGivenOneAsWildcard) {
    IndexTupleRegistry registry;
    registry.registerIndexTuple(RtInternalIdentifier("F", V{2, 3}, 1));
    registry.registerIndexTuple(RtInternalIdentifier("F", V{4, 5}, 1));
    // Level 0 frees position 1, so {1, 5, 3} is met by {1, 2, 3}.
    EXPECT_TRUE(registry.contains({1, 5, 3}, 0));
    EXPECT_TRUE(registry.contains({1, 9, 5}, 0));
    EXPECT_FALSE(registry.contains({1, 9, 4}, 0));
    // Position 0 is still compared, and no tuple starts with 2.
    EXPECT_FALSE(registry.contains({2, 9, 3}, 0));
    // A tuple that ends at the wildcard position is compared exactly.
    EXPECT_TRUE(registry.contains({1, 2}, 0));
    EXPECT_FALSE(registry.contains({1, 3}, 0));
    // The value -4 inside the tuple stands for any value even in the exact test.
    EXPECT_TRUE(registry.containsExact({1, -4, 3}));
}

TEST(IndexTupleRegistryTest, FindsTheNextValueThatFollowsAPrefix) {
    IndexTupleRegistry registry;
    for (const V& indizes : {V{2, 3}, V{2, 9}, V{7, 1}, V{9999, 4}}) {
        registry.registerIndexTuple(RtInternalIdentifier("F", V(indizes), 1));
    }
    // The bound von is inclusive, and erwartet is the smallest registered value from there on that
    // follows prefix.
    struct Fall {
        V prefix;
        int von, level;
        std::optional<int> erwartet;
    };
    // After {1} come 2, 7 and 9999: from 2 the answer is 2 itself, from 3 it is 7, from 10000
    // there is none. A full tuple such as {1, 2, 3} has no follower.
    for (const Fall& f : {Fall{{1}, 1, -1, 2}, Fall{{1}, 2, -1, 2}, Fall{{1}, 3, -1, 7},
                          Fall{{1}, 8, -1, 9999}, Fall{{1}, 10000, -1, std::nullopt},
                          Fall{{1, 2}, 4, -1, 9}, Fall{{1, 2}, 10, -1, std::nullopt},
                          Fall{{2}, 1, -1, std::nullopt}, Fall{{1, 5}, 1, -1, std::nullopt},
                          Fall{{1, 2, 3}, 1, -1, std::nullopt}, Fall{{}, 0, -1, 1},
                          // The wildcard at position 1 joins the values of every first index.
                          Fall{{1, 5}, 2, 0, 3}, Fall{{1, 5}, 5, 0, 9}}) {
        SCOPED_TRACE(::testing::PrintToString(f.prefix) + " " + std::to_string(f.von));
        EXPECT_EQ(registry.naechsterWert(f.prefix, f.von, f.level), f.erwartet);
    }
    // Tuples registered after a search are found by the next one.
    registry.registerIndexTuple(RtInternalIdentifier("F", V{5}, 1));
    // Before {1, 5} was added, the search from 3 gave 7.
    EXPECT_EQ(registry.naechsterWert({1}, 3, -1), 5);
}

TEST(IndexTupleRegistryTest, EmptyRegistryContainsNothing) {
    const IndexTupleRegistry registry;
    EXPECT_FALSE(registry.containsExact({1}));
    EXPECT_FALSE(registry.contains({1, 2, 3}, 0));
    EXPECT_FALSE(registry.contains({1}, 5));
    EXPECT_EQ(registry.naechsterWert({1}, 1, -1), std::nullopt);
}

}  // namespace
}  // namespace talvekrules_42_0
