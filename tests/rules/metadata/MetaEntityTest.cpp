/*
 * Checks that an entity answers only for the keys it was constructed with, yields an empty value
 * for a key not yet set, and throws for others without changing its key set.
 */
#include <vector>

#include <gtest/gtest.h>

#include "rules/metadata/entity/MetaEntity.h"
#include "rules/metadata/entity/SchluesselNichtDefiniertException.h"

namespace talvekrules_42_0 {
namespace {

// The list ends at nullptr, and the repeated name counts once, giving 2 keys.
constexpr const char* kSchluessel[] = {"DezimalTrenner", "Name", "Name", nullptr};

// Also checks that the exception, and a copy of it, still refer to the entity. The fallback text
// makes the caller's comparison fail if nothing is thrown.
std::string meldungFuer(const MetaEntity& entity, const std::string& key) {
    try {
        entity.getWert(key);
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_EQ(e.getSchluessel(), key);
        EXPECT_EQ(e.getEntity(), &entity);
        const std::vector<SchluesselNichtDefiniertException> kopien{e};
        EXPECT_EQ(kopien.front().getEntity(), &entity);
        return e.what();
    }
    return "no exception";
}

TEST(MetaEntityTest, UnsetKeysShareOneEmptyValue) {
    const MetaEntity a(kSchluessel);
    const MetaEntity b(kSchluessel);
    EXPECT_EQ(a.getSchluessel().size(), 2u);
    EXPECT_TRUE(a.getWert("Name").empty());
    // Comparing addresses shows that unset keys return one shared object, even across entities.
    EXPECT_EQ(&a.getWert("Name"), &a.getWert("DezimalTrenner"));
    EXPECT_EQ(&a.getWert("Name"), &b.getWert("Name"));
    EXPECT_EQ(a.getName(), "MetaEntity");
}

TEST(MetaEntityTest, SettingReplacesAndAnEmptyValueUnsets) {
    MetaEntity entity(kSchluessel);
    entity.setWert("Name", std::string("erst"));
    entity.setWert("Name", std::string("dann"));
    EXPECT_EQ(boost::any_cast<std::string>(entity.getWert("Name")), "dann");
    // An empty any removes the earlier value, but the key stays readable.
    entity.setWert("Name", boost::any());
    EXPECT_TRUE(entity.getWert("Name").empty());
}

TEST(MetaEntityTest, KeysOutsideTheSetThrowAndChangeNothing) {
    MetaEntity entity(kSchluessel);
    // Keys are case-sensitive, so this spelling differs from DezimalTrenner.
    EXPECT_EQ(meldungFuer(entity, "dezimaltrenner"),
              "Unbekannter Schluessel 'dezimaltrenner' beim Zugriff auf die "
              "Metadatenschnittstelle.");
    EXPECT_EQ(meldungFuer(entity, ""),
              "Unbekannter Schluessel '' beim Zugriff auf die Metadatenschnittstelle.");
    EXPECT_THROW(entity.setWert("Feld", 1), SchluesselNichtDefiniertException);
    EXPECT_EQ(entity.getSchluessel().count("Feld"), 0u);
}

}  // namespace
}  // namespace talvekrules_42_0
