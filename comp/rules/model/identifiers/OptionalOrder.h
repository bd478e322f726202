#pragma once

#include <optional>

namespace talvekrules_42_0 {

/// Orders two optional parts of a key: two present parts by their own order, otherwise the
/// absent one first. Nothing when the parts do not decide (both absent or equivalent).
template <typename T>
std::optional<bool> orderOptional(const T* a, const T* b) {
    if (a != nullptr && b != nullptr) {
        if (*a < *b) {
            return true;
        }
        if (*b < *a) {
            return false;
        }
        return std::nullopt;
    }
    if (a != nullptr || b != nullptr) {
        return a == nullptr;
    }
    return std::nullopt;
}

}  // namespace talvekrules_42_0
