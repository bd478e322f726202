#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "plugin2/INutzdaten.h"
#include "varozab2/daten/ZABDaten.h"

namespace varo::zab2 {

/// The data blocks that a service attaches to a transaction, in the order of appending. Owns its
/// blocks; once attached, the transaction owns the list. One thread at a time.
class ZABNutzdatenListe final : public plugin2::iface::INutzdaten {
public:
    ZABNutzdatenListe();
    ~ZABNutzdatenListe() override;

    /// Writes the number of blocks and each block's `ZABDaten::dump` to the host log.
    void dump() const override;

    std::size_t size() const { return bloecke.size(); }
    /// The block at `index`, owned by the list. Throws std::out_of_range at or beyond `size`.
    ZABDaten* at(std::size_t index);
    const ZABDaten* at(std::size_t index) const;
    /// Takes the block over; a block that cannot be stored is deleted. Null throws
    /// std::invalid_argument.
    void add(ZABDaten* block);

private:
    std::vector<std::unique_ptr<ZABDaten>> bloecke;
};

}  // namespace varo::zab2
