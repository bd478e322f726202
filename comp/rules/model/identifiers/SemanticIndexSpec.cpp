/*
 * Implements copying, moving, comparing and hashing for a value that is empty, owns an identifier,
 * or holds a key text. The kind tag decides which of the other two members carries meaning, so
 * every operation keeps the three in step. Both assignments and the move constructor go through
 * swap, which exchanges the members without allocating.
 */
#include "rules/model/identifiers/SemanticIndexSpec.h"

#include "rules/model/identifiers/IdentifierHash.h"
#include "rules/model/identifiers/OptionalOrder.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

SemanticIndexSpec::SemanticIndexSpec() : art_(Leer) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : art_(Identifier), identifier_(std::make_unique<RtInternalIdentifier>(identifier)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string&& schluessel)
    : art_(Schluessel), schluessel_(std::move(schluessel)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : art_(other.art_),
      identifier_(other.identifier_ ? std::make_unique<RtInternalIdentifier>(*other.identifier_)
                                    : nullptr),
      schluessel_(other.schluessel_) {}

// Delegating to the default constructor first gives swap an empty object to trade, so the source
// ends up with kind Leer, no identifier and no key.
SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept : SemanticIndexSpec() {
    swap(other);
}

SemanticIndexSpec& SemanticIndexSpec::operator=(const SemanticIndexSpec& other) {
    if (this != &other) {
        // The copy is finished before anything here changes, so a failed allocation leaves this
        // object with its old contents.
        SemanticIndexSpec copy(other);
        swap(copy);
    }
    return *this;
}

SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec&& other) noexcept {
    swap(other);
    // After the swap the source holds this object's former contents; they are dropped here rather
    // than living on in the source.
    other.art_ = Leer;
    other.identifier_.reset();
    other.schluessel_.clear();
    return *this;
}

SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(art_, other.art_);
    identifier_.swap(other.identifier_);
    schluessel_.swap(other.schluessel_);
}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    if (art_ != other.art_) {
        return false;
    }
    const bool beide = identifier_ && other.identifier_;
    const bool keiner = !identifier_ && !other.identifier_;
    // Identifiers are compared by value, not by address: two separately owned but equal ones
    // match, and one present on a single side is a mismatch.
    if (!(keiner || (beide && *identifier_ == *other.identifier_))) {
        return false;
    }
    return schluessel_ == other.schluessel_;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
    if (art_ != other.art_) {
        return art_ < other.art_;
    }
    // A result without a value means the identifiers do not settle the order, so the key text
    // does.
    if (const auto entschieden = orderOptional(identifier_.get(), other.identifier_.get())) {
        return *entschieden;
    }
    return schluessel_ < other.schluessel_;
}

std::uint64_t SemanticIndexSpec::hash() const {
    // Hashes just the member that belongs to the kind, which equality also compares, so equal
    // specs get equal hashes. An empty spec gives 0.
    switch (art_) {
        case Schluessel:
            return fnv1a(schluessel_) + HASH_GOLDEN_RATIO;
        case Identifier:
            return identifier_ ? fnv1a(identifier_->hash()) + HASH_GOLDEN_RATIO : 0;
        case Leer:
            break;
    }
    return 0;
}

}  // namespace talvekrules_42_0
