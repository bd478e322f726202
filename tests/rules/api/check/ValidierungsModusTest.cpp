#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

#include "rules/api/check/ValidierungsModus.h"

namespace talvekrules_42_0 {
namespace {

TEST(ValidierungsModusTest, DefaultsReportWithoutTaxDataAtTheCurrentSecond) {
    const auto vorher = boost::posix_time::second_clock::local_time();
    const ValidierungsModus modus;
    const auto nachher = boost::posix_time::second_clock::local_time();

    EXPECT_EQ(modus.steuernummerDefinition, nullptr);
    EXPECT_TRUE(modus.darstellung.getEintraege().empty());
    EXPECT_EQ(modus.modus1, 2);
    EXPECT_EQ(modus.meldeModus, 2);
    EXPECT_LE(vorher, modus.referenzzeit);
    EXPECT_LE(modus.referenzzeit, nachher);
    EXPECT_EQ(modus.referenzzeit.time_of_day().fractional_seconds(), 0);
}

TEST(ValidierungsModusTest, CopyTakesEveryFieldAndOwnsItsDisplaySettings) {
    ValidierungsModus original;
    original.darstellung.setWert("DezimalTrenner", ",");
    original.meldeModus = 1;
    original.modus1 = 7;

    ValidierungsModus kopie(original);
    original.darstellung.setWert("DezimalTrenner", ".");

    EXPECT_EQ(kopie.darstellung.getWert("DezimalTrenner"), ",");
    EXPECT_EQ(kopie.meldeModus, 1);
    EXPECT_EQ(kopie.modus1, 7);
    EXPECT_EQ(kopie.referenzzeit, original.referenzzeit);
}

TEST(ValidierungsModusTest, DefaultInstanceIsOneObject) {
    const ValidierungsModus& standard = ValidierungsModus::getDefault();
    EXPECT_EQ(&standard, &ValidierungsModus::getDefault());
    EXPECT_EQ(standard.meldeModus, 2);
    EXPECT_EQ(standard.steuernummerDefinition, nullptr);
}

}  // namespace
}  // namespace talvekrules_42_0
