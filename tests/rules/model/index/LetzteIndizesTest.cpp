/*
 * Checks that LetzteIndizes keeps the largest index given for a tuple, whether the tuples arrive
 * in ascending order, repeat or jump back. merke enters or raises a maximum, and at reads it back
 * or throws for a tuple never entered.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/index/LetzteIndizes.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<int>;

TEST(LetzteIndizesTest, KeepsTheLargestIndexPerTupleInAnyOrder) {
    LetzteIndizes letzte;
    letzte.merke(V{1, 1, 2}, 3);
    letzte.merke(V{1, 1, 2}, 1);  // a smaller one leaves the maximum
    letzte.merke(V{1, 2, 1}, 2);
    letzte.merke(V{1, 3, 1}, 1);
    letzte.merke(V{1, 1, 1}, 4);  // before the last: out of order
    letzte.merke(V{1, 2, 1}, 5);  // an ordered tuple again, not the last one
    letzte.merke(V{1, 1, 1}, 6);
    letzte.merke(V{2, 1}, 7);  // another length
    letzte.merke(V{1, 4, 1}, 8);

    // Nine calls name six different tuples.
    EXPECT_EQ(letzte.size(), 6u);
    EXPECT_EQ(letzte.at(V{1, 1, 2}), 3);
    EXPECT_EQ(letzte.at(V{1, 2, 1}), 5);
    EXPECT_EQ(letzte.at(V{1, 3, 1}), 1);
    EXPECT_EQ(letzte.at(V{1, 1, 1}), 6);
    EXPECT_EQ(letzte.at(V{2, 1}), 7);
    EXPECT_EQ(letzte.at(V{1, 4, 1}), 8);
    EXPECT_THROW(letzte.at(V{1, 2, 2}), std::out_of_range);
    // {1, 2} is the start of {1, 2, 1} but was not entered itself, so prefixes do not count.
    EXPECT_THROW(letzte.at(V{1, 2}), std::out_of_range);
    EXPECT_THROW(LetzteIndizes().at(V{1}), std::out_of_range);
}

TEST(LetzteIndizesTest, FindsEveryTupleOfALongAscendingRun) {
    LetzteIndizes letzte;
    for (int s = 1; s <= 500; ++s) {
        for (int z = 1; z <= 12; ++z) {
            // The tuples arrive strictly ascending, 500 times 12 of them, so none is a repeat.
            letzte.merke(V{1, 1, s, z}, s + z);
        }
    }
    ASSERT_EQ(letzte.size(), 6000u);
    for (int s = 1; s <= 500; ++s) {
        for (int z = 1; z <= 12; ++z) {
            ASSERT_EQ(letzte.at(V{1, 1, s, z}), s + z) << s << "/" << z;
        }
    }
    EXPECT_THROW(letzte.at(V{1, 1, 501, 1}), std::out_of_range);
}

}  // namespace
}  // namespace talvekrules_42_0
