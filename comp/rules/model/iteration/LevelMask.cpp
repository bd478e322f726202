/*
 * Answers which levels a mask selects.
 */
#include "rules/model/iteration/LevelMask.h"

namespace talvekrules_42_0 {

bool isMaskSet(const LevelMask& mask) {
    return !mask.empty();
}

bool isMaskEmpty(const LevelMask& mask) {
    return mask.empty();
}

bool isLevelSelected(const LevelMask& mask, std::size_t level) {
    // The size test comes before the access, so {true, false} selects level 1 without reading its
    // flag.
    return mask.empty() || level + 1 >= mask.size() || mask[level];
}

bool isLastLevelSelected(const LevelMask& mask) {
    return mask.empty() || mask.back();
}

}  // namespace talvekrules_42_0
