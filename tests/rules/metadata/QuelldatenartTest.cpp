/*
 * Tests a root for source data that is built from a DatenartDescriptor and a target root instead
 * of a generated record. One test checks how the descriptor parses its list of source fields; the
 * fixture's baue then combines a descriptor, the sample root as target and a single field array.
 * The remaining tests check which keys such a root can answer and what it lacks without containers
 * and assignment data.
 */
#include <gtest/gtest.h>

#include "Musterdaten.h"
#include "rules/metadata/datenart/DatenartDescriptor.h"

namespace talvekrules_42_0::test {
namespace {

using Root = MetaDatenartVZApp;

// Only the year and the source field list vary between tests; the other arguments are fixed values
// that the tests compare against.
std::unique_ptr<DatenartDescriptor> beschreibung(unsigned vz, const std::string& quellfelder) {
    return std::make_unique<DatenartDescriptor>("Spendenmeldung", "Meldung der Spenden", vz, "3.1",
                                                "1.0", "main", true, true, false, "Wurzel", "2.0",
                                                "urn:dvl", "1", "urn:anhang", 0, '.', quellfelder);
}

TEST(DatenartDescriptorTest, ParsesTheSourceFields) {
    const auto leer = beschreibung(2019, "");
    EXPECT_TRUE(leer->getZuordnungReferenzierteQuellfelder().empty());
    // Semicolons separate the entries, and each entry is a path with its indices in brackets.
    const auto drei = beschreibung(2019,
                                   "/Spenden/Spender/Name[1,1];/Verein/Name[1];"
                                   "/Spenden/Spender/Name[1,1]");
    const auto& felder = drei->getZuordnungReferenzierteQuellfelder();
    ASSERT_EQ(felder.size(), 3u);  // one instance named twice stays twice
    std::multiset<std::string> namen;
    for (const IIdentifier* id : felder) {
        namen.insert(id->getName());
    }
    EXPECT_EQ(namen.count("/Spenden/Spender/Name"), 2u);
    EXPECT_EQ(drei->getDezimaltrenner(), '.');
    EXPECT_EQ(drei->geteXMLRootElementName(), "Wurzel");
}

class QuelldatenartTest : public ::testing::Test {
protected:
    std::unique_ptr<Root> baue(const DatenartDescriptor& descriptor) {
        // The root gets only the second field array of the sample, closed by a null pointer, and
        // null in place of assignment data.
        const GeneratedFeldRecord* const felder[] = {records.felder[1].data(), nullptr};
        return std::make_unique<Root>(descriptor, &muster.root(), nullptr, felder);
    }

    // The sample root is the target of the roots built here. Those are locals of the tests and so
    // are gone before this member is destroyed.
    Musterdaten muster;
    Musterrecords records;
};

TEST_F(QuelldatenartTest, TakesItsKeysFromDescriptorAndTarget) {
    const auto descriptor = beschreibung(2019, "/Spenden/Nummer[1]");
    const auto quelle = baue(*descriptor);
    // The name stays empty even though the descriptor was given one.
    EXPECT_EQ(quelle->getName(), "");
    EXPECT_EQ(quelle->getSchluessel().size(), 46u);
    // The descriptor's numeric year comes back as text, and the base year has the same value. The
    // application name below is not among the descriptor's arguments; it comes from the target.
    EXPECT_EQ(boost::any_cast<std::string>(quelle->getWert(Root::KEY_VZ)), "2019");
    EXPECT_EQ(boost::any_cast<std::string>(quelle->getWert(Root::KEY_BaseYear)), "2019");
    EXPECT_EQ(boost::any_cast<std::string>(quelle->getWert(Root::KEY_AppVersion)), "3.1");
    EXPECT_EQ(boost::any_cast<std::string>(quelle->getWert(Root::KEY_Anwendung)),
              "Musterverfahren");
    EXPECT_TRUE(boost::any_cast<bool>(quelle->getWert(Root::KEY_BasisDV)));
    EXPECT_FALSE(boost::any_cast<bool>(quelle->getWert(Root::KEY_Feldnamen_Eindeutig)));
    EXPECT_EQ(boost::any_cast<const IMetaDatenartVZApp*>(quelle->getWert(Root::KEY_ZielDatenart)),
              &muster.root());
    EXPECT_EQ(quelle->getValidierung()->getDezimaltrenner(), '.');
    EXPECT_TRUE(quelle->getValidierung()->istQuellDatenart());
    EXPECT_EQ(quelle->getValidierung()->getJahr(), 2019);

    // Year 0 leaves the key without a value. The temporary descriptor lives until the end of the
    // full expression and so outlasts the query.
    EXPECT_TRUE(baue(*beschreibung(0, ""))->getWert(Root::KEY_VZ).empty());
}

TEST_F(QuelldatenartTest, HasFieldsButNoGroups) {
    const auto descriptor = beschreibung(2019, "");
    const auto quelle = baue(*descriptor);
    EXPECT_NE(quelle->getFeldNachPfad("/Spenden/Spender/Name"), nullptr);
    EXPECT_EQ(quelle->getContainer("/Spenden"), nullptr);
    EXPECT_FALSE(quelle->getValidierung()->hatMetaContainer("/Spenden"));
    // With no container to give a bound, the answer is -2.
    EXPECT_EQ(quelle->getValidierung()->getMaxUsb("SpenderName"), -2);
    // Without assignment data the guarded keys still refuse.
    EXPECT_THROW(quelle->getWert(Root::KEY_ZuordnungReferenzierteQuellfelder), std::runtime_error);
}

}  // namespace
}  // namespace talvekrules_42_0::test
