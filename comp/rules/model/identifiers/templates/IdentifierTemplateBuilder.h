#pragma once

#include <string>
#include <vector>

#include "rules/model/identifiers/templates/IdentifierTemplate.h"

namespace talvekrules_42_0 {

/// Collects the parts of an IdentifierTemplate step by step. Every setter returns the builder.
/// Starts with no name, usb (0, 0), no levels, an empty semantic template, absolute, no
/// `attribut` and no filter. A builder belongs to one thread.
class IdentifierTemplateBuilder {
public:
    IdentifierTemplateBuilder();

    IdentifierTemplateBuilder& setName(const std::string& name);
    /// The range n..n.
    IdentifierTemplateBuilder& setUsb(int n);
    IdentifierTemplateBuilder& setUsbRange(int start, int end);
    /// Appends the level n..n.
    IdentifierTemplateBuilder& addIndex(int n);
    IdentifierTemplateBuilder& addIndexRange(int start, int end);
    IdentifierTemplateBuilder& setRelativ(bool relativ);
    IdentifierTemplateBuilder& setAttribut(const std::string& attribut);
    /// The filter is borrowed; it must outlive the templates built with it.
    IdentifierTemplateBuilder& setFilter(const IterationFilter* filter);
    IdentifierTemplateBuilder& setSemanticIndexTemplate(const SemanticIndexTemplate& semantic);
    /// A kind-2 semantic template with the key.
    IdentifierTemplateBuilder& setSemanticKey(const std::string& schluessel);
    /// A kind-1 semantic template with the identifier template.
    IdentifierTemplateBuilder& setSemanticTemplate(const IdentifierTemplate& identifierTemplate);
    /// Every level whose start is -1 becomes v..v.
    IdentifierTemplateBuilder& replaceOpenLevels(int v);
    /// Takes name, usb, levels, the relative flag and `attribut` of a template; not its semantic
    /// template or filter.
    IdentifierTemplateBuilder& fromTemplate(const IdentifierTemplate& t);

    IdentifierTemplate build() const;

private:
    std::string name_;
    LayerSpec usb_;
    std::vector<LayerSpec> levels_;
    SemanticIndexTemplate semantic_;
    bool relativ_;
    std::string attribut_;
    const IterationFilter* filter_;
};

}  // namespace talvekrules_42_0
