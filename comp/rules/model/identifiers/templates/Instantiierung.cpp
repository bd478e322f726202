/*
 * Resolves templates against an iteration state to get concrete identifiers, and converts between
 * layer specs, index vectors and templates. A state's index vector starts with the usb, so level i
 * of a template corresponds to state position i + 1; the functions here rely on that shift.
 * Negative marker indices select between a value from the state, a semantic key and a fixed value.
 * When a semantic level has no key of its own, the state's semantic value supplies it.
 */
#include "rules/model/identifiers/templates/Instantiierung.h"

#include <algorithm>
#include <stdexcept>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"

namespace talvekrules_42_0 {

namespace {

SemanticIndexSpec schluesselAusState(const IterationState& state) {
    return SemanticIndexSpec(std::string(state.getSemanticValue()));
}

}  // namespace

int resolveLayerIndex(const LayerSpec& spec, const IterationState& state, std::size_t position) {
    // Looks at the start alone, so ranges have to be ruled out beforehand, as
    // instantiateIdentifierTemplate does for its levels.
    switch (spec.getStart()) {
        case INDEX_SEMANTISCH:
            return INDEX_ALLE;
        case INDEX_AUS_ITERATION:
            return state.getIndex(position);
        default:
            return spec.getStart();
    }
}

RtInternalIdentifier instantiateIdentifierTemplate(const IdentifierTemplate& t,
                                                   const IterationState& state) {
    const std::vector<LayerSpec>& levels = t.getLayerSpecs();
    std::vector<int> indizes;
    indizes.reserve(levels.size());
    bool alle = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].isRange()) {
            throw std::invalid_argument(
                "Internal error: the method must not be called for repeatable templates!");
        }
        // Position 0 of the state is the usb, hence i + 1. With levels 4..4 and -1..-1 and state
        // indices 1,7,9, the result is 4,9: the open second level reads position 2, and the 7 goes
        // unused.
        indizes.push_back(resolveLayerIndex(levels[i], state, i + 1));
        // Tests the resolved index, so a level written directly as -4 also asks for a key, just
        // like one written as -6.
        alle = alle || indizes.back() == INDEX_ALLE;
    }
    const int usb = resolveLayerIndex(t.getUsbLayerSpec(), state, 0);
    SemanticIndexSpec semantic = t.getSemanticIndexTemplate().getSemanticIndexSpec(state);
    // The template's own semantic index has priority; the state's value steps in when that comes
    // out empty.
    if (alle && semantic.isLeer()) {
        semantic = schluesselAusState(state);
    }
    return RtInternalIdentifier(std::string(t.getName()), std::move(indizes), usb,
                                std::string(t.getAttribut()), semantic);
}

RtInternalIdentifier instantiateTemplate(const IterationState& state, const IdentifierTemplate& t) {
    return instantiateIdentifierTemplate(t, state);
}

void instantiateTemplate(RtInternalIdentifier& out, const IterationState& state,
                         const IdentifierTemplate& t) {
    // Assigned after instantiation has succeeded, so out keeps its old value when an exception is
    // thrown.
    out = instantiateIdentifierTemplate(t, state);
}

RtInternalIdentifier identifierForIterationState(const std::string& name,
                                                 const IterationState& state,
                                                 const std::string& attribut,
                                                 const SemanticIndexSpec& semanticIndex) {
    const int usb = state.getIndex(0);
    std::vector<int> indizes;
    subVector(state.getIndizes(), 1, state.getIndizes().size(), indizes);
    // Looks for -6 alone: unlike in instantiateIdentifierTemplate, an index that is already -4
    // does not bring in the state's key. State indices 1,-6,3 give usb 1 and indices -4,3.
    const auto semantisch = std::find(indizes.begin(), indizes.end(), INDEX_SEMANTISCH);
    const bool lokalerSchluessel = semantisch != indizes.end() && semanticIndex.isLeer();
    if (semantisch != indizes.end()) {
        *semantisch = INDEX_ALLE;
    }
    return RtInternalIdentifier(std::string(name), std::move(indizes), usb, std::string(attribut),
                                lokalerSchluessel ? schluesselAusState(state) : semanticIndex);
}

RtInternalIdentifier identifierForIterationState(const std::string& name,
                                                 const IterationState& state) {
    // The empty spec lets the state's semantic value become the key if the state contains a -6;
    // without one the identifier has no semantic index.
    return identifierForIterationState(name, state, std::string(), SemanticIndexSpec());
}

std::vector<LayerSpec> layerSpecsForIterationState(const std::vector<LayerSpec>& specs,
                                                   const std::vector<int>& stateIndices) {
    std::vector<LayerSpec> result;
    result.reserve(specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Fixed specs, ranges and semantic levels pass through unchanged.
        if (specs[i].getStart() != INDEX_AUS_ITERATION) {
            result.push_back(specs[i]);
            continue;
        }
        // Checked for open specs alone, so a short state is accepted if the positions it lacks are
        // not open: specs -1..-1 and 2..5 with state index 4 give 4..4 and 2..5. No shift is
        // applied here, so the caller must line both lists up, with the usb in both or in neither.
        if (i >= stateIndices.size()) {
            throw std::invalid_argument(
                "given iteration state is insufficient to resolve all iterations in given layer "
                "spec");
        }
        result.emplace_back(stateIndices[i], stateIndices[i]);
    }
    return result;
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(std::vector<int>&& start,
                                                   std::vector<int>&& end) {
    // Without this check, a shorter end list would be read past its last element in the loop
    // below.
    if (start.size() != end.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with "
            "indices with different sizes!");
    }
    std::vector<LayerSpec> specs;
    specs.reserve(start.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
        specs.emplace_back(start[i], end[i]);
    }
    return specs;
}

// The reverse of startEndIndicesToLayerSpecs: specs 1..3 and 2..2 give lower 1,2 and upper 3,2.
// Position i in both lists belongs to spec i.
LayerBounds splitLayerSpecs(std::vector<LayerSpec>&& specs) {
    LayerBounds bounds;
    bounds.lower.reserve(specs.size());
    bounds.upper.reserve(specs.size());
    for (const LayerSpec& spec : specs) {
        bounds.lower.push_back(spec.getStart());
        bounds.upper.push_back(spec.getEnd());
    }
    return bounds;
}

IdentifierTemplate templateFromIdentifier(const RtInternalIdentifier& id) {
    IdentifierTemplateBuilder builder;
    builder.setName(id.getName())
        .setUsb(id.getUsb())
        .setRelativ(!istAbsoluterPfad(id))
        .setAttribut(id.getAttribut());
    for (const int index : id.getIndizes()) {
        // Marker values are copied like ordinary indices, so -4 becomes the level -4..-4. As the
        // key is left behind, instantiating the template later takes the key from the state then
        // in use.
        builder.addIndex(index);
    }
    return builder.build();
}

}  // namespace talvekrules_42_0
