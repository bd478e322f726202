/*
 * Gathers the parts of an identifier template through chained setters and hands copies of them to
 * the template's constructor in build(). Levels accumulate in call order, while the other setters
 * overwrite what was set before. Because build() leaves the builder untouched, it can be changed
 * further and built again.
 */
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"

#include "rules/model/identifiers/IndexKonstanten.h"

namespace talvekrules_42_0 {

IdentifierTemplateBuilder::IdentifierTemplateBuilder()
    : usb_(0, 0), relativ_(false), filter_(nullptr) {}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setName(const std::string& name) {
    name_ = name;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUsb(int n) {
    return setUsbRange(n, n);
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setUsbRange(int start, int end) {
    usb_ = LayerSpec(start, end);
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::addIndex(int n) {
    return addIndexRange(n, n);
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::addIndexRange(int start, int end) {
    // Call order fixes the level's position: addIndex(2) followed by addIndexRange(1, 3) gives
    // 2..2, then 1..3. Nothing is replaced, so setting levels twice on one builder doubles them.
    levels_.emplace_back(start, end);
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setRelativ(bool relativ) {
    relativ_ = relativ;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setAttribut(const std::string& attribut) {
    attribut_ = attribut;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setFilter(const IterationFilter* filter) {
    filter_ = filter;
    return *this;
}

// Shares its field with setSemanticKey and setSemanticTemplate; the last of the three to be called
// wins.
IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticIndexTemplate(
    const SemanticIndexTemplate& semantic) {
    semantic_ = semantic;
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticKey(
    const std::string& schluessel) {
    semantic_ = semanticTemplateForKey(std::string(schluessel));
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::setSemanticTemplate(
    const IdentifierTemplate& identifierTemplate) {
    semantic_ = semanticTemplateForTemplate(identifierTemplate);
    return *this;
}

IdentifierTemplateBuilder& IdentifierTemplateBuilder::replaceOpenLevels(int v) {
    for (LayerSpec& level : levels_) {
        // Tests the start alone and does not touch the usb. With v = 7, levels -1..-1 and 4..4
        // become 7..7 and 4..4; levels added after this call stay open.
        if (level.getStart() == INDEX_AUS_ITERATION) {
            level = LayerSpec(v, v);
        }
    }
    return *this;
}

// Replaces the levels instead of appending to them. A semantic template or filter set on the
// builder earlier stays in force. An empty template is not relative, so building from it gives one
// of kind Absolut.
IdentifierTemplateBuilder& IdentifierTemplateBuilder::fromTemplate(const IdentifierTemplate& t) {
    name_ = t.getName();
    usb_ = t.getUsbLayerSpec();
    levels_ = t.getLayerSpecs();
    relativ_ = t.isRelativ();
    attribut_ = t.getAttribut();
    return *this;
}

IdentifierTemplate IdentifierTemplateBuilder::build() const {
    // The constructor takes rvalues, so temporaries are made for it to consume while the builder
    // keeps its own strings and levels.
    return IdentifierTemplate(std::string(name_), usb_, std::vector<LayerSpec>(levels_), semantic_,
                              relativ_, std::string(attribut_), filter_);
}

}  // namespace talvekrules_42_0
