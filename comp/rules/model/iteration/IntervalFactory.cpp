/*
 * Turns layer specs into heap-allocated iteration intervals owned by the caller. The template and
 * identifier routes both pass their specs and the state's indices through
 * layerSpecsForIterationState and then meet in createIntervalFromSpecs, which splits the result
 * into bounds and adds filter and semantic value.
 */
#include "rules/model/iteration/IntervalFactory.h"

#include "rules/model/identifiers/templates/Instantiierung.h"

namespace talvekrules_42_0 {

std::unique_ptr<IterationInterval> createIntervalFromSpecs(std::vector<LayerSpec>&& specs,
                                                           const IterationFilter* filter,
                                                           const std::string& semanticValue) {
    LayerBounds bounds = splitLayerSpecs(std::move(specs));
    // The constructor copies the lower bounds but takes over the upper ones, so bounds.upper must
    // not be read after this.
    auto interval =
        std::make_unique<IterationInterval>(bounds.lower, std::move(bounds.upper), filter);
    interval->setFixedSemanticValue(semanticValue);
    return interval;
}

std::unique_ptr<IterationInterval> createIntervalForTemplate(const IdentifierTemplate& t,
                                                             const IterationState& state) {
    return createIntervalFromSpecs(
        layerSpecsForIterationState(t.getAllLayerSpecs(), state.getIndizes()), t.getFilter(),
        state.getSemanticValue());
}

std::unique_ptr<IterationInterval> createIntervalForIdentifier(const RtInternalIdentifier& id,
                                                               const IterationState& state) {
    // The same tuple is passed as start and as end.
    std::vector<LayerSpec> specs =
        startEndIndicesToLayerSpecs(id.getIndexTuple(), id.getIndexTuple());
    return createIntervalFromSpecs(layerSpecsForIterationState(specs, state.getIndizes()), nullptr,
                                   state.getSemanticValue());
}

}  // namespace talvekrules_42_0
