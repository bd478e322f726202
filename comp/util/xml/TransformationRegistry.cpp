/*
 * Keeps the transformations and the replacements written for them in two parallel lists, entries_
 * and replacements_. The index returned by add addresses both, so they must grow together and
 * nothing may be removed or reordered.
 */
#include "util/xml/TransformationRegistry.h"

#include <stdexcept>

namespace varo::util::xml {

std::size_t TransformationRegistry::add(const std::string& path, const std::string& text) {
    // The function lives on the heap, so the raw pointer in the entry stays good when
    // ownedFunctions_ grows.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(text));
    return add(path, ownedFunctions_.back().get());
}

std::size_t TransformationRegistry::add(const std::string& path,
                                        ITransformationFunction* function) {
    if (function == nullptr) {
        throw std::invalid_argument("Eine Transformation braucht eine Funktion");
    }
    entries_.emplace_back(path, function);
    replacements_.emplace_back();
    return entries_.size() - 1;
}

void TransformationRegistry::recordReplacement(std::size_t index, Replacement replacement) {
    // An index that add never returned throws std::out_of_range, whereas getReplacements answers
    // it with an empty list.
    replacements_.at(index).push_back(replacement);
}

std::vector<TransformationRegistry::Replacement> TransformationRegistry::getReplacements(
    std::size_t index) const {
    return index < replacements_.size() ? replacements_[index] : std::vector<Replacement>();
}

std::vector<TransformationRegistry::Replacement> TransformationRegistry::getReplacements(
    const std::string& path) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == path) {
            return replacements_[i];
        }
    }
    return {};
}

}  // namespace varo::util::xml
