#include <gtest/gtest.h>

#include "rules/model/index/IndexTupleRegistry.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<int>;

TEST(IndexTupleRegistryTest, RecordsEveryPrefix) {
    IndexTupleRegistry registry;
    registry.registerIndexTuple(RtInternalIdentifier("F", V{2, 3}, 1));
    EXPECT_TRUE(registry.containsExact({1}));
    EXPECT_TRUE(registry.containsExact({1, 2}));
    EXPECT_TRUE(registry.containsExact({1, 2, 3}));
    EXPECT_FALSE(registry.containsExact({1, 3}));
    EXPECT_FALSE(registry.containsExact({1, 2, 3, 4}));
    EXPECT_FALSE(registry.containsExact({}));
    EXPECT_TRUE(registry.contains({1, 2}, -1));
    // A tuple that shares only its start with a known one gets its own longer prefixes.
    registry.registerIndexTuple(RtInternalIdentifier("G", V{5, 3}, 1));
    registry.registerIndexTuple(RtInternalIdentifier("G", V{5, 3, 8}, 2));
    EXPECT_TRUE(registry.containsExact({1, 5}));
    EXPECT_TRUE(registry.containsExact({1, 5, 3}));
    EXPECT_TRUE(registry.containsExact({2, 5, 3, 8}));
    EXPECT_TRUE(registry.containsExact({2, 5}));
    EXPECT_EQ(indexTuplePrefix(RtInternalIdentifier("F", V{2, 3}, 1), 2), (V{1, 2}));
    EXPECT_EQ(indexTuplePrefix(RtInternalIdentifier("F", V{2, 3}, 1), 9), (V{1, 2, 3}));
}

TEST(IndexTupleRegistryTest, ComparesTheLevelAfterTheGivenOneAsWildcard) {
    IndexTupleRegistry registry;
    registry.registerIndexTuple(RtInternalIdentifier("F", V{2, 3}, 1));
    registry.registerIndexTuple(RtInternalIdentifier("F", V{4, 5}, 1));
    EXPECT_TRUE(registry.contains({1, 5, 3}, 0));
    EXPECT_TRUE(registry.contains({1, 9, 5}, 0));
    EXPECT_FALSE(registry.contains({1, 9, 4}, 0));
    EXPECT_FALSE(registry.contains({2, 9, 3}, 0));
    // A tuple that ends at the wildcard position is compared exactly.
    EXPECT_TRUE(registry.contains({1, 2}, 0));
    EXPECT_FALSE(registry.contains({1, 3}, 0));
    EXPECT_TRUE(registry.containsExact({1, -4, 3}));
}

TEST(IndexTupleRegistryTest, EmptyRegistryContainsNothing) {
    const IndexTupleRegistry registry;
    EXPECT_FALSE(registry.containsExact({1}));
    EXPECT_FALSE(registry.contains({1, 2, 3}, 0));
    EXPECT_FALSE(registry.contains({1}, 5));
}

}  // namespace
}  // namespace talvekrules_42_0
