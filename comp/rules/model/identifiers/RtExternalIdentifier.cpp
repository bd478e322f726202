/*
 * Holds name, indices and usb by value, so a copy is independent of the identifier it was made
 * from. Equality and ordering look at the same three parts, which keeps them consistent in sorted
 * containers.
 */
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb_(other.getUsb()), indizes_(other.getIndizes()), name_(other.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(const RtExternalIdentifier& other) = default;

RtExternalIdentifier::RtExternalIdentifier(std::string&& name, int index1, int index2, int usb)
    : usb_(usb), indizes_{index1, index2}, name_(std::move(name)) {}

// Name and vector are taken over by moving; the caller should not rely on their contents
// afterwards.
RtExternalIdentifier::RtExternalIdentifier(std::string&& name, std::vector<int>&& indizes, int usb)
    : usb_(usb), indizes_(std::move(indizes)), name_(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(RtExternalIdentifier&& other) noexcept = default;

RtExternalIdentifier& RtExternalIdentifier::operator=(const RtExternalIdentifier& other) = default;

RtExternalIdentifier& RtExternalIdentifier::operator=(RtExternalIdentifier&& other) noexcept =
    default;

IIdentifier* RtExternalIdentifier::clone() const {
    return new RtExternalIdentifier(*this);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
    return name_ == other.name_ && indizes_.size() == other.indizes_.size() && usb_ == other.usb_ &&
           indizes_ == other.indizes_;
}

// The first difference decides: for the same name, usb 1 with indices {9} sorts before usb 2 with
// {1}. On equal usb, {1} sorts before {1, 1}.
bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
    if (const int c = name_.compare(other.name_); c != 0) {
        return c < 0;
    }
    if (usb_ != other.usb_) {
        return usb_ < other.usb_;
    }
    return indizes_ < other.indizes_;
}

}  // namespace talvekrules_42_0
