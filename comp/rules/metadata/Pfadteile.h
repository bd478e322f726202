#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The text after the last '/': "B" for "/A/B"; the whole text when it holds no '/'.
std::string getLetzterPfadteil(const std::string& pfad);

}  // namespace talvekrules_42_0
