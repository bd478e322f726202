#include "musterverfahren/Musterverfahren.h"

namespace musterverfahren {
namespace {

// Printable ASCII and the German letters beyond it, as 16-bit code points.
IMetaDataValidierung::Zeichensatz zeichensatz() {
    IMetaDataValidierung::Zeichensatz zeichen;
    for (std::uint16_t c = 0x20; c <= 0x7E; ++c) {
        zeichen.insert(c);
    }
    for (const std::uint16_t c : {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC}) {
        zeichen.insert(c);
    }
    return zeichen;
}

}  // namespace

std::unique_ptr<MetaDatenartVZApp> erzeugeMetadaten(const ITableCache& cache) {
    auto root =
        std::make_unique<MetaDatenartVZApp>(datenart(), felder(), regeln(), container(), &cache);
    // The characters a value may hold; the formal check refuses all others.
    root->getValidierung()->setZeichensatz(zeichensatz());
    root->setAdditivPflichtfelder(lokalePflichtregeln(root->getValidierung()));
    return root;
}

}  // namespace musterverfahren
