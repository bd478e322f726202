#include <gtest/gtest.h>

#include "Musterdaten.h"

namespace talvekrules_42_0::test {
namespace {

TEST(MetaDatenartVZAppTest, BuildsTheSample) {
    const Musterdaten muster;
    EXPECT_EQ(muster.root().getName(), "Musterverfahren_Spendenmeldung_2025_1");
}

}  // namespace
}  // namespace talvekrules_42_0::test
