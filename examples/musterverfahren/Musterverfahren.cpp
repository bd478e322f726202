#include "musterverfahren/Musterverfahren.h"

namespace musterverfahren {

std::unique_ptr<MetaDatenartVZApp> erzeugeMetadaten(const ITableCache& cache) {
    return std::make_unique<MetaDatenartVZApp>(datenart(), felder(), regeln(), container(), &cache);
}

}  // namespace musterverfahren
