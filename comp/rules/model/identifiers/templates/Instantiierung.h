#pragma once

#include <string>
#include <vector>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/identifiers/templates/IdentifierTemplate.h"
#include "rules/model/iteration/IterationState.h"

namespace talvekrules_42_0 {

// Turning templates into identifiers for an iteration state, and the conversions between
// layer specs and bounds that the iteration needs.

/// The identifier a non-repeatable template names in a state: open levels (-1) from the state,
/// a semantic level (-6) as -4 with the state's semantic value as key unless the template has a
/// semantic template of its own. Throws std::invalid_argument for a template with a range
/// level, and std::out_of_range when the state has no position an open level needs.
RtInternalIdentifier instantiateIdentifierTemplate(const IdentifierTemplate& t,
                                                   const IterationState& state);
/// The same, arguments swapped.
RtInternalIdentifier instantiateTemplate(const IterationState& state, const IdentifierTemplate& t);
/// Writes instantiateTemplate into out.
void instantiateTemplate(RtInternalIdentifier& out, const IterationState& state,
                         const IdentifierTemplate& t);

/// The index of a fixed spec at a state position: -6 gives -4, -1 the state's index.
int resolveLayerIndex(const LayerSpec& spec, const IterationState& state, std::size_t position);

/// The identifier of a state's combination: the usb from position 0, the indices from the
/// others. The first -6 becomes -4 with the state's semantic value as key; a non-empty
/// `semanticIndex` takes precedence over that key.
RtInternalIdentifier identifierForIterationState(const std::string& name,
                                                 const IterationState& state,
                                                 const std::string& attribut,
                                                 const SemanticIndexSpec& semanticIndex);
RtInternalIdentifier identifierForIterationState(const std::string& name,
                                                 const IterationState& state);

/// The specs with each open start (-1) fixed to the state's index at the same position.
/// Throws std::invalid_argument when the state is too short.
std::vector<LayerSpec> layerSpecsForIterationState(const std::vector<LayerSpec>& specs,
                                                   const std::vector<int>& stateIndices);
/// One (start[i], end[i]) per position; throws std::invalid_argument for different sizes.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(std::vector<int>&& start,
                                                   std::vector<int>&& end);

struct LayerBounds {
    std::vector<int> lower;
    std::vector<int> upper;
};
/// The starts and the ends of the specs.
LayerBounds splitLayerSpecs(std::vector<LayerSpec>&& specs);

/// Name and `attribut` of the identifier, usb and indices as fixed values; relative when the
/// name is no path. The identifier's semantic index is not carried over.
IdentifierTemplate templateFromIdentifier(const RtInternalIdentifier& id);

}  // namespace talvekrules_42_0
