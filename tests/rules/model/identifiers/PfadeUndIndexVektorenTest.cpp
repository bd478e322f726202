#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/identifiers/Pfade.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<int>;

TEST(Pfade, PrefixesParentsAndFirstParts) {
    EXPECT_EQ(getPfadPraefix("/A/B/C", 0), "/A");
    EXPECT_EQ(getPfadPraefix("/A/B/C", 1), "/A/B");
    EXPECT_EQ(getPfadPraefix("/A/B/C", 2), "/A/B/C");
    EXPECT_EQ(getPfadPraefix("/A/B/C", 7), "/A/B/C");
    EXPECT_EQ(getElternPfad("/A/B/C"), "/A/B");
    EXPECT_EQ(getElternPfad("/A"), "");
    EXPECT_EQ(getElternPfad("A"), "A");
    EXPECT_EQ(getErsterPfadteil("/A/B/C"), "A");
    EXPECT_EQ(getErsterPfadteil("/A"), "A");
    EXPECT_EQ(getErsterPfadteil(""), "");
    EXPECT_EQ(zaehleSchraegstriche("/A/B/C"), 3);
    EXPECT_EQ(getPfadTiefe("/A/B"), 1);
}

TEST(IndexVektoren, SubVectorPadsWithZerosAndRefusesBadBounds) {
    V out{9};
    subVector({1, 2, 3}, 1, 5, out);
    EXPECT_EQ(out, (V{2, 3, 0, 0}));
    subVector({1, 2, 3}, 3, 5, out);  // from the end: nothing, not padding
    EXPECT_TRUE(out.empty());
    subVector({1, 2, 3}, 3, 3, out);
    EXPECT_TRUE(out.empty());
    try {
        subVector({1, 2, 3}, 4, 5, out);
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Value for params i_from (4), i_to (5) and the size of input vector "
                     "i_source (3) are incompatible.");
    }
    EXPECT_THROW(subVector({1, 2, 3}, 2, 1, out), std::invalid_argument);
}

TEST(IndexVektoren, SearchSliceParseCompare) {
    EXPECT_EQ(indexOf({1, -4, -4}, -4), 1);
    EXPECT_EQ(indexOf({1}, 2), -1);
    EXPECT_EQ(sliceIndices({1, 2, 3}, 1, 9), (V{2, 3}));
    EXPECT_TRUE(sliceIndices({1, 2, 3}, 2, 1).empty());
    EXPECT_EQ(parseIndexListe("1,-2,30"), (V{1, -2, 30}));
    EXPECT_THROW(parseIndexListe("1,,2"), boost::bad_lexical_cast);
    EXPECT_THROW(parseIndexListe("1,x"), boost::bad_lexical_cast);
    EXPECT_TRUE(indicesEqualFrom({9, 2, 3}, {8, 2, 3}, 1));
    EXPECT_FALSE(indicesEqualFrom({9, 2, 3}, {8, 2, 4}, 1));
    EXPECT_FALSE(indicesEqualFrom({1}, {1}, 1));
    EXPECT_FALSE(indicesEqualFrom({1, 2}, {1, 2, 3}, 0));
}

}  // namespace
}  // namespace talvekrules_42_0
