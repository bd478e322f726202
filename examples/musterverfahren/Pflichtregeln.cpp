#include "musterverfahren/Musterverfahren.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"

namespace musterverfahren {

std::vector<MetaLokalePflichtInfo> lokalePflichtregeln(const IMetaDataValidierung* meta) {
    // A donation that states its amount must also state its date and its kind, in the same
    // sub-area, form, donor, donation and row.
    return {MetaLokalePflichtInfo(
        meta, {IndexedPath::parse("Betrag[-1][-1,-1,-1,-1]")},
        {IndexedPath::parse("Datum[-1][-1,-1,-1,-1]"), IndexedPath::parse("Art[-1][-1,-1,-1,-1]")},
        "1-1", "1-1")};
}

}  // namespace musterverfahren
