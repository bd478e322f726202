/*
 * Steps through a block's field map and hands out the current key or value, with `aktuell` as the
 * shared end check.
 */
#include "varozab2/daten/ZABDatenIterator.h"

#include <stdexcept>

namespace varo::zab2 {

ZABDatenIterator::ZABDatenIterator(ZABDaten::Felder::const_iterator position,
                                   ZABDaten::Felder::const_iterator ende)
    : position(position), ende(ende) {}

ZABDatenIterator::~ZABDatenIterator() = default;

// True means that the current position holds a value, so a loop reads first and then calls `next`.
bool ZABDatenIterator::hasNext() const {
    return position != ende;
}

void ZABDatenIterator::next() {
    // Called for its end check alone: incrementing a map's end iterator is undefined.
    aktuell();
    ++position;
}

std::string ZABDatenIterator::getWert() const {
    aktuell();
    return position->second;
}

const talvekrules_42_0::IIdentifier& ZABDatenIterator::getDatenId() const {
    return aktuell();
}

const print2::IPrintIdentifier* ZABDatenIterator::getPrintId() const {
    return &aktuell();
}

const ZABIdentifier& ZABDatenIterator::aktuell() const {
    if (position == ende) {
        throw std::out_of_range("Der Iterator steht hinter dem letzten Wert der Nutzdaten");
    }
    return position->first;
}

}  // namespace varo::zab2
