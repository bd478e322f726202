#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/identifiers/templates/IdentifierTemplate.h"
#include "rules/model/iteration/IterationInterval.h"

namespace talvekrules_42_0 {

// The intervals of templates and identifiers. The filter is borrowed.

/// Bounds from the specs (usb spec first), with the filter and a fixed semantic value.
std::unique_ptr<IterationInterval> createIntervalFromSpecs(std::vector<LayerSpec>&& specs,
                                                           const IterationFilter* filter,
                                                           const std::string& semanticValue);
/// The template's specs with open levels taken from the state, its filter and the state's
/// semantic value. Throws std::invalid_argument when the state is too short for an open level.
std::unique_ptr<IterationInterval> createIntervalForTemplate(const IdentifierTemplate& t,
                                                             const IterationState& state);
/// The identifier's index tuple as lower and upper bound, open positions from the state.
std::unique_ptr<IterationInterval> createIntervalForIdentifier(const RtInternalIdentifier& id,
                                                               const IterationState& state);

}  // namespace talvekrules_42_0
