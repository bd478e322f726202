#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/xml/XPathQuery.h"
#include "util/xml/XPathStep.h"

namespace varo::util::xml {
namespace {

using Kind = XPathStepKind;

std::string describe(const std::vector<XPathStep>& steps) {
    std::string out;
    for (const auto& step : steps) {
        out += "[" + std::to_string(static_cast<int>(step.kind)) + ":" + step.name + ":" +
               std::to_string(step.index) + "]";
    }
    return out;
}

TEST(XPathTest, ParsesStepsOfEveryKind) {
    const struct {
        const char* text;
        const char* steps;
    } cases[] = {
        {"", ""},
        {"/", ""},
        {"/a[2]/b/@c", "[0:a:2][0:b:-1][1:c:-1]"},
        {"a//b", "[0:a:-1][2::-1][0:b:-1]"},
        {"//a", "[2::-1][0:a:-1]"},
        {"/a/", "[0:a:-1]"},
        {"//", "[2::-1]"},
        {"a[+3]", "[0:a:3]"},
        {"a[-1]", "[0:a:-1]"},
        {"a[2]x", "[0:a:2]"},
        {"a[1", "[0:a[1:-1]"},
        {"@id[2]", "[1:id[2]:-1]"},
        {"./../*", "[0:.:-1][0:..:-1][0:*:-1]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(parseXPath(c.text)), c.steps) << c.text;
    }
}

TEST(XPathTest, RejectsPositionsThatAreNoNumber) {
    for (const char* text : {"a[x]", "a[]", "a[ 1]", "a[2147483648]", "b/a[1x]"}) {
        EXPECT_THROW(parseXPath(text), boost::bad_lexical_cast) << text;
    }
}

TEST(XPathTest, WritesPathsBack) {
    EXPECT_EQ(xpathToString(parseXPath("/a[2]//@c")), "/a[2]///@c");
    EXPECT_EQ(xpathToString(parseXPath("a//b")), "/a///b");
    EXPECT_EQ(xpathToString(parseXPath("a[-5]")), "/a[18446744073709551611]");
    EXPECT_EQ(describe(parseXPath(xpathToString(parseXPath("a//b")))),
              "[0:a:-1][2::-1][2::-1][0:b:-1]");
}

TEST(XPathTest, MatchesPatternsAgainstConcretePaths) {
    const std::vector<XPathStep> path{
        {"a", 1, Kind::Element}, {"b", 2, Kind::Element}, {"c", -1, Kind::Attribute}};
    const struct {
        const char* pattern;
        XPathMatch expected;
    } cases[] = {
        {"a/b/@c", XPathMatch::FullMatch},  {"a[1]/b[1]", XPathMatch::NoMatch},
        {"a/b", XPathMatch::InsideMatch},   {"a//@c", XPathMatch::FullMatch},
        {"b", XPathMatch::NoMatch},         {"//@c", XPathMatch::FullMatch},
        {"a//", XPathMatch::FullMatch},     {"a/b/c", XPathMatch::NoMatch},
        {"a/b/@c/d", XPathMatch::NoMatch},  {"//b", XPathMatch::InsideMatch},
        {"a////@c", XPathMatch::FullMatch}, {"a//b//@c", XPathMatch::FullMatch},
        {"a[0]", XPathMatch::NoMatch},      {"", XPathMatch::InsideMatch},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchXPath(parseXPath(c.pattern), path), c.expected) << c.pattern;
    }
}

TEST(XPathTest, GapsNeedAPathStepToStandFor) {
    const std::vector<XPathStep> a{{"a", 3, Kind::Element}};
    EXPECT_EQ(matchXPath(parseXPath("a"), a), XPathMatch::FullMatch);
    EXPECT_EQ(matchXPath(parseXPath("a[3]"), std::vector<XPathStep>{{"a", 1, Kind::Element}}),
              XPathMatch::NoMatch);
    EXPECT_EQ(matchXPath(parseXPath("a//"), a), XPathMatch::NoMatch);
    EXPECT_EQ(matchXPath(parseXPath("//a"), a), XPathMatch::FullMatch);
    EXPECT_TRUE(isFullXPathMatch(parseXPath("//a"), a));
    EXPECT_FALSE(isFullXPathMatch(parseXPath("a//"), a));
}

TEST(XPathTest, ManyGapsStayCheapOnDeepPaths) {
    std::vector<XPathStep> deep(5000, {"x", 1, Kind::Element});
    deep.push_back({"y", 1, Kind::Element});
    EXPECT_EQ(matchXPath(parseXPath("//x//x//x//x//y"), deep), XPathMatch::FullMatch);
    EXPECT_EQ(matchXPath(parseXPath("//x//z//x"), deep), XPathMatch::NoMatch);
}

TEST(XPathQueryTest, BuildsTreesFromCopies) {
    auto root = XPathQuery::createRoot();
    EXPECT_EQ(root.getPath(), "/");
    EXPECT_EQ(root.getMaxResults(), -1);

    XPathQuery child("r", 1);
    EXPECT_EQ(root.addChild(child), 0u);
    child.addChild(XPathQuery("c", 2));
    EXPECT_EQ(root.addChild(child), 1u);
    EXPECT_EQ(root.addChild(XPathQuery("s", -1)), 2u);

    ASSERT_EQ(root.getChildren().size(), 3u);
    EXPECT_TRUE(root.getChildren()[0].getChildren().empty());
    ASSERT_EQ(root.getChildren()[1].getChildren().size(), 1u);
    EXPECT_EQ(root.getChildren()[1].getChildren()[0].getPath(), "c");

    const XPathQuery copy(root);
    root.addChild(XPathQuery("t", 1));
    EXPECT_EQ(copy.getChildren().size(), 3u);

    const XPathQuery empty;
    EXPECT_EQ(empty.getPath(), "");
    EXPECT_EQ(empty.getMaxResults(), 0);
    EXPECT_EQ(XPathQuery::createRoot("a/b").getChildren()[0].getMaxResults(), -1);
    EXPECT_EQ(XPathQuery::createRoot(XPathQuery("a", 4)).getChildren()[0].getMaxResults(), 4);
}

}  // namespace
}  // namespace varo::util::xml
