/*
 * Tests the helpers for random identifiers, for gathering fields from a container tree, and for
 * the schema version. The tree is built from fake metadata whose lists are set by hand, while the
 * version tests change one settings object and read it through a plugin context that points to it.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "varoapi/Einstellungen.h"
#include "varoapi/PluginContext.h"
#include "varozab2/FakeMetaDatenart.h"
#include "varozab2/ndh/DatenverarbeitungsHilfen.h"

namespace {

using talvekrules_42_0::IMetaContainer;
using talvekrules_42_0::IMetaFeld;

TEST(DatenverarbeitungsHilfen, DrawsThreeCharactersThatAvoidTheExcludedTexts) {
    const std::set<std::string> ausgeschlossen{"1", "A", "Z"};
    // One draw proves little: with 34 characters to choose from evenly, three that ignored the
    // exclusions would still pass about three times in four.
    for (int i = 0; i < 50; ++i) {
        const std::string id = varo::zab2::createRandomIdentifier(ausgeschlossen);
        ASSERT_EQ(id.size(), 3u);
        EXPECT_EQ(id.find_first_not_of("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"), std::string::npos);
        EXPECT_EQ(id.find_first_of("1AZ"), std::string::npos) << id;
    }
}

TEST(DatenverarbeitungsHilfen, CollectsFieldsOfAContainerBeforeThoseOfItsChildren) {
    testhilfe::FakeDatenart meta;
    for (const char* pfad : {"/A/a1", "/A/a2", "/A/B/b1", "/A/C/c1"}) {
        meta.feld(pfad);
    }
    // Turns paths into the exact vector type the metadata stores. Each path must already be
    // registered, or the lookup throws.
    const auto felder = [&](const std::vector<std::string>& pfade) {
        std::vector<const IMetaFeld*> liste;
        liste.reserve(pfade.size());
        for (const std::string& pfad : pfade) {
            liste.push_back(meta.feldZeiger(pfad));
        }
        return liste;
    };
    // Leaves need an explicit empty list, because reading a key that was never set throws.
    const auto keineKinder = std::vector<const IMetaContainer*>{};
    auto& b = meta.container("/A/B");
    b.setze("FelderListe", felder({"/A/B/b1"}));
    b.setze("ContainerListe", keineKinder);
    auto& c = meta.container("/A/C");
    c.setze("FelderListe", felder({"/A/C/c1"}));
    c.setze("ContainerListe", keineKinder);
    auto& a = meta.container("/A");
    a.setze("FelderListe", felder({"/A/a1", "/A/a2"}));
    a.setze("ContainerListe", std::vector<const IMetaContainer*>{&b, &c});

    // Starting with c1 shows that results are appended and not deduplicated: it appears first and
    // again last.
    std::vector<const IMetaFeld*> gesammelt{meta.feldZeiger("/A/C/c1")};
    varo::zab2::collectFields(&a, gesammelt);
    EXPECT_EQ(gesammelt, felder({"/A/C/c1", "/A/a1", "/A/a2", "/A/B/b1", "/A/C/c1"}));

    auto& ohneListe = meta.container("/D");
    // The key exists but holds an empty value, so the lookup succeeds and the cast fails. An unset
    // key would throw a different exception.
    ohneListe.setze("FelderListe", boost::any());
    EXPECT_THROW(varo::zab2::collectFields(&ohneListe, gesammelt), boost::bad_any_cast);
    EXPECT_THROW(varo::zab2::collectFields(nullptr, gesammelt), std::invalid_argument);
}

TEST(DatenverarbeitungsHilfen, ReadsTheSchemaVersionFromTheSettings) {
    varo::host::Einstellungen einstellungen;
    varo::host::PluginContext kontext(&einstellungen);
    EXPECT_EQ(varo::zab2::getSchemaVersion(&kontext), 8);
    EXPECT_EQ(varo::zab2::getSchemaNamespaceForVersion(&kontext), "Nicht unterstuetzt");
    einstellungen.set("schema.version", "11");
    EXPECT_EQ(varo::zab2::getSchemaVersion(&kontext), 11);
    EXPECT_EQ(varo::zab2::getSchemaNamespaceForVersion(&kontext), varo::zab2::kSchemaNamespace11);
    // Text that is no number falls back to 8, not to the 11 read before.
    einstellungen.set("schema.version", "elf");
    EXPECT_EQ(varo::zab2::getSchemaVersion(&kontext), 8);

    varo::host::PluginContext ohneEinstellungen(nullptr);
    EXPECT_EQ(varo::zab2::getSchemaVersion(&ohneEinstellungen), 8);
}

}  // namespace
