#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/evaluation/values/ValidType.h"

namespace talvekrules_42_0 {
namespace {

struct Verknuepfung {
    ValidType a;
    ValidType b;
    ValidType und;
    ValidType oder;
};

TEST(ValidTypeTest, CombinesEveryPairOfResults) {
    const Verknuepfung faelle[] = {
        {ValidWahr, ValidWahr, ValidWahr, ValidWahr},
        {ValidWahr, ValidUnbestimmt, ValidUnbestimmt, ValidWahr},
        {ValidWahr, ValidFalsch, ValidFalsch, ValidWahr},
        {ValidUnbestimmt, ValidWahr, ValidUnbestimmt, ValidWahr},
        {ValidUnbestimmt, ValidUnbestimmt, ValidUnbestimmt, ValidUnbestimmt},
        {ValidUnbestimmt, ValidFalsch, ValidFalsch, ValidUnbestimmt},
        {ValidFalsch, ValidWahr, ValidFalsch, ValidWahr},
        {ValidFalsch, ValidUnbestimmt, ValidFalsch, ValidUnbestimmt},
        {ValidFalsch, ValidFalsch, ValidFalsch, ValidFalsch},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(verknuepfeUnd(f.a, f.b), f.und) << f.a << " und " << f.b;
        EXPECT_EQ(verknuepfeOder(f.a, f.b), f.oder) << f.a << " oder " << f.b;
    }
}

TEST(ValidTypeTest, ChecksOnlyTheSecondOperand) {
    const auto drei = static_cast<ValidType>(3);
    EXPECT_THROW(verknuepfeUnd(ValidWahr, drei), std::invalid_argument);
    EXPECT_THROW(verknuepfeOder(ValidFalsch, drei), std::invalid_argument);
    // Where the rule hands back the first operand, it comes back as it was.
    EXPECT_EQ(&verknuepfeUnd(drei, ValidWahr), &drei);
    EXPECT_EQ(&verknuepfeOder(drei, ValidFalsch), &drei);
}

}  // namespace
}  // namespace talvekrules_42_0
