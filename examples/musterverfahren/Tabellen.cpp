#include "embedded/bundeslaender.h"
#include "musterverfahren/Musterverfahren.h"

namespace musterverfahren {

// The build compresses the readable table and computes both sizes, as a generator would.
const TableDescriptor* tabellen() {
    static const TableDescriptor tabellen[] = {
        {"Bundeslaender", static_cast<std::int32_t>(embedded::bundeslaender::uncompressedSize),
         static_cast<std::int32_t>(sizeof(embedded::bundeslaender::bytes)),
         embedded::bundeslaender::bytes},
        {nullptr, 0, 0, nullptr},
    };
    return tabellen;
}

}  // namespace musterverfahren
