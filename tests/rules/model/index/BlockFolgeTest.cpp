#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/index/BlockFolge.h"

namespace talvekrules_42_0 {
namespace {

using Folge = BlockFolge<std::string, 2>;  // blocks of four

Folge folgeBis(int anzahl) {
    Folge folge;
    for (int i = 0; i < anzahl; ++i) {
        folge.push_back(std::to_string(i));
    }
    return folge;
}

// Callers keep references into the sequence while it grows; a copy, or a sequence assigned
// to, must keep that promise as well as the original.
TEST(BlockFolgeTest, CopiesKeepTheirElementsInPlaceWhileTheyGrow) {
    const Folge original = folgeBis(6);
    Folge kopie(original);
    Folge zugewiesen = folgeBis(1);
    zugewiesen = original;
    for (Folge* folge : {&kopie, &zugewiesen}) {
        const std::string* sechster = &(*folge)[5];
        for (int i = 6; i < 11; ++i) {
            folge->push_back(std::to_string(i));
        }
        EXPECT_EQ(&(*folge)[5], sechster);
        ASSERT_EQ(folge->size(), 11u);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ((*folge)[static_cast<std::size_t>(i)], std::to_string(i));
        }
    }
    EXPECT_EQ(original.size(), 6u);
    EXPECT_EQ(original.at(5), "5");
    EXPECT_THROW(original.at(6), std::out_of_range);
}

}  // namespace
}  // namespace talvekrules_42_0
