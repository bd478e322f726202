#include <array>

#include <gtest/gtest.h>

#include "rules/model/index/TupelMenge.h"

namespace talvekrules_42_0 {
namespace {

using Tupel = std::array<int, 3>;

// Enough tuples to grow the table several times; negative numbers and tuples that differ in one
// position only must stay apart.
TEST(TupelMengeTest, KeepsEveryTupleAcrossGrowth) {
    TupelMenge menge(3);
    EXPECT_FALSE(menge.contains(Tupel{1, 1, 1}.data()));
    for (int a = -2; a < 40; ++a) {
        for (int b = 1; b <= 50; ++b) {
            EXPECT_TRUE(menge.insert(Tupel{a, b, -4}.data()));
        }
    }
    EXPECT_EQ(menge.size(), 42u * 50u);
    for (int a = -2; a < 40; ++a) {
        for (int b = 1; b <= 50; ++b) {
            ASSERT_TRUE(menge.contains(Tupel{a, b, -4}.data())) << a << ',' << b;
            EXPECT_FALSE(menge.contains(Tupel{a, b, 4}.data()));
            EXPECT_FALSE(menge.insert(Tupel{a, b, -4}.data()));
            EXPECT_FALSE(menge.insert(Tupel{a, b, -4}.data()));
            if (b % 7 == 0) {  // new tuples between those asked again in the order added
                EXPECT_TRUE(menge.insert(Tupel{a, b, 4}.data()));
            }
        }
    }
    EXPECT_FALSE(menge.contains(Tupel{40, 1, -4}.data()));
    EXPECT_TRUE(menge.contains(Tupel{39, 49, 4}.data()));
    EXPECT_FALSE(menge.insert(Tupel{-2, 7, 4}.data()));
    EXPECT_EQ(menge.size(), 42u * 57u);
}

TEST(TupelMengeTest, HandsOutTuplesInTheOrderAdded) {
    TupelMenge menge(3);
    menge.insert(Tupel{7, 8, 9}.data());
    menge.insert(Tupel{1, 2, 3}.data());
    menge.insert(Tupel{7, 8, 9}.data());
    ASSERT_EQ(menge.size(), 2u);
    EXPECT_EQ(Tupel({menge.tupel(0)[0], menge.tupel(0)[1], menge.tupel(0)[2]}), (Tupel{7, 8, 9}));
    EXPECT_EQ(Tupel({menge.tupel(1)[0], menge.tupel(1)[1], menge.tupel(1)[2]}), (Tupel{1, 2, 3}));
}

}  // namespace
}  // namespace talvekrules_42_0
