#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"
#include "rules/model/identifiers/templates/IndexedPath.h"
#include "rules/model/identifiers/templates/Instantiierung.h"
#include "rules/model/identifiers/templates/TemplateParser.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<int>;

IterationState state(V indizes, std::string wert = "") {
    return IterationState(std::move(indizes), std::move(wert));
}

TEST(TemplateParserTest, LevelsAndUsbRanges) {
    const IdentifierTemplate a = parseIdentifierTemplate("A@1@2-4");
    EXPECT_EQ(a.getName(), "A");
    EXPECT_EQ(a.getUsbLayerSpec(), LayerSpec(1, 1));
    ASSERT_EQ(a.getLayerSpecs().size(), 1u);
    EXPECT_EQ(a.getLayerSpec(0), LayerSpec(2, 4));
    EXPECT_TRUE(a.isRepeatable());
    EXPECT_TRUE(a.hasRangeLevel());
    EXPECT_FALSE(a.isRelativ());
    EXPECT_FALSE(a.isUncertain());
    EXPECT_THROW(a.getLayerSpec(1), std::out_of_range);

    const IdentifierTemplate b = parseIdentifierTemplate("A@e@3");
    EXPECT_EQ(b.getUsbLayerSpec(), LayerSpec(-1, -1));
    EXPECT_EQ(b.getLayerSpec(0), LayerSpec(3, 3));
    EXPECT_FALSE(b.isRepeatable());

    const IdentifierTemplate c = parseIdentifierTemplate("A@1-3@2");
    EXPECT_TRUE(c.isRepeatable());
    EXPECT_FALSE(c.hasRangeLevel());

    const IdentifierTemplate d = parseIdentifierTemplate("A@-2@-4@-6@e");
    EXPECT_EQ(d.getAllLayerSpecs(),
              (std::vector<LayerSpec>{{-2, -2}, {-4, -4}, {-6, -6}, {-1, -1}}));
}

TEST(TemplateParserTest, AttributAndSemanticParts) {
    const IdentifierTemplate a = parseIdentifierTemplate("A@1@2->Spalte#\"K1\"");
    EXPECT_EQ(a.getAttribut(), "Spalte");
    EXPECT_EQ(a.getSemanticIndexTemplate().getArt(), SemanticIndexTemplate::Schluessel);
    EXPECT_EQ(a.getSemanticIndexTemplate().getSpec().getSchluessel(), "K1");

    const IdentifierTemplate leer = parseIdentifierTemplate("A@1@2#");
    EXPECT_EQ(leer.getSemanticIndexTemplate().getArt(), SemanticIndexTemplate::Schluessel);
    EXPECT_EQ(leer.getSemanticIndexTemplate().getSpec().getSchluessel(), "");

    const IdentifierTemplate verschachtelt = parseIdentifierTemplate("A@1@2#B@1@e#\"X\"");
    const SemanticIndexTemplate& s = verschachtelt.getSemanticIndexTemplate();
    ASSERT_EQ(s.getArt(), SemanticIndexTemplate::Template);
    EXPECT_EQ(s.getIdentifierTemplate().getName(), "B");
    EXPECT_EQ(s.getIdentifierTemplate().getSemanticIndexTemplate().getSpec().getSchluessel(), "X");

    EXPECT_EQ(parseIdentifierTemplate("  A@1@2  ").getName(), "A");
    EXPECT_EQ(parseIdentifierTemplate(" A @1@2").getName(), "A ");
}

TEST(TemplateParserTest, MalformedTextsThrowStandardExceptions) {
    EXPECT_THROW(parseIdentifierTemplate("A"), std::invalid_argument);
    EXPECT_THROW(parseIdentifierTemplate(""), std::invalid_argument);
    EXPECT_THROW(parseIdentifierTemplate("A@x"), boost::bad_lexical_cast);
    EXPECT_THROW(parseIdentifierTemplate("A@1@-3"), boost::bad_lexical_cast);
    EXPECT_THROW(parseIdentifierTemplate("A@1@"), boost::bad_lexical_cast);
    EXPECT_EQ(parseLayerSpecText("1-2-5"), std::make_pair(1, 5));
}

TEST(InstantiierungTest, OpenAndSemanticLevelsComeFromTheState) {
    const RtInternalIdentifier id =
        instantiateIdentifierTemplate(parseIdentifierTemplate("A@e@e@-6"), state({3, 1, 7}, "X"));
    EXPECT_EQ(id.getUsb(), 3);
    EXPECT_EQ(id.getIndizes(), (V{1, -4}));
    EXPECT_EQ(id.getSemanticIndex(), SemanticIndexSpec(std::string("X")));

    // An own semantic template wins over the state's value.
    const RtInternalIdentifier eigen =
        instantiateTemplate(state({3, 1}, "X"), parseIdentifierTemplate("A@1@-6#\"K\""));
    EXPECT_EQ(eigen.getSemanticIndex(), SemanticIndexSpec(std::string("K")));

    // A kind-1 semantic template is instantiated for the same state.
    const RtInternalIdentifier ueber =
        instantiateTemplate(state({2, 5}), parseIdentifierTemplate("A@e@-6->S#K@e@e"));
    ASSERT_TRUE(ueber.getSemanticIndex().isIdentifier());
    EXPECT_EQ(*ueber.getSemanticIndex().getIdentifier(), RtInternalIdentifier("K", V{5}, 2));
    EXPECT_EQ(ueber.getAttribut(), "S");

    // A usb range gives its start; level ranges are refused; a short state is refused.
    EXPECT_EQ(instantiateTemplate(state({}), parseIdentifierTemplate("A@2-4@1")).getUsb(), 2);
    EXPECT_THROW(instantiateTemplate(state({1, 1}), parseIdentifierTemplate("A@1@1-2")),
                 std::invalid_argument);
    EXPECT_THROW(instantiateTemplate(state({1}), parseIdentifierTemplate("A@e@e")),
                 std::out_of_range);
}

TEST(InstantiierungTest, IdentifierForIterationState) {
    const RtInternalIdentifier id = identifierForIterationState("F", state({2, 5, -6}, "K"));
    EXPECT_EQ(id.getUsb(), 2);
    EXPECT_EQ(id.getIndizes(), (V{5, -4}));
    EXPECT_EQ(id.getSemanticIndex(), SemanticIndexSpec(std::string("K")));
    const SemanticIndexSpec eigen(std::string("E"));
    EXPECT_EQ(identifierForIterationState("F", state({2, -6}, "K"), "S", eigen).getSemanticIndex(),
              eigen);
    EXPECT_TRUE(identifierForIterationState("F", state({2, 5}, "K")).getSemanticIndex().isLeer());
}

TEST(InstantiierungTest, LayerSpecConversions) {
    const std::vector<LayerSpec> offen{{-1, -1}, {1, 3}, {-1, -1}};
    EXPECT_EQ(layerSpecsForIterationState(offen, {4, 0, 6}),
              (std::vector<LayerSpec>{{4, 4}, {1, 3}, {6, 6}}));
    EXPECT_THROW(layerSpecsForIterationState(offen, {4}), std::invalid_argument);
    EXPECT_EQ(startEndIndicesToLayerSpecs({1, 2}, {3, 4}),
              (std::vector<LayerSpec>{{1, 3}, {2, 4}}));
    EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {1, 2}), std::invalid_argument);
    const LayerBounds bounds = splitLayerSpecs({{1, 3}, {2, 4}});
    EXPECT_EQ(bounds.lower, (V{1, 2}));
    EXPECT_EQ(bounds.upper, (V{3, 4}));
}

TEST(IdentifierTemplateTest, FromIdentifierAndBuilder) {
    const RtInternalIdentifier id("F", V{2, 3}, 1, "S", SemanticIndexSpec(std::string("K")));
    const IdentifierTemplate t = templateFromIdentifier(id);
    EXPECT_TRUE(t.isRelativ());
    EXPECT_EQ(t.getAllLayerSpecs(), (std::vector<LayerSpec>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(t.getAttribut(), "S");
    EXPECT_EQ(t.getSemanticIndexTemplate().getArt(), SemanticIndexTemplate::Leer);
    EXPECT_FALSE(templateFromIdentifier(RtInternalIdentifier("/G", V{1}, 1)).isRelativ());

    const IterationFilter filter = [](const IterationState&) { return true; };
    const IdentifierTemplate gebaut = IdentifierTemplateBuilder()
                                          .fromTemplate(parseIdentifierTemplate("A@e@e@2-3"))
                                          .replaceOpenLevels(7)
                                          .setFilter(&filter)
                                          .setSemanticKey("K")
                                          .build();
    EXPECT_EQ(gebaut.getAllLayerSpecs(), (std::vector<LayerSpec>{{-1, -1}, {7, 7}, {2, 3}}));
    EXPECT_TRUE(gebaut.isUncertain());
    EXPECT_EQ(gebaut.getSemanticIndexTemplate().getSpec().getSchluessel(), "K");

    const IdentifierTemplate leer;
    EXPECT_TRUE(leer.isLeer());
    EXPECT_EQ(leer.getSemanticIndexTemplate().getArt(), SemanticIndexTemplate::Leer);
}

TEST(IdentifierTemplateTest, OrderIgnoresFilterAndRepeatability) {
    const IterationFilter filter = [](const IterationState&) { return false; };
    const IdentifierTemplate a = parseIdentifierTemplate("A@1@2");
    const IdentifierTemplate mitFilter =
        IdentifierTemplateBuilder().fromTemplate(a).setFilter(&filter).build();
    EXPECT_FALSE(a < mitFilter);
    EXPECT_FALSE(mitFilter < a);
    const std::vector<IdentifierTemplate> aufsteigend{
        IdentifierTemplate(),
        parseIdentifierTemplate("A@1@2"),
        parseIdentifierTemplate("A@1@2@1"),
        parseIdentifierTemplate("A@1@3"),
        parseIdentifierTemplate("A@1@3#B@1@1"),
        parseIdentifierTemplate("A@1@3#\"K\""),
        parseIdentifierTemplate("A@1@3->X#\"K\""),
        parseIdentifierTemplate("A@2@1"),
        parseIdentifierTemplate("AA@1@1"),
        parseIdentifierTemplate("B@1@1"),
    };
    for (std::size_t i = 0; i + 1 < aufsteigend.size(); ++i) {
        EXPECT_TRUE(aufsteigend[i] < aufsteigend[i + 1]) << i;
        EXPECT_FALSE(aufsteigend[i + 1] < aufsteigend[i]) << i;
    }
    IdentifierTemplate kopie = aufsteigend[4];
    kopie = aufsteigend[5];
    EXPECT_FALSE(kopie < aufsteigend[5] || aufsteigend[5] < kopie);
}

TEST(IndexedPathTest, ParseAndFillOpenPositions) {
    const IndexedPath einfach = IndexedPath::parse("name[1,2]");
    EXPECT_EQ(einfach.getName(), "name");
    EXPECT_EQ(einfach.getUsb(), 1);
    EXPECT_EQ(einfach.getIndizes(), (V{1, 2}));
    EXPECT_EQ(IndexedPath::parse("name[5][1,2]").getUsb(), 5);
    EXPECT_THROW(IndexedPath::parse("name[x][1]"), boost::bad_lexical_cast);

    const IndexedPath offen("F", V{-1, 3, -1}, -1);
    EXPECT_EQ(offen.getOpenPositions(), (std::set<int>{0, 2}));
    const RtInternalIdentifier id = offen.toRtInternalIdentifier({7}, 0);
    EXPECT_EQ(id.getIndizes(), (V{7, 3, -1}));
    EXPECT_EQ(id.getUsb(), -2);
    EXPECT_EQ(offen.toRtInternalIdentifier({7, 8, 9}, 4).getUsb(), 4);
    EXPECT_EQ(IndexedPath("F", V{1}, 5).toRtInternalIdentifier({}, 4).getUsb(), -2);
}

}  // namespace
}  // namespace talvekrules_42_0
