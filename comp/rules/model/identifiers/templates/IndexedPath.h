#pragma once

#include <set>
#include <string>
#include <vector>

#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

/// A bracketed text form of an identifier with open positions: "name[1,2]" (usb 1) or
/// "name[5][1,2]" (usb 5). An index or usb of -1 is open. A value type.
class IndexedPath {
public:
    IndexedPath(std::string&& name, std::vector<int>&& indizes, int usb);

    /// Throws boost::bad_lexical_cast for a number that is not an int.
    static IndexedPath parse(const std::string& text);

    const std::string& getName() const { return name_; }
    const std::vector<int>& getIndizes() const { return indizes_; }
    int getUsb() const { return usb_; }

    /// The positions whose index is open.
    std::set<int> getOpenPositions() const;
    /// Adds the open positions to out.
    void getOpenPositions(std::set<int>& out) const;

    /// Open positions filled from `indizes` where it has them (otherwise they stay -1); the usb
    /// is `usb` when this path's own is open and `usb` is not 0, else -2.
    RtInternalIdentifier toRtInternalIdentifier(const std::vector<int>& indizes, int usb) const;

private:
    std::string name_;
    std::vector<int> indizes_;
    int usb_;
};

}  // namespace talvekrules_42_0
