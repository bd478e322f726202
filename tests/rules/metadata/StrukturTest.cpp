/*
 * Checks the structural side of the metadata: what containers, rules and assignments answer for
 * their keys, and how they link to fields and to each other. Tests of regular answers query the
 * shared sample, while tests of edge cases change a Musterrecords copy and build a root of their
 * own. Linked objects are often compared by address, so a container must return the very field or
 * child that a path lookup returns, not an equal copy. The answers are read through the typed
 * helper wert.
 */
#include <gtest/gtest.h>

#include "Abfragen.h"
#include "Musterdaten.h"
#include "rules/metadata/entity/SchluesselNichtDefiniertException.h"
#include "rules/metadata/struktur/MetaRegel.h"
#include "rules/metadata/struktur/MetaZuordnung.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {
namespace {

using Liste = std::vector<long>;
using Felder = std::vector<const IMetaFeld*>;

class StrukturTest : public ::testing::Test {
protected:
    Musterdaten muster;
};

TEST_F(StrukturTest, ContainersAnswerTheirRecord) {
    const auto& verein = muster.container("/Verein");
    EXPECT_EQ(verein.getName(), "Verein");
    EXPECT_EQ(wert<long>(verein, MetaContainer::KEY_MaxIndex), 1);
    // Two ways of saying "none": a missing USB bound is an empty value, while a missing USB index
    // field is a null pointer inside a value.
    EXPECT_TRUE(verein.getWert(MetaContainer::KEY_MaxUSB).empty());
    EXPECT_EQ(wert<const IMetaFeld*>(verein, MetaContainer::KEY_USBIndexFeld), nullptr);

    const auto& spenden = muster.container("/Spenden");
    EXPECT_EQ(wert<long>(spenden, MetaContainer::KEY_MaxUSB), 3);
    EXPECT_EQ(wert<const IMetaFeld*>(spenden, MetaContainer::KEY_USBIndexFeld),
              &muster.feld("/Spenden/Nummer"));

    const auto& zuwendung = muster.container("/Spenden/Spender/Zuwendung");
    EXPECT_EQ(wert<long>(zuwendung, MetaContainer::KEY_MaxIndex), 12);
    // One bound for each level from the outermost container inwards; the last, 12, is the
    // container's own MaxIndex.
    EXPECT_EQ(wert<Liste>(zuwendung, MetaContainer::KEY_MaxIndices), (Liste{1, 99, 12}));
    EXPECT_THROW(zuwendung.getWert("MaxZeile"), SchluesselNichtDefiniertException);
}

TEST_F(StrukturTest, ZeroMeansNoRepetitionButASubAreaBoundOfZero) {
    Musterrecords records;
    // The two zeros act differently. A maxIndex of 0 empties KEY_MaxIndex and stands as 0 in the
    // container's own list, but as 1 in the list of its field. A maxUsb of 0 remains a real bound
    // of 0, whereas the unchanged sample has no value there.
    records.gruppe("/Verein").maxUsb = 0;
    records.gruppe("/Verein").maxIndex = 0;
    const auto root = records.baue(&muster.cache());
    EXPECT_TRUE(root->getContainer("/Verein")->getWert(MetaContainer::KEY_MaxIndex).empty());
    EXPECT_EQ(wert<Liste>(*root->getContainer("/Verein"), MetaContainer::KEY_MaxIndices), Liste{0});
    EXPECT_EQ(wert<Liste>(*root->getFeldNachPfad("/Verein/Name"), MetaFeld::KEY_MaxIndices),
              Liste{1});
    EXPECT_EQ(wert<long>(*root->getContainer("/Verein"), MetaContainer::KEY_MaxUSB), 0);
    EXPECT_EQ(root->getValidierung()->getMaxUsb("VereinName"), 0);
}

TEST_F(StrukturTest, ContainersListTheirMembers) {
    // Only direct members are listed: the donation container appears as a child, but its fields,
    // such as Betrag and Datum, do not appear among the donor's fields.
    const auto& spender = muster.container("/Spenden/Spender");
    const auto kinder =
        wert<std::vector<const IMetaContainer*>>(spender, MetaContainer::KEY_ContainerListe);
    ASSERT_EQ(kinder.size(), 1u);
    EXPECT_EQ(kinder[0], &muster.container("/Spenden/Spender/Zuwendung"));
    EXPECT_EQ(wert<Felder>(spender, MetaContainer::KEY_FelderListe),
              (Felder{&muster.feld("/Spenden/Spender/Name"),
                      &muster.feld("/Spenden/Spender/Anschrift")}));
    const auto regeln =
        wert<std::vector<const IMetaRegel*>>(spender, MetaContainer::KEY_RegelListe);
    ASSERT_EQ(regeln.size(), 1u);
    EXPECT_EQ(regeln[0]->getName(), "R100");
    // This key yields a pointer to a list, unlike the keys above, which yield the list itself.
    EXPECT_EQ(*wert<const Felder*>(spender, MetaContainer::KEY_IndexFields),
              Felder{&muster.feld("/Spenden/Spender/Name")});
}

TEST_F(StrukturTest, IndexFieldsAreFoundByNameOrPath) {
    Musterrecords records;
    // The leading comma makes an empty first entry, which is skipped. The second entry names the
    // field by its path.
    records.gruppe("/Spenden/Spender").indexFelder = ",/Spenden/Spender/Anschrift";
    const auto root = records.baue(&muster.cache());
    EXPECT_EQ(*wert<const Felder*>(*root->getContainer("/Spenden/Spender"),
                                   MetaContainer::KEY_IndexFields),
              Felder{root->getFeldNachPfad("/Spenden/Spender/Anschrift")});

    // With no index fields on this one container, the root's own KEY_IndexFields turns false.
    records.gruppe("/Spenden/Spender").indexFelder = nullptr;
    EXPECT_FALSE(wert<bool>(*records.baue(&muster.cache()), MetaDatenartVZApp::KEY_IndexFields));
}

TEST_F(StrukturTest, RulesNameTheInstancesTheyRead) {
    const IMetaRegel& regel = *muster.root().getRegelNachPfad("/Spenden/Spender/R100");
    EXPECT_EQ(wert<std::string>(regel, MetaRegel::KEY_Fehlercode), "1100");
    EXPECT_EQ(wert<const IMetaFeld*>(regel, MetaRegel::KEY_Fehlerfeld),
              &muster.feld("/Spenden/Spender/Zuwendung/Datum"));
    const auto refFelder = wert<MetaRegel::RefFelder>(regel, MetaRegel::KEY_RefFelder);
    ASSERT_EQ(refFelder.size(), 1u);
    // The map files the fields under an empty key here, in the order Betrag, Datum.
    EXPECT_EQ(refFelder.at(""), (Felder{&muster.feld("/Spenden/Spender/Zuwendung/Betrag"),
                                        &muster.feld("/Spenden/Spender/Zuwendung/Datum")}));
    const auto ids = wert<std::set<const RtInternalIdentifier*>>(
        regel, MetaRegel::KEY_ReferenzierteFeldIdentifierIntern);
    ASSERT_EQ(ids.size(), 2u);
    // The set is ordered by address, which can differ from run to run, so the identifiers are
    // looked up by name.
    std::map<std::string, const RtInternalIdentifier*> nachName;
    for (const auto* id : ids) {
        nachName[id->getName()] = id;
    }
    const RtInternalIdentifier& betrag = *nachName.at("Betrag");
    EXPECT_EQ(betrag.getIndizes(), (std::vector<int>{1, 0, 0, 1}));
    // A semantic index holds either a further identifier or a plain key text. The amount has the
    // first kind, pointing to the donor's name, and the date has the second.
    ASSERT_TRUE(betrag.getSemanticIndex().isIdentifier());
    EXPECT_EQ(*betrag.getSemanticIndex().getIdentifier(),
              RtInternalIdentifier("SpenderName", {1, 0, 1}, 0));
    EXPECT_EQ(nachName.at("Datum")->getSemanticIndex().getSchluessel(), "Muster");
    // A known key without a value gives an empty answer, while an unknown key throws.
    EXPECT_TRUE(regel.getWertKopie("Container").empty());
    EXPECT_THROW(regel.getWertKopie("Unbekannt"), SchluesselNichtDefiniertException);
}

TEST_F(StrukturTest, ReferencesSkipUnknownFieldsAndNonNumbers) {
    Musterrecords records;
    // The first reference names a field number that does not exist and is dropped. The second has
    // the index text 1,x,3, from which the part that is no number is left out, giving {1, 3}.
    const GeneratedReferenzRecord referenzen[] = {{999, "1", -2, nullptr, nullptr},
                                                  {7, "1,x,3", -2, nullptr, nullptr}};
    // A reference into the records, so the later change to the count takes effect in the next call
    // of baue.
    auto& regel = records.regeln[0][0];
    regel.referenzen = referenzen;
    regel.anzahlReferenzen = 2;
    const auto root = records.baue(&muster.cache());
    const auto ids = wert<std::set<const RtInternalIdentifier*>>(
        *root->getRegelNachName("R001"), MetaRegel::KEY_ReferenzierteFeldIdentifierIntern);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ((*ids.begin())->getIndizes(), (std::vector<int>{1, 3}));

    // Now only the unknown field is left. The map still has its entry under the empty key, with an
    // empty field list, so callers can look it up without a special case.
    regel.anzahlReferenzen = 1;
    const auto leer = records.baue(&muster.cache());
    EXPECT_EQ(wert<MetaRegel::RefFelder>(*leer->getRegelNachName("R001"), MetaRegel::KEY_RefFelder),
              (MetaRegel::RefFelder{{"", Felder{}}}));
}

TEST_F(StrukturTest, AssignmentsOwnTheirIdentifiers) {
    // The assignment takes ownership of both identifiers, so they are created with new and the
    // test does not delete them. Sharing one of them with a second owner would free it twice.
    const IIdentifier* quelle = new RtExternalIdentifier("/Verein/Name", {1}, -2);
    const IIdentifier* ziel = new RtExternalIdentifier("/Ziel/Name", {1}, -2);
    const MetaZuordnung zuordnung({quelle}, {{{ziel}, "Name"}}, true, 4);
    // An assignment is given no name of its own and answers with this general one.
    EXPECT_EQ(zuordnung.getName(), "MetaEntity");
    EXPECT_EQ(wert<MetaZuordnung::Einheit>(zuordnung, MetaZuordnung::KEY_Quelleinheit),
              MetaZuordnung::Einheit{quelle});
    // Each target is a pair of identifiers and a text; the second part is the text passed in
    // above.
    EXPECT_EQ(wert<MetaZuordnung::Ziele>(zuordnung, MetaZuordnung::KEY_Zieleinheit).at(0).second,
              "Name");
    EXPECT_TRUE(wert<bool>(zuordnung, MetaZuordnung::KEY_BenutzerEntscheidet));
    EXPECT_EQ(wert<long>(zuordnung, MetaZuordnung::KEY_GruppenIDFuerNaechsteFreie), 4);
}

}  // namespace
}  // namespace talvekrules_42_0::test
