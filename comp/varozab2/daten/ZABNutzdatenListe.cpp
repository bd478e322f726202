/*
 * Holds the appended blocks in a vector of unique_ptr and lends them out as plain pointers, which
 * stay valid when the vector grows because only the owners move.
 */
#include "varozab2/daten/ZABNutzdatenListe.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "plugin2/IHostLogger.h"
#include "varozab2/logging/HostLog.h"

namespace varo::zab2 {

using Stufe = plugin2::iface::IHostLogger::Stufe;

ZABNutzdatenListe::ZABNutzdatenListe() = default;
ZABNutzdatenListe::~ZABNutzdatenListe() = default;

void ZABNutzdatenListe::dump() const {
    hostLog(Stufe::kFortschritt, "ZABNutzdatenListe  Nutzdatenliste mit " +
                                     std::to_string(bloecke.size()) + " Nutzdatensaetzen:");
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        // The log counts blocks from 1, while `at` counts from 0.
        hostLog(Stufe::kDetail,
                "ZABNutzdatenListe  - " + std::to_string(i + 1) + ". Nutzdatensatz:");
        bloecke[i]->dump();
    }
}

ZABDaten* ZABNutzdatenListe::at(std::size_t index) {
    // as_const selects the const overload, which does the range check. Casting const away is
    // allowed because the list owns its blocks as non-const objects.
    return const_cast<ZABDaten*>(std::as_const(*this).at(index));
}

const ZABDaten* ZABNutzdatenListe::at(std::size_t index) const {
    if (index >= bloecke.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return bloecke[index].get();
}

void ZABNutzdatenListe::add(ZABDaten* block) {
    // Ownership is taken before anything can throw, so the block is deleted if push_back fails to
    // get memory.
    std::unique_ptr<ZABDaten> gehalten(block);
    if (!gehalten) {
        throw std::invalid_argument("Kein Nutzdatenblock zum Anhaengen angegeben");
    }
    bloecke.push_back(std::move(gehalten));
}

}  // namespace varo::zab2
