/*
 * Parses the bracketed text form into name, indices and usb, reports which indices are open, and
 * fills them to produce an identifier. The path itself is not modified by filling, so one parsed
 * path can serve many iteration steps.
 */
#include "rules/model/identifiers/templates/IndexedPath.h"

#include <boost/lexical_cast.hpp>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

std::string ohneLetztesZeichen(const std::string& text) {
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

}  // namespace

IndexedPath::IndexedPath(std::string&& name, std::vector<int>&& indizes, int usb)
    : name_(std::move(name)), indizes_(std::move(indizes)), usb_(usb) {}

IndexedPath IndexedPath::parse(const std::string& text) {
    std::vector<std::string> teile;
    StringUtil::split(text, '[', teile);
    // Splitting "name[5][1,2]" at '[' leaves "name", "5]" and "1,2]". The last piece holds the
    // indices and the second the usb, each losing its closing bracket first.
    std::vector<int> indizes = parseIndexListe(ohneLetztesZeichen(teile.back()));
    // Two pieces mean there was a single bracket, which holds the indices, so the usb defaults to
    // 1.
    const int usb =
        teile.size() == 2 ? 1 : boost::lexical_cast<int>(ohneLetztesZeichen(teile.at(1)));
    return IndexedPath(std::move(teile.front()), std::move(indizes), usb);
}

std::set<int> IndexedPath::getOpenPositions() const {
    std::set<int> offen;
    getOpenPositions(offen);
    return offen;
}

void IndexedPath::getOpenPositions(std::set<int>& out) const {
    for (std::size_t i = 0; i < indizes_.size(); ++i) {
        // Positions count from 0 and leave out the usb: indices -1,4,-1 give 0 and 2.
        if (indizes_[i] == INDEX_AUS_ITERATION) {
            out.insert(static_cast<int>(i));
        }
    }
}

RtInternalIdentifier IndexedPath::toRtInternalIdentifier(const std::vector<int>& indizes,
                                                         int usb) const {
    std::vector<int> gefuellt = indizes_;
    for (std::size_t p = 0; p < gefuellt.size(); ++p) {
        // Values are matched by position, not used up in turn: 3,-1,-1 filled from 7,8 gives
        // 3,8,-1.
        if (gefuellt[p] == INDEX_AUS_ITERATION && p < indizes.size()) {
            gefuellt[p] = indizes[p];
        }
    }
    const int neueUsb = usb_ == INDEX_AUS_ITERATION && usb != 0 ? usb : USB_KEINE;
    return RtInternalIdentifier(std::string(name_), std::move(gefuellt), neueUsb);
}

}  // namespace talvekrules_42_0
