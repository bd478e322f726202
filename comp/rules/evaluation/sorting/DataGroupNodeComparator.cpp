#include "rules/evaluation/sorting/DataGroupNodeComparator.h"

#include <stdexcept>

namespace talvekrules_42_0 {

DataGroupNodeComparator::DataGroupNodeComparator(std::string gruppe,
                                                 const SortSchluessel* schluessel,
                                                 const IMetaDataValidierung* meta)
    : gruppe(std::move(gruppe)), schluessel(schluessel), meta(meta) {
    if (schluessel == nullptr || meta == nullptr) {
        throw std::invalid_argument("DataGroupNodeComparator ohne Schluessel oder Metadaten");
    }
    for (const auto& [feldName, order] : *this->schluessel) {
        std::string pfad = this->gruppe + "/" + feldName;
        const IFormatDefinition* format = meta->hatMetaFeld(pfad)
                                              ? meta->getFormatDefinition(meta->getUniqueName(pfad))
                                              : nullptr;
        felder.push_back({std::move(pfad), !istAufsteigend(order), format});
    }
}

bool DataGroupNodeComparator::operator()(const DataGroupNode& a, const DataGroupNode& b) const {
    for (const Schluesselfeld& feld : felder) {
        const int c = vergleiche(feld, a, b);
        if (c != 0) {
            return c < 0;
        }
    }
    return a.instanz < b.instanz;
}

int DataGroupNodeComparator::vergleiche(const Schluesselfeld& feld, const DataGroupNode& a,
                                        const DataGroupNode& b) const {
    const auto inA = a.felder.find(feld.pfad);
    const auto inB = b.felder.find(feld.pfad);
    const bool hatA = inA != a.felder.end();
    const bool hatB = inB != b.felder.end();
    if (hatA != hatB) {
        return hatA ? -1 : 1;  // present before absent
    }
    if (!hatA) {
        return 0;
    }
    if (feld.format == nullptr) {
        // Only reached when both instances carry a key the metadata does not define: the
        // metadata names the fault.
        meta->getFormatDefinition(meta->getUniqueName(feld.pfad));
        throw std::invalid_argument("Sortierschluessel ohne Format: " + feld.pfad);
    }
    const std::string& x = inA->second.wert;
    const std::string& y = inB->second.wert;
    return feld.absteigend ? feld.format->compare(y, x) : feld.format->compare(x, y);
}

}  // namespace talvekrules_42_0
