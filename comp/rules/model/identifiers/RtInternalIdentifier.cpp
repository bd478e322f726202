/*
 * Builds, compares, hashes and derives field instance identifiers. Identifiers can be flattened
 * into index tuples with the usb in front and rebuilt from them, cut back to the enclosing group,
 * or completed from another identifier where they hold 0. Equality, ordering and hash use the same
 * parts and leave the attribut out, so two identifiers that differ only there are one key in a
 * container.
 */
#include "rules/model/identifiers/RtInternalIdentifier.h"

#include <algorithm>
#include <stdexcept>

#include "rules/model/identifiers/IdentifierHash.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/Pfade.h"

namespace talvekrules_42_0 {

namespace {

/// Completes one pattern value from another: equal or other's 0 keeps mine, my 0 takes the
/// other's; two different non-zero values do not fit.
bool fuelle(int& mein, int anderer, bool& gefuellt) {
    // This test comes first so that gefuellt is set only by a real change; the flag is never reset
    // here, and the caller collects it over several calls.
    if (mein == anderer || anderer == 0) {
        return true;
    }
    if (mein == 0) {
        mein = anderer;
        gefuellt = true;
        return true;
    }
    return false;
}

}  // namespace

RtInternalIdentifier::RtInternalIdentifier(std::string&& name, std::vector<int>&& indizes, int usb)
    : usb_(usb), indizes_(std::move(indizes)), name_(std::move(name)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string&& name, std::vector<int>&& indizes, int usb,
                                           std::string&& attribut,
                                           const SemanticIndexSpec& semanticIndex)
    : usb_(usb),
      indizes_(std::move(indizes)),
      name_(std::move(name)),
      semanticIndex_(semanticIndex),
      attribut_(std::move(attribut)) {}

// Takes apart what getIndexTuple puts together: {1, 3, 2} becomes usb 1 with indices {3, 2}. An
// empty vector gives USB_KEINE and no indices, and needs its own case because front() and begin()
// + 1 require an element.
RtInternalIdentifier::RtInternalIdentifier(std::string&& name,
                                           const std::vector<int>& usbUndIndizes,
                                           std::string&& attribut,
                                           const SemanticIndexSpec& semanticIndex)
    : usb_(usbUndIndizes.empty() ? USB_KEINE : usbUndIndizes.front()),
      indizes_(usbUndIndizes.empty() ? usbUndIndizes.begin() : usbUndIndizes.begin() + 1,
               usbUndIndizes.end()),
      name_(std::move(name)),
      semanticIndex_(semanticIndex),
      attribut_(std::move(attribut)) {}

RtInternalIdentifier::RtInternalIdentifier(const RtInternalIdentifier& other) = default;
RtInternalIdentifier::RtInternalIdentifier(RtInternalIdentifier&& other) noexcept = default;

// Written out by hand, so a new member has to be added here as well. The semantic index is copied
// first and then swapped in, so the old one is given up only once the copy exists.
RtInternalIdentifier& RtInternalIdentifier::operator=(const RtInternalIdentifier& other) {
    if (this != &other) {
        usb_ = other.usb_;
        indizes_ = other.indizes_;
        name_ = other.name_;
        attribut_ = other.attribut_;
        SemanticIndexSpec copy(other.semanticIndex_);
        semanticIndex_.swap(copy);
    }
    return *this;
}

RtInternalIdentifier& RtInternalIdentifier::operator=(RtInternalIdentifier&& other) noexcept =
    default;

RtInternalIdentifier::~RtInternalIdentifier() = default;

int RtInternalIdentifier::getLetzterIndex() const {
    if (indizes_.empty()) {
        throw std::out_of_range("Identifier '" + name_ + "' hat keine Indizes");
    }
    return indizes_.back();
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
    return std::make_unique<RtInternalIdentifier>(*this);
}

std::vector<int> RtInternalIdentifier::getIndexTuple() const {
    std::vector<int> tuple;
    tuple.reserve(indizes_.size() + 1);
    appendIndexTuple(tuple);
    return tuple;
}

void RtInternalIdentifier::appendIndexTuple(std::vector<int>& out) const {
    out.push_back(usb_);
    out.insert(out.end(), indizes_.begin(), indizes_.end());
}

// Usb 1 with indices {3, 2} appends {1, 3}. Unlike getParent, this drops a single index too: usb 1
// with {4} appends just {1}.
void RtInternalIdentifier::appendParentIndexTuple(std::vector<int>& out) const {
    out.reserve(out.size() + indizes_.size() + 1);
    out.push_back(usb_);
    if (!indizes_.empty()) {
        out.insert(out.end(), indizes_.begin(), indizes_.end() - 1);
    }
}

// The result carries neither attribut nor semantic index. For "/A/B/C" and indices {3, 2} it is
// "/A/B" with {3}; for "/A" the parent path is empty and there is none.
std::optional<RtInternalIdentifier> RtInternalIdentifier::getParent(
    const std::string& pfadName) const {
    std::string elternPfad = getElternPfad(pfadName);
    if (elternPfad.empty()) {
        return std::nullopt;
    }
    const auto ende = indizes_.size() > 1 ? indizes_.end() - 1 : indizes_.end();
    return RtInternalIdentifier(std::move(elternPfad), std::vector<int>(indizes_.begin(), ende),
                                usb_);
}

// Usb 0 with {0, 2} completed from usb 1 with {3, 2, 7} gives usb 1 with {3, 2}; the surplus 7 is
// ignored. Completing it from {3, 5} fails, because 2 and 5 differ.
std::optional<RtInternalIdentifier> RtInternalIdentifier::fillWildcards(
    const RtInternalIdentifier& other) const {
    // Also keeps the access to other.indizes_[i] below within bounds.
    if (other.indizes_.size() < indizes_.size()) {
        return std::nullopt;
    }
    bool gefuellt = false;
    int usb = usb_;
    std::vector<int> indizes = indizes_;
    if (!fuelle(usb, other.usb_, gefuellt)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (!fuelle(indizes[i], other.indizes_[i], gefuellt)) {
            return std::nullopt;
        }
    }
    if (!gefuellt) {
        return *this;
    }
    return RtInternalIdentifier(std::string(name_), std::move(indizes), usb, std::string(attribut_),
                                semanticIndex_);
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const {
    return name_ == other.name_ && indizes_.size() == other.indizes_.size() && usb_ == other.usb_ &&
           indizes_ == other.indizes_ && semanticIndex_ == other.semanticIndex_;
}

// Numbers are compared before the name's bytes, so for names of equal length "AB" with usb 1 sorts
// before "AA" with usb 2, provided the index counts agree.
bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
    if (name_.size() != other.name_.size()) {
        return name_.size() < other.name_.size();
    }
    if (indizes_.size() != other.indizes_.size()) {
        return indizes_.size() < other.indizes_.size();
    }
    if (usb_ != other.usb_) {
        return usb_ < other.usb_;
    }
    // Needs the equal sizes established above, as mismatch gets no end for the second vector.
    const auto [mein, anderer] =
        std::mismatch(indizes_.begin(), indizes_.end(), other.indizes_.begin());
    if (mein != indizes_.end()) {
        return *mein < *anderer;
    }
    if (const int c = name_.compare(other.name_); c != 0) {
        return c < 0;
    }
    return semanticIndex_ < other.semanticIndex_;
}

// Covers exactly the parts that operator== compares, so equal identifiers hash alike. The order of
// the combining steps is part of the value.
std::uint64_t RtInternalIdentifier::hash() const {
    std::uint64_t seed = hashCombine(0, fnv1a(name_));
    seed = hashCombine(seed, hashIndexVector(indizes_));
    seed = hashCombine(seed, fnv1a(usb_));
    return hashCombine(seed, fnv1a(semanticIndex_.hash()));
}

bool istAbsoluterPfad(const RtInternalIdentifier& id) {
    // The test for empty has to come first, since front() requires a character.
    return !id.getName().empty() && id.getName().front() == '/';
}

// Position 0 is the first index, not the usb. Name, usb and attribut are kept.
RtInternalIdentifier identifierMitIndex(const RtInternalIdentifier& id, std::size_t position,
                                        int wert) {
    std::vector<int> indizes = id.getIndizes();
    indizes.at(position) = wert;
    return RtInternalIdentifier(std::string(id.getName()), std::move(indizes), id.getUsb(),
                                std::string(id.getAttribut()), SemanticIndexSpec());
}

}  // namespace talvekrules_42_0
