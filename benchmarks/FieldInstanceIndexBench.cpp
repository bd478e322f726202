/*
 * Measures how long it takes to fill a field-instance index with a whole data set. The values and
 * the metadata are built once, outside the timed loop. Each iteration then registers all values in
 * a new, empty index.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "musterverfahren/Musterverfahren.h"
#include "rules/api/check/ValidierungsModus.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/FieldInstanceIndex.h"

// The field-instance index as the formal check fills it: every accepted value of a data set of
// the sample procedure goes through registerValue.

namespace {

using namespace talvekrules_42_0;

// One value as registerValue takes it: its identifier, the text as displayed and the internal
// form, such as "1.234,50" and "1234.50".
struct Wert {
    RtInternalIdentifier id;
    std::string anzeige;
    std::string intern;
};

/// Three sub-areas of 20 donors with 12 donations each: name, date, amount and kind.
std::vector<Wert> datensatz() {
    // Gives 3 * 20 * (1 + 12 * 3) = 2220 values.
    std::vector<Wert> werte;
    for (int usb = 1; usb <= 3; ++usb) {
        for (int spender = 1; spender <= 20; ++spender) {
            werte.push_back({RtInternalIdentifier("SpenderName", {spender, 1}, usb),
                             "Spender " + std::to_string(spender),
                             "Spender " + std::to_string(spender)});
            for (int zuwendung = 1; zuwendung <= 12; ++zuwendung) {
                // A donation's fields carry one index more than the donor's name. Each identifier
                // gets its own copy, so the vector stays intact for all three.
                const std::vector<int> indizes{spender, zuwendung, 1};
                werte.push_back({RtInternalIdentifier("Datum", std::vector<int>(indizes), usb),
                                 "01.02.2024", "2024-02-01"});
                werte.push_back({RtInternalIdentifier("Betrag", std::vector<int>(indizes), usb),
                                 "1.234,50", "1234.50"});
                werte.push_back(
                    {RtInternalIdentifier("Art", std::vector<int>(indizes), usb), "G", "G"});
            }
        }
    }
    return werte;
}

void RegisterValue(benchmark::State& state) {
    const ITableCache cache(musterverfahren::tabellen());
    const auto root = musterverfahren::erzeugeMetadaten(cache);
    const IMetaDataValidierung* meta = root->getValidierung();
    const ValidierungsModus modus;
    const std::vector<Wert> werte = datensatz();
    for (auto _ : state) {
        // A new index each time keeps values of the previous iteration from turning the
        // registrations into repeats. Its construction and destruction are therefore timed too.
        FieldInstanceIndex index(meta, &modus, nullptr);
        for (const Wert& w : werte) {
            index.registerValue(w.id, w.anzeige, w.intern);
        }
        // Using a result of the index keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(index.getMaxLastIndex());
    }
    // Counts single values, so the reported rate is registrations per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(RegisterValue)->Unit(benchmark::kMicrosecond);

}  // namespace
