/*
 * Models the semantic part of an identifier template as one of three kinds: nothing, a fixed key,
 * or a nested template. The free functions pick the kind from a key text, a template or an
 * existing spec. getSemanticIndexSpec goes the other way and yields the spec that applies in one
 * iteration.
 */
#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/identifiers/templates/IdentifierTemplate.h"
#include "rules/model/identifiers/templates/Instantiierung.h"

namespace talvekrules_42_0 {

SemanticIndexTemplate::SemanticIndexTemplate() : art_(Leer) {}

SemanticIndexTemplate::SemanticIndexTemplate(const IdentifierTemplate& identifierTemplate)
    : art_(Template), template_(identifierTemplate) {}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& spec)
    : art_(Schluessel), spec_(spec) {}

SemanticIndexTemplate::~SemanticIndexTemplate() = default;

SemanticIndexSpec SemanticIndexTemplate::getSemanticIndexSpec(const IterationState& state) const {
    if (art_ == Schluessel) {
        return spec_;
    }
    // A nested template needs iteration values to become an identifier, so with an empty state it
    // yields the same default spec as the empty kind. A key does not depend on the state.
    if (art_ == Template && !state.isEmpty()) {
        return SemanticIndexSpec(instantiateTemplate(state, template_));
    }
    return SemanticIndexSpec();
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
    if (art_ != other.art_) {
        return art_ < other.art_;
    }
    // Both members are compared whatever the kind; the one a kind does not use was never set by
    // its constructor, so it ties.
    if (spec_ < other.spec_) {
        return true;
    }
    if (other.spec_ < spec_) {
        return false;
    }
    return template_ < other.template_;
}

SemanticIndexTemplate semanticTemplateForKey(std::string&& schluessel) {
    return SemanticIndexTemplate(SemanticIndexSpec(std::move(schluessel)));
}

SemanticIndexTemplate semanticTemplateForTemplate(const IdentifierTemplate& identifierTemplate) {
    return SemanticIndexTemplate(identifierTemplate);
}

SemanticIndexTemplate emptySemanticTemplate() {
    return SemanticIndexTemplate();
}

SemanticIndexTemplate semanticTemplateFromSpec(const SemanticIndexSpec& spec) {
    switch (spec.getArt()) {
        case SemanticIndexSpec::Schluessel:
            return SemanticIndexTemplate(spec);
        case SemanticIndexSpec::Identifier:
            // An identifier spec that holds no identifier becomes the empty template.
            if (spec.getIdentifier() != nullptr) {
                return SemanticIndexTemplate(templateFromIdentifier(*spec.getIdentifier()));
            }
            break;
        case SemanticIndexSpec::Leer:
            break;
    }
    return SemanticIndexTemplate();
}

}  // namespace talvekrules_42_0
