#include <gtest/gtest.h>

#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

RtInternalIdentifier id(std::string name, std::vector<int> indizes, int usb) {
    return RtInternalIdentifier(std::move(name), std::move(indizes), usb);
}

TEST(IdentifierPattern, ZeroMatchesAnyUsbOrIndex) {
    const auto muster = id("F", {0, 3}, 0);
    EXPECT_TRUE(matchesIdentifierPattern(muster, id("F", {2, 3}, 7)));
    EXPECT_FALSE(matchesIdentifierPattern(muster, id("F", {2, 4}, 7)));
    EXPECT_FALSE(matchesIdentifierPattern(muster, id("G", {2, 3}, 7)));
    EXPECT_FALSE(matchesIdentifierPattern(id("F", {0, 0}, 0), id("F", {1}, 1)));
    EXPECT_FALSE(matchesIdentifierPattern(id("F", {0}, 2), id("F", {1}, 1)));
}

TEST(IdentifierPattern, MetaLetsOneMatchZeroOnlyWhereTheLevelHasOneInstance) {
    testing::FakeMetaDaten meta;
    meta.feld({.uniqueName = "F", .pfad = "/G/F", .maxIndices = {1, 9}});
    EXPECT_TRUE(matchesIdentifierPatternMeta(id("F", {1, 2}, 0), id("F", {0, 2}, 4), &meta));
    EXPECT_FALSE(matchesIdentifierPatternMeta(id("F", {3, 1}, 0), id("F", {3, 0}, 4), &meta));
    EXPECT_FALSE(matchesIdentifierPatternMeta(id("F", {2, 2}, 0), id("F", {0, 2}, 4), &meta));
    EXPECT_TRUE(matchesIdentifierPatternMeta(id("F", {0, 2}, 4), id("F", {5, 2}, 4), &meta));
    EXPECT_FALSE(matchesIdentifierPatternMeta(id("F", {1, 2}, 3), id("F", {0, 2}, 4), &meta));
    EXPECT_THROW(matchesIdentifierPatternMeta(id("X", {1}, 0), id("X", {0}, 1), &meta),
                 std::invalid_argument);
}

TEST(IdentifierFilterTest, SelectsByExactIdentifierOrPattern) {
    IdentifierFilter filter;
    filter["F"].insert(id("F", {2, 2}, 1));
    filter["F"].insert(id("F", {0, 5}, 0));
    EXPECT_TRUE(isIdentifierSelected(id("G", {1}, 1), nullptr));
    EXPECT_TRUE(isIdentifierSelected(id("F", {2, 2}, 1), &filter));
    EXPECT_TRUE(isIdentifierSelected(id("F", {7, 5}, 3), &filter));
    EXPECT_FALSE(isIdentifierSelected(id("F", {2, 3}, 1), &filter));
    EXPECT_FALSE(isIdentifierSelected(id("G", {2, 2}, 1), &filter));
}

TEST(IdentifierFilterTest, InternalIdentifierTakesTheUniqueName) {
    testing::FakeMetaDaten meta;
    meta.feld({.uniqueName = "Betrag", .pfad = "/Anlage/Betrag", .maxIndices = {3}});
    const auto intern = toInternalIdentifier(RtExternalIdentifier("/Anlage/Betrag", {2}, 1), meta);
    EXPECT_EQ(intern, id("Betrag", {2}, 1));
    EXPECT_THROW(toInternalIdentifier(RtExternalIdentifier("/Anlage/X", {2}, 1), meta),
                 std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
