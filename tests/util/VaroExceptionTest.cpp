#include <gtest/gtest.h>

#include "util/VaroException.h"

namespace varo::exception {
namespace {

TEST(VaroExceptionTest, CarriesCodeAndMessage) {
    const char* keiner = nullptr;
    EXPECT_STREQ(VaroException(keiner).what(), "");
    EXPECT_STREQ(VaroException(610001014, keiner).what(), "");
    EXPECT_EQ(VaroException("x").getCode(), 610001001);
    EXPECT_EQ(VaroException(std::string("x")).getCode(), 610001001);
    const VaroException original(610001053, std::string("Pfad"));
    VaroException kopie(original);
    EXPECT_EQ(kopie.getCode(), 610001053);
    EXPECT_STREQ(kopie.what(), "Pfad");
    EXPECT_NE(kopie.what(), original.what());
    kopie = VaroException(7, "neu");
    EXPECT_EQ(kopie.getCode(), 7);
    EXPECT_EQ(kopie.getMessage(), "neu");
    try {
        throw VaroException(original);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Pfad");
    }
}

}  // namespace
}  // namespace varo::exception
