#pragma once

#include <cstddef>
#include <vector>

namespace talvekrules_42_0 {

/// Which levels an iteration narrows to the maxima found in the data: one flag per level. An
/// empty mask selects every level, and so does the last flag for every level beyond it.
using LevelMask = std::vector<bool>;

bool isMaskSet(const LevelMask& mask);
bool isMaskEmpty(const LevelMask& mask);
/// True for an empty mask and for every level at or beyond the last entry; otherwise the
/// level's flag.
bool isLevelSelected(const LevelMask& mask, std::size_t level);
/// True for an empty mask; otherwise the last flag.
bool isLastLevelSelected(const LevelMask& mask);

}  // namespace talvekrules_42_0
