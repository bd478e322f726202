#include <set>
#include <unordered_set>

#include <gtest/gtest.h>

#include "rules/model/identifiers/IdentifierHash.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {
namespace {

RtInternalIdentifier id(std::string name, std::vector<int> indizes, int usb = -2) {
    return RtInternalIdentifier(std::move(name), std::move(indizes), usb);
}

RtInternalIdentifier mitSchluessel(std::string name, std::vector<int> indizes, int usb,
                                   std::string schluessel, std::string attribut = "") {
    return RtInternalIdentifier(std::move(name), std::move(indizes), usb, std::move(attribut),
                                SemanticIndexSpec(std::move(schluessel)));
}

TEST(RtInternalIdentifierOrder, LengthOfNameAndIndexCountComeFirst) {
    // Each identifier sorts before the next; the external order differs on names.
    const std::vector<RtInternalIdentifier> aufsteigend{
        id("B", {9, 9}, 9),
        id("AA", {1}, 5),
        id("AA", {1, 1}, 1),
        id("AA", {1, 1}, 2),
        id("AA", {1, 2}, 2),
        id("AB", {1, 2}, 2),
        RtInternalIdentifier("AB", {1, 2}, 2, "", SemanticIndexSpec(id("X", {1}))),
        mitSchluessel("AB", {1, 2}, 2, ""),
        mitSchluessel("AB", {1, 2}, 2, "K"),
    };
    for (std::size_t i = 0; i + 1 < aufsteigend.size(); ++i) {
        EXPECT_TRUE(aufsteigend[i] < aufsteigend[i + 1]) << i;
        EXPECT_FALSE(aufsteigend[i + 1] < aufsteigend[i]) << i;
        EXPECT_NE(aufsteigend[i], aufsteigend[i + 1]) << i;
    }
    EXPECT_TRUE(RtExternalIdentifier("AA", {9}, 9) < RtExternalIdentifier("B", {1}, 1));
    EXPECT_TRUE(RtExternalIdentifier("A", {1, 2}, 3) < RtExternalIdentifier("A", {1, 2, 0}, 3));
    EXPECT_TRUE(RtExternalIdentifier("A", {5}, 1) < RtExternalIdentifier("A", {1}, 2));
    // Name bytes compare unsigned in both orders.
    EXPECT_TRUE(RtExternalIdentifier("ab", {1}, 1) < RtExternalIdentifier("a\xE4", {1}, 1));
    EXPECT_TRUE(id("ab", {1}) < id("a\xE4", {1}));
}

TEST(RtInternalIdentifierOrder, AttributTakesNoPartInIdentity) {
    const auto a = mitSchluessel("F", {1, 2}, 1, "K", "Spalte1");
    const auto b = mitSchluessel("F", {1, 2}, 1, "K", "Spalte2");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_EQ(a.hash(), b.hash());
    std::unordered_set<RtInternalIdentifier, RtInternalIdentifierHash> menge{a, b};
    EXPECT_EQ(menge.size(), 1u);
}

TEST(RtInternalIdentifierHash, MatchesTheFixedFormula) {
    EXPECT_EQ(fnv1a(std::string("a")), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(hashIndexVector({1, 2, 3}), 0xb50fa9333f352dbULL);
    EXPECT_EQ(SemanticIndexSpec().hash(), 0u);
    EXPECT_EQ(SemanticIndexSpec(std::string()).hash(), 0xcbf29ce484222325ULL + 0x9e3779b9ULL);
    const auto einfach = id("F1", {2, 5});
    EXPECT_EQ(einfach.hash(), 0xc3a1a4b30521fbe9ULL);
    EXPECT_EQ(mitSchluessel("F1", {2, -4}, 3, "K1").hash(), 0x7146bee78879d865ULL);
    EXPECT_EQ(RtInternalIdentifier("G", {1}, 1, "", SemanticIndexSpec(einfach)).hash(),
              0x351c376333176d9cULL);
}

TEST(SemanticIndexSpecTest, CopiesDeeplyAndMovesOut) {
    const RtInternalIdentifier innen = mitSchluessel("K", {1, -4}, -2, "X");
    SemanticIndexSpec spec{RtInternalIdentifier("F", {1}, 1, "", SemanticIndexSpec(innen))};
    SemanticIndexSpec kopie = spec;
    ASSERT_TRUE(kopie.isIdentifier());
    EXPECT_NE(kopie.getIdentifier(), spec.getIdentifier());
    EXPECT_EQ(kopie, spec);
    EXPECT_EQ(kopie.getIdentifier()->getSemanticIndex().getIdentifier()->getSemanticIndex(),
              SemanticIndexSpec(std::string("X")));

    SemanticIndexSpec ziel(std::string("alt"));
    ziel = std::move(kopie);
    EXPECT_EQ(ziel, spec);
    EXPECT_TRUE(kopie.isLeer());  // NOLINT(bugprone-use-after-move): the source is emptied
    EXPECT_EQ(kopie.getIdentifier(), nullptr);
    EXPECT_TRUE(kopie.getSchluessel().empty());

    RtInternalIdentifier a = id("A", {1});
    a = RtInternalIdentifier("B", {2}, 3, "S", spec);
    EXPECT_EQ(a.getSemanticIndex(), spec);
    EXPECT_EQ(a.getAttribut(), "S");
}

TEST(SemanticIndexSpecTest, OrdersByKindThenIdentifierThenKey) {
    const SemanticIndexSpec leer;
    const SemanticIndexSpec k1{id("A", {1})};
    const SemanticIndexSpec k1b{id("A", {2})};
    const SemanticIndexSpec s1{std::string("a")};
    const SemanticIndexSpec s2{std::string("ab")};
    EXPECT_TRUE(leer < k1);
    EXPECT_TRUE(k1 < k1b);
    EXPECT_TRUE(k1b < s1);
    EXPECT_TRUE(s1 < s2);
    EXPECT_FALSE(s2 < s1);
    EXPECT_FALSE(k1 < k1);
}

TEST(RtInternalIdentifierTest, ConstructorsAndTuples) {
    const RtInternalIdentifier a("F", std::vector<int>{4, 2, 7}, "Sp", SemanticIndexSpec());
    EXPECT_EQ(a.getUsb(), 4);
    EXPECT_EQ(a.getIndizes(), (std::vector<int>{2, 7}));
    EXPECT_EQ(a.getAttribut(), "Sp");
    EXPECT_EQ(a.getLetzterIndex(), 7);
    EXPECT_EQ(a.getIndexTuple(), (std::vector<int>{4, 2, 7}));
    std::vector<int> eltern{9};
    a.appendParentIndexTuple(eltern);
    EXPECT_EQ(eltern, (std::vector<int>{9, 4, 2}));
    EXPECT_EQ(*a.clone(), a);
    EXPECT_THROW(id("F", {}).getLetzterIndex(), std::out_of_range);
}

TEST(RtInternalIdentifierTest, ParentDropsTheLastIndexButKeepsASingleOne) {
    const auto zwei = id("F", {2, 5}, 3).getParent("/A/B/F");
    ASSERT_TRUE(zwei.has_value());
    EXPECT_EQ(zwei->getName(), "/A/B");
    EXPECT_EQ(zwei->getIndizes(), (std::vector<int>{2}));
    EXPECT_EQ(zwei->getUsb(), 3);
    EXPECT_EQ(id("F", {4}).getParent("/A/F")->getIndizes(), (std::vector<int>{4}));
    EXPECT_FALSE(id("F", {4}).getParent("/A").has_value());
    EXPECT_TRUE(id("F", {}).getParent("/A/F")->getIndizes().empty());
}

TEST(RtInternalIdentifierTest, FillWildcardsCompletesAPattern) {
    const auto gefuellt = id("F", {0, 2}, 0).fillWildcards(id("X", {1, 2}, 3));
    ASSERT_TRUE(gefuellt.has_value());
    EXPECT_EQ(gefuellt->getName(), "F");
    EXPECT_EQ(gefuellt->getUsb(), 3);
    EXPECT_EQ(gefuellt->getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(id("F", {5}, 0).fillWildcards(id("F", {6}, 3)).has_value());
    EXPECT_FALSE(id("F", {1}, 2).fillWildcards(id("F", {1}, 3)).has_value());
    EXPECT_FALSE(id("F", {1, 1}, 0).fillWildcards(id("F", {1}, 3)).has_value());
    EXPECT_EQ(*id("F", {1}, 2).fillWildcards(id("F", {0, 7}, 0)), id("F", {1}, 2));
}

TEST(RtInternalIdentifierTest, IdentifierMitIndexClearsTheSemanticIndex) {
    const auto neu = identifierMitIndex(mitSchluessel("F", {1, -4}, 2, "K", "Sp"), 1, 3);
    EXPECT_EQ(neu.getIndizes(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(neu.getSemanticIndex().isLeer());
    EXPECT_EQ(neu.getAttribut(), "Sp");
    EXPECT_THROW(identifierMitIndex(id("F", {1}), 1, 3), std::out_of_range);
    EXPECT_TRUE(istAbsoluterPfad(id("/A", {1})));
    EXPECT_FALSE(istAbsoluterPfad(id("A", {1})));
}

TEST(RtExternalIdentifierTest, CopiesAnyIdentifier) {
    const RtExternalIdentifier a("/A/F", 1, 2, 3);
    const RtExternalIdentifier b(static_cast<const IIdentifier&>(a));
    EXPECT_EQ(a, b);
    std::unique_ptr<IIdentifier> kopie(a.clone());
    EXPECT_EQ(kopie->getName(), "/A/F");
    EXPECT_EQ(kopie->getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(kopie->getUsb(), 3);
    EXPECT_NE(a, RtExternalIdentifier("/A/F", {1, 2}, 4));
}

}  // namespace
}  // namespace talvekrules_42_0
