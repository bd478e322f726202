/*
 * Keeps field values in a sorted map and walks them with a cursor made of two map iterators.
 * Reading, writing and building a path text all start by turning the caller's identifier into a
 * key of name, indices and usb, so they agree on which field is meant.
 */
#include "rules/model/data/DatenImpl.h"

#include <stdexcept>
#include <vector>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// Identifiers of different classes lead to the same entry if these three properties agree; nothing
// else they carry reaches the map.
RtExternalIdentifier schluessel(const IIdentifier* feld) {
    if (feld == nullptr) {
        throw std::invalid_argument("Kein Feld-Identifier angegeben");
    }
    std::vector<int> indizes = feld->getIndizes();
    std::string name = feld->getName();
    return RtExternalIdentifier(std::move(name), std::move(indizes), feld->getUsb());
}

void schreibeTeil(std::string& text, const std::string& teil, const std::vector<int>& indizes,
                  std::size_t stelle, bool mitIndex) {
    text += teil;
    text += '[';
    if (mitIndex && stelle < indizes.size()) {
        text += std::to_string(indizes[stelle]);
    }
    text += ']';
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* feld) const {
    // A field that is not stored and one stored with an empty text give the same result.
    const auto it = werte.find(schluessel(feld));
    return it == werte.end() ? std::string() : it->second;
}

std::string DatenImpl::getPfadText(const IIdentifier* feld) const {
    const RtExternalIdentifier id = schluessel(feld);
    const std::vector<int>& indizes = id.getIndizes();
    std::vector<std::string> teile;
    StringUtil::split(id.getName(), '/', teile);

    std::string text = "/[";
    if (id.getUsb() != USB_KEINE) {
        text += std::to_string(id.getUsb());
    }
    text += "]/";
    schreibeTeil(text, teile.front(), indizes, 0, true);
    // With a single part, first and last are the same, so going on would write it twice.
    if (teile.size() == 1) {
        return text;
    }
    text += '/';
    // Name A/B/C with usb 4 and indices 1 and 3: two indices for three parts make this false, and
    // the result is "/[4]/A[1]/B[]/C[3]", the last part taking the last index.
    const bool indexJeTeil = indizes.size() == teile.size();
    for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
        schreibeTeil(text, teile[i], indizes, i, indexJeTeil);
        text += '/';
    }
    // Without indices, size() - 1 would wrap around; position 0 fails the bounds check in
    // schreibeTeil instead, which leaves the bracket empty.
    schreibeTeil(text, teile.back(), indizes, indizes.empty() ? 0 : indizes.size() - 1, true);
    return text;
}

IDatenIterator* DatenImpl::getIterator() const {
    return new DatenIteratorImpl(werte.begin(), werte.end());
}

void DatenImpl::setWert(const IIdentifier* feld, std::string wert) {
    // try_emplace leaves an existing entry alone, where an assignment through operator[] would
    // replace it.
    werte.try_emplace(schluessel(feld), std::move(wert));
}

DatenIteratorImpl::DatenIteratorImpl(DatenImpl::Werte::const_iterator position,
                                     DatenImpl::Werte::const_iterator ende)
    : position(position), ende(ende) {}

// Tells whether the current entry can be read, not whether another follows it, so a loop asks
// first, then reads, then calls next.
bool DatenIteratorImpl::hasNext() const {
    return position != ende;
}

void DatenIteratorImpl::next() {
    if (position == ende) {
        throw std::out_of_range("Der Iterator steht bereits hinter dem letzten Wert");
    }
    ++position;
}

const IIdentifier& DatenIteratorImpl::getIdentifier() const {
    if (position == ende) {
        throw std::out_of_range("Der Iterator steht hinter dem letzten Wert");
    }
    return position->first;
}

// The entry the cursor stands on is the one a lookup of its identifier would find.
std::string DatenIteratorImpl::getWert() const {
    if (position == ende) {
        throw std::out_of_range("Der Iterator steht hinter dem letzten Wert");
    }
    return position->second;
}

}  // namespace talvekrules_42_0
