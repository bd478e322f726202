#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/model/identifiers/SemanticIndexSpec.h"
#include "rules/model/identifiers/templates/LayerSpec.h"
#include "rules/model/iteration/IterationState.h"

namespace talvekrules_42_0 {

class SemanticIndexTemplate;

/// A family of field instances as rule code names it: a field name with a range for the usb
/// and one per repeated level, an optional semantic-index template and an optional table
/// column (`attribut`). Built from a text (parseIdentifierTemplate), from an identifier
/// (templateFromIdentifier) or with IdentifierTemplateBuilder.
///
/// A value type; threads may share a const one. The filter is borrowed and must outlive every
/// template and interval that holds it.
class IdentifierTemplate {
public:
    enum Art : std::int32_t { Leer = 0, Relativ = 1, Absolut = 2 };

    /// The empty template: no name, no levels, no semantic template.
    IdentifierTemplate();
    /// `relativ`: the name is a unique name (kind 1); otherwise an absolute path (kind 2).
    IdentifierTemplate(std::string&& name, LayerSpec usb, std::vector<LayerSpec>&& levels,
                       const SemanticIndexTemplate& semanticTemplate, bool relativ,
                       std::string&& attribut, const IterationFilter* filter);
    IdentifierTemplate(const IdentifierTemplate& other);
    IdentifierTemplate(IdentifierTemplate&& other) noexcept;
    IdentifierTemplate& operator=(const IdentifierTemplate& other);
    IdentifierTemplate& operator=(IdentifierTemplate&& other) noexcept;
    ~IdentifierTemplate();

    const std::string& getName() const { return name_; }
    const LayerSpec& getUsbLayerSpec() const { return usb_; }
    const std::vector<LayerSpec>& getLayerSpecs() const { return levels_; }
    /// Level i; throws std::out_of_range beyond the last level.
    const LayerSpec& getLayerSpec(std::size_t i) const;
    /// The usb spec followed by the levels.
    std::vector<LayerSpec> getAllLayerSpecs() const;
    /// The semantic template; an empty one for the empty template. Lives as long as this
    /// template is unchanged.
    const SemanticIndexTemplate& getSemanticIndexTemplate() const;
    const std::string& getAttribut() const { return attribut_; }
    /// Some level or the usb range has start different from end.
    bool isRepeatable() const { return repeatable_; }
    const IterationFilter* getFilter() const { return filter_; }
    /// The template has a filter, so some of its instances may be skipped: a check over them
    /// that finds no failure cannot answer true.
    bool isUncertain() const { return filter_ != nullptr; }
    bool isLeer() const { return art_ == Leer; }
    bool isRelativ() const { return art_ == Relativ; }
    /// Some level (not the usb) is a range.
    bool hasRangeLevel() const;

    /// Name, usb spec, levels, semantic template, `attribut`, kind; the filter takes no part.
    bool operator<(const IdentifierTemplate& other) const;

private:
    std::string name_;
    LayerSpec usb_;
    std::vector<LayerSpec> levels_;
    std::unique_ptr<SemanticIndexTemplate> semanticTemplate_;
    std::string attribut_;
    bool repeatable_;
    const IterationFilter* filter_;
    Art art_;
};

/// The template of a semantic index: none, a key text, or an identifier template whose
/// instance's value gives the key. A value type.
class SemanticIndexTemplate {
public:
    enum Art : std::int32_t { Leer = 0, Template = 1, Schluessel = 2 };

    SemanticIndexTemplate();
    /// Kind 1.
    explicit SemanticIndexTemplate(const IdentifierTemplate& identifierTemplate);
    /// Kind 2.
    explicit SemanticIndexTemplate(const SemanticIndexSpec& spec);
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
    virtual ~SemanticIndexTemplate();

    Art getArt() const { return art_; }
    const SemanticIndexSpec& getSpec() const { return spec_; }
    const IdentifierTemplate& getIdentifierTemplate() const { return template_; }

    /// Kind 2: the stored spec. Kind 1 with a non-empty state: a spec holding the template
    /// instantiated for the state. Otherwise an empty spec.
    SemanticIndexSpec getSemanticIndexSpec(const IterationState& state) const;

    bool operator<(const SemanticIndexTemplate& other) const;

private:
    Art art_;
    SemanticIndexSpec spec_;
    IdentifierTemplate template_;
};

SemanticIndexTemplate semanticTemplateForKey(std::string&& schluessel);
SemanticIndexTemplate semanticTemplateForTemplate(const IdentifierTemplate& identifierTemplate);
SemanticIndexTemplate emptySemanticTemplate();
/// Kind 0 stays empty, kind 2 is copied, kind 1 becomes the template of its identifier.
SemanticIndexTemplate semanticTemplateFromSpec(const SemanticIndexSpec& spec);

}  // namespace talvekrules_42_0
