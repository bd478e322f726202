#include <set>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules/evaluation/values/ZABDate.h"
#include "rules/evaluation/values/ZABString.h"

namespace talvekrules_42_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

TEST(ZABStringTest, ConcatenationKeepsUncertaintyOnlyWhileNothingCertainIsAdded) {
    EXPECT_TRUE((ZABString::UNCERTAIN + ZABString::UNCERTAIN).isUncertain());
    EXPECT_FALSE((ZABString::UNCERTAIN + std::string("a")).isUncertain());
    EXPECT_TRUE((ZABString::UNCERTAIN + std::string()).isUncertain());
    EXPECT_FALSE((ZABString::UNCERTAIN + ZABString("b", false, false)).isUncertain());
    EXPECT_TRUE((ZABString("a", false, false) + ZABString::UNDETERMINED).isUndetermined());
    const ZABString ab = ZABString("a", false, false) + std::string("b");
    EXPECT_EQ(ab.getText(), "ab");
    EXPECT_TRUE(ab.hasValue());
    EXPECT_FALSE(ZABString::UNDETERMINED.hasValue());
}

TEST(ZABStringTest, ComparesTextsOnly) {
    EXPECT_TRUE(ZABString("x", true, false) == ZABString("x", false, true));
    EXPECT_TRUE(ZABString("ab", false, false) < ZABString("abc", false, false));
    EXPECT_TRUE(ZABString("B", false, false) < ZABString("a", false, false));
    EXPECT_FALSE(ZABString("a", false, false) < ZABString("a", true, false));
}

ZABDate datum(const char* text, bool unsicher = false) {
    return ZABDate(time_from_string(text), unsicher, false);
}

TEST(ZABDateTest, MaxAndMinPreferDatesWithValue) {
    const ZABDate frueh = datum("2021-03-01 00:00:00");
    const ZABDate spaet = datum("2021-05-01 00:00:00", true);
    EXPECT_EQ(frueh.max(spaet).getTime(), spaet.getTime());
    EXPECT_TRUE(frueh.max(spaet).isUncertain());
    EXPECT_EQ(spaet.min(frueh).getTime(), frueh.getTime());
    EXPECT_EQ(frueh.max(ZABDate::NONE), frueh);
    EXPECT_EQ(ZABDate::UNCERTAIN.min(frueh), frueh.asUncertain());
    EXPECT_FALSE(ZABDate::NONE.max(ZABDate::NONE).hasValue());
    EXPECT_EQ(frueh.max(ZABDate::UNDETERMINED), ZABDate::UNDETERMINED);
    EXPECT_EQ(ZABDate::UNDETERMINED.min(ZABDate::NONE), ZABDate::UNDETERMINED);
    EXPECT_FALSE(ZABDate::UNDETERMINED.asUncertain() == ZABDate::UNDETERMINED);
    EXPECT_TRUE(ZABDate::UNDETERMINED.asUncertain().isUndetermined());
}

TEST(ZABDateTest, OrdersDistinctDatesStrictly) {
    const std::set<ZABDate> daten = {
        datum("2021-05-01 00:00:00"),
        ZABDate::NONE,
        datum("2021-03-01 00:00:00", true),
        datum("2021-03-01 00:00:00"),
        ZABDate::UNDETERMINED,
        ZABDate::UNCERTAIN,
        ZABDate::NONE,
    };
    ASSERT_EQ(daten.size(), 6u);
    auto it = daten.begin();
    EXPECT_EQ(*it++, ZABDate::NONE);
    EXPECT_EQ(*it++, ZABDate::UNDETERMINED);
    EXPECT_EQ(*it++, ZABDate::UNCERTAIN);
    EXPECT_EQ(*it++, datum("2021-03-01 00:00:00"));
    EXPECT_EQ(*it++, datum("2021-03-01 00:00:00", true));
    EXPECT_EQ(*it, datum("2021-05-01 00:00:00"));
}

}  // namespace
}  // namespace talvekrules_42_0
