/*
 * Implements the template value: construction, deep copy, access to its layer specs, and a strict
 * ordering. The semantic template is held by pointer because it contains an identifier template
 * itself; copies therefore recurse, and a null pointer ends the nesting. Whether the template is
 * repeatable is computed once at construction and then carried along by copies and moves.
 */
#include "rules/model/identifiers/templates/IdentifierTemplate.h"

#include <algorithm>
#include <stdexcept>

#include "rules/model/identifiers/OptionalOrder.h"

namespace talvekrules_42_0 {

namespace {

// With a fixed usb and levels 2..2 and 1..3 the answer is true because of the second level; a
// range in the usb alone is enough too.
bool istRepeatable(const LayerSpec& usb, const std::vector<LayerSpec>& levels) {
    return usb.isRange() || std::any_of(levels.begin(), levels.end(),
                                        [](const LayerSpec& l) { return l.isRange(); });
}

std::unique_ptr<SemanticIndexTemplate> kopie(const std::unique_ptr<SemanticIndexTemplate>& p) {
    return p ? std::make_unique<SemanticIndexTemplate>(*p) : nullptr;
}

}  // namespace

// The semantic template stays null: a SemanticIndexTemplate holds an IdentifierTemplate by value,
// so creating one here could recurse without end.
IdentifierTemplate::IdentifierTemplate()
    : usb_(0, 0), repeatable_(false), filter_(nullptr), art_(Leer) {}

// Members are initialised in declaration order, and repeatable_ comes after usb_ and levels_. It
// reads those members, since the levels parameter has been moved from by then; moving repeatable_
// ahead of them in the class would make it read uninitialised data.
IdentifierTemplate::IdentifierTemplate(std::string&& name, LayerSpec usb,
                                       std::vector<LayerSpec>&& levels,
                                       const SemanticIndexTemplate& semanticTemplate, bool relativ,
                                       std::string&& attribut, const IterationFilter* filter)
    : name_(std::move(name)),
      usb_(usb),
      levels_(std::move(levels)),
      semanticTemplate_(std::make_unique<SemanticIndexTemplate>(semanticTemplate)),
      attribut_(std::move(attribut)),
      repeatable_(istRepeatable(usb_, levels_)),
      filter_(filter),
      art_(relativ ? Relativ : Absolut) {}

IdentifierTemplate::IdentifierTemplate(const IdentifierTemplate& other)
    : name_(other.name_),
      usb_(other.usb_),
      levels_(other.levels_),
      semanticTemplate_(kopie(other.semanticTemplate_)),
      attribut_(other.attribut_),
      repeatable_(other.repeatable_),
      filter_(other.filter_),
      art_(other.art_) {}

// A moved-from template has a null semantic template but keeps its old kind, so isLeer() does not
// tell that it was moved from.
IdentifierTemplate::IdentifierTemplate(IdentifierTemplate&& other) noexcept = default;

IdentifierTemplate& IdentifierTemplate::operator=(const IdentifierTemplate& other) {
    if (this != &other) {
        IdentifierTemplate copy(other);
        *this = std::move(copy);
    }
    return *this;
}

IdentifierTemplate& IdentifierTemplate::operator=(IdentifierTemplate&& other) noexcept = default;

IdentifierTemplate::~IdentifierTemplate() = default;

const LayerSpec& IdentifierTemplate::getLayerSpec(std::size_t i) const {
    // Counts levels without the usb: with two levels, 0 and 1 are valid and 2 throws.
    if (i >= levels_.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return levels_[i];
}

std::vector<LayerSpec> IdentifierTemplate::getAllLayerSpecs() const {
    std::vector<LayerSpec> specs;
    specs.reserve(levels_.size() + 1);
    // The usb takes slot 0, so level i lands at i + 1, the same numbering an iteration state uses.
    specs.push_back(usb_);
    specs.insert(specs.end(), levels_.begin(), levels_.end());
    return specs;
}

const SemanticIndexTemplate& IdentifierTemplate::getSemanticIndexTemplate() const {
    // The reference returned must outlive the call, hence a static object shared by every template
    // whose pointer is null.
    static const SemanticIndexTemplate kLeer;
    return semanticTemplate_ ? *semanticTemplate_ : kLeer;
}

bool IdentifierTemplate::hasRangeLevel() const {
    // Leaves out the usb: usb 1..3 with fixed levels is repeatable, yet the answer here is false.
    return std::any_of(levels_.begin(), levels_.end(),
                       [](const LayerSpec& l) { return l.isRange(); });
}

// Each step returns as soon as a part differs. Templates that differ just in their filter are
// equivalent, so a std::set or std::map using this order keeps one of them.
bool IdentifierTemplate::operator<(const IdentifierTemplate& other) const {
    if (const int c = name_.compare(other.name_); c != 0) {
        return c < 0;
    }
    if (!(usb_ == other.usb_)) {
        return usb_ < other.usb_;
    }
    if (levels_ != other.levels_) {
        // A shorter list that is a prefix of the other sorts first: 1..1 comes before 1..1, 2..2.
        return std::lexicographical_compare(levels_.begin(), levels_.end(), other.levels_.begin(),
                                            other.levels_.end());
    }
    if (const auto entschieden =
            orderOptional(semanticTemplate_.get(), other.semanticTemplate_.get())) {
        return *entschieden;
    }
    if (const int c = attribut_.compare(other.attribut_); c != 0) {
        return c < 0;
    }
    return art_ < other.art_;
}

}  // namespace talvekrules_42_0
