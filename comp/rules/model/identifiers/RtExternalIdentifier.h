#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"

namespace talvekrules_42_0 {

/// The runtime's plain IIdentifier: a field's path name, its indices and its usb. A value type;
/// threads may share a const one.
class RtExternalIdentifier : public IIdentifier {
public:
    /// Copies name, indices and usb of any identifier.
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier& other);
    /// The indices {index1, index2}.
    RtExternalIdentifier(std::string&& name, int index1, int index2, int usb);
    RtExternalIdentifier(std::string&& name, std::vector<int>&& indizes, int usb);
    RtExternalIdentifier(RtExternalIdentifier&& other) noexcept;
    RtExternalIdentifier& operator=(const RtExternalIdentifier& other);
    RtExternalIdentifier& operator=(RtExternalIdentifier&& other) noexcept;

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    /// A new RtExternalIdentifier; the caller owns it.
    IIdentifier* clone() const override;
    virtual void setUsb(int usb) { usb_ = usb; }
    void setIndizes(std::vector<int>&& indizes) { indizes_ = std::move(indizes); }

    bool operator==(const RtExternalIdentifier& other) const;
    bool operator!=(const RtExternalIdentifier& other) const { return !(*this == other); }
    /// Name bytewise (so "AA" sorts before "B"), then usb, then the indices. Differs from the
    /// order of internal identifiers; both are the key orders of their containers.
    bool operator<(const RtExternalIdentifier& other) const;

private:
    std::int32_t usb_;
    std::vector<int> indizes_;
    std::string name_;
};

}  // namespace talvekrules_42_0
