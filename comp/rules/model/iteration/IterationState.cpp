/*
 * Takes over the caller's index vector and semantic text by move, and swaps two states member by
 * member without copying the indices.
 */
#include "rules/model/iteration/IterationState.h"

namespace talvekrules_42_0 {

IterationState::IterationState(std::vector<int>&& indizes, std::string&& semanticValue)
    : indizes_(std::move(indizes)), semanticValue_(std::move(semanticValue)) {}

IterationState::~IterationState() = default;

void IterationState::swap(IterationState& other) noexcept {
    indizes_.swap(other.indizes_);
    semanticValue_.swap(other.semanticValue_);
}

}  // namespace talvekrules_42_0
