/*
 * Orders the instances of one group by its sort keys. The constructor resolves each key to a path,
 * direction and format; wertIn fetches a value by that path and vergleiche compares two of them.
 * Both operator() and sortiere build on this pair, but only sortiere parses dates ahead and reuses
 * them.
 */
#include "rules/evaluation/sorting/DataGroupNodeComparator.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "rules/formats/datum/FormatDefinitionDatum.h"

namespace talvekrules_42_0 {

DataGroupNodeComparator::DataGroupNodeComparator(std::string gruppe,
                                                 const SortSchluessel* schluessel,
                                                 const IMetaDataValidierung* meta)
    : gruppe(std::move(gruppe)), schluessel(schluessel), meta(meta) {
    if (schluessel == nullptr || meta == nullptr) {
        throw std::invalid_argument("DataGroupNodeComparator ohne Schluessel oder Metadaten");
    }
    for (const auto& [feldName, order] : *this->schluessel) {
        // The full path, since the nodes index their fields by it: group "A/B" with key "c" gives
        // "A/B/c".
        std::string pfad = this->gruppe + "/" + feldName;
        const IFormatDefinition* format = meta->hatMetaFeld(pfad)
                                              ? meta->getFormatDefinition(meta->getUniqueName(pfad))
                                              : nullptr;
        // The cast yields null for a missing format as well as for one that is not a date format.
        felder.push_back({std::move(pfad), !istAufsteigend(order), format,
                          dynamic_cast<const FormatDefinitionDatum*>(format)});
    }
}

bool DataGroupNodeComparator::operator()(const DataGroupNode& a, const DataGroupNode& b) const {
    for (const Schluesselfeld& feld : felder) {
        const int c = vergleiche(feld, wertIn(feld, a), wertIn(feld, b));
        if (c != 0) {
            return c < 0;
        }
    }
    // Reached only when no key decides; the input number then settles the order.
    return a.instanz < b.instanz;
}

void DataGroupNodeComparator::sortiere(std::vector<DataGroupNode>& instanzen) const {
    const std::size_t anzahlFelder = felder.size();
    std::vector<Schluesselwert> werte;
    // The table holds pointers into the nodes' fields, so no node may move until the sorting of
    // positions is done.
    werte.reserve(instanzen.size() * anzahlFelder);
    for (const DataGroupNode& knoten : instanzen) {
        for (const Schluesselfeld& feld : felder) {
            Schluesselwert wert = wertIn(feld, knoten);
            if (wert.wert != nullptr && feld.datum != nullptr) {
                try {
                    wert.zeitpunkt = feld.datum->getVergleichszeitpunkt(*wert.wert);
                } catch (const std::exception&) {
                    // Left to compare, which throws it where the order needs this value.
                }
            }
            werte.push_back(wert);
        }
    }
    // The order of operator(), which is strict, over positions, so that std::sort moves numbers
    // and compares as it would compare the instances.
    std::vector<std::uint32_t> folge(instanzen.size());
    std::iota(folge.begin(), folge.end(), 0u);
    std::sort(folge.begin(), folge.end(), [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t k = 0; k < anzahlFelder; ++k) {
            // One row per instance, one column per key: with 2 keys, the second key of instance 3
            // is at 3 * 2 + 1 = 7.
            const int c =
                vergleiche(felder[k], werte[a * anzahlFelder + k], werte[b * anzahlFelder + k]);
            if (c != 0) {
                return c < 0;
            }
        }
        return instanzen[a].instanz < instanzen[b].instanz;
    });
    std::vector<DataGroupNode> sortiert;
    sortiert.reserve(instanzen.size());
    for (const std::uint32_t i : folge) {
        // Nodes move only after all comparisons are over, so an exception from a comparison leaves
        // the instances in their old order.
        sortiert.push_back(std::move(instanzen[i]));
    }
    instanzen.swap(sortiert);
}

DataGroupNodeComparator::Schluesselwert DataGroupNodeComparator::wertIn(
    const Schluesselfeld& feld, const DataGroupNode& knoten) {
    const auto it = knoten.felder.find(feld.pfad);
    Schluesselwert wert;
    if (it != knoten.felder.end()) {
        wert.wert = &it->second.wert;
    }
    return wert;
}

int DataGroupNodeComparator::vergleiche(const Schluesselfeld& feld, const Schluesselwert& a,
                                        const Schluesselwert& b) const {
    const bool hatA = a.wert != nullptr;
    const bool hatB = b.wert != nullptr;
    if (hatA != hatB) {
        // Decided before the direction is applied, so instances lacking the field come last in
        // descending order too.
        return hatA ? -1 : 1;  // present before absent
    }
    if (!hatA) {
        // Both lack the field, so the next key decides.
        return 0;
    }
    if (feld.format == nullptr) {
        // Only reached when both instances carry a key the metadata does not define: the
        // metadata names the fault.
        meta->getFormatDefinition(meta->getUniqueName(feld.pfad));
        throw std::invalid_argument("Sortierschluessel ohne Format: " + feld.pfad);
    }
    // Descending order swaps the operands: if the format ranks 3 below 7, a = 3 and b = 7 compare
    // as 7 against 3, and a sorts after b.
    const Schluesselwert& x = feld.absteigend ? b : a;
    const Schluesselwert& y = feld.absteigend ? a : b;
    // Values without a parsed time point, as operator() passes them, go to the format's own
    // compare.
    if (x.zeitpunkt && y.zeitpunkt) {
        return FormatDefinitionDatum::vergleicheZeitpunkte(*x.zeitpunkt, *y.zeitpunkt);
    }
    return feld.format->compare(*x.wert, *y.wert);
}

}  // namespace talvekrules_42_0
