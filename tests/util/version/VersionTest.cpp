#include <sstream>

#include <gtest/gtest.h>

#include "util/version/Version.h"

namespace varo::util {
namespace {

std::vector<short> komponenten(std::initializer_list<short> werte) {
    return werte;
}

TEST(VersionTest, ReadsRunsOfDigits) {
    struct Fall {
        const char* text;
        std::vector<short> komponenten;
        bool gueltig;
        const char* ausgabe;
    };
    const Fall faelle[] = {
        {"2022, 2, 20, 1", {2022, 2, 20, 1}, true, "2022, 2, 20, 1"},
        {"35.4.6.0", {35, 4, 6, 0}, true, "35, 4, 6, 0"},
        {"v35-4-6-0", {35, 4, 6, 0}, true, "35, 4, 6, 0"},
        {"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
        {"1.2.3.4.5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
        {"40000.1.2.3", {0, 0, 0, 0}, false, ""},
        {"1.40000.2.3", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
        {"007.32767.0.0", {7, 32767, 0, 0}, true, "7, 32767, 0, 0"},
        {"99999999999999999999.1", {0, 0, 0, 0}, false, ""},
        {"", {0, 0, 0, 0}, false, ""},
        {"abc", {0, 0, 0, 0}, false, ""},
    };
    for (const Fall& fall : faelle) {
        const Version v(fall.text);
        EXPECT_EQ(v.getComponents(), fall.komponenten) << fall.text;
        EXPECT_EQ(v.isValid(), fall.gueltig) << fall.text;
        EXPECT_EQ(v.toString(), fall.ausgabe) << fall.text;
    }
    EXPECT_EQ(Version().toString(), "");
    EXPECT_FALSE(Version(1, 2, 3, 4).isValid());
    const char* keiner = nullptr;
    EXPECT_EQ(Version(keiner).getComponents(), komponenten({0, 0, 0, 0}));
}

TEST(VersionTest, ComparesTheFirstFourComponentsAsSignedNumbers) {
    EXPECT_GT(Version("35, 4, 6, 0"), Version("35.4.5.99"));
    EXPECT_EQ(Version("35, 4, 6, 0"), Version("35;4;6;0"));
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4.6"));
    EXPECT_LT(Version(1, 0, 0, -1), Version(1, 0, 0, 0));
    EXPECT_EQ(Version::compare(Version("2.0.0.0"), Version("10.0.0.0")), -1);
    EXPECT_TRUE(Version("1.0.0.0") <= Version("1.0.0.0"));
    EXPECT_TRUE(Version("1.0.0.1") >= Version("1.0.0.0"));
    EXPECT_TRUE(Version("1.0.0.1") != Version("1.0.0.0"));
    EXPECT_EQ(compareValues(3, 3), 0);
    EXPECT_EQ(compareValues(static_cast<short>(-1), static_cast<short>(0)), -1);
}

TEST(VersionTest, SetsComponentsAndKnowsTheModulesVersions) {
    Version v;
    v.setMajor(35);
    v.setMinor(4);
    v.setRelease(6);
    v.setBuild(-2);
    EXPECT_EQ(v.toString(), "35, 4, 6, -2");
    EXPECT_FALSE(v.isValid());
    std::ostringstream out;
    out << v;
    EXPECT_EQ(out.str(), "35, 4, 6, -2");
    EXPECT_EQ(getRequiredHostVersion(), "34.0.0.0");
    EXPECT_EQ(getFileVersion()->toString(), "2022, 2, 20, 1");
    EXPECT_TRUE(getFileVersion()->isValid());
    EXPECT_EQ(getProductVersion()->toString(), "35, 4, 6, 0");
}

}  // namespace
}  // namespace varo::util
