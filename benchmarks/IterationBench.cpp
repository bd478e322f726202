#include <benchmark/benchmark.h>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/IndexTupleRegistry.h"
#include "rules/model/iteration/IterationInterval.h"

namespace talvekrules_42_0 {
namespace {

// Walks every combination of a dense 1 x 50 x 50 interval.
void BM_OdometerDicht(benchmark::State& state) {
    const IterationInterval interval({1, 1, 1}, {1, 50, 50});
    for (auto _ : state) {
        long anzahl = 0;
        for (IterationIntervalIterator it = interval.begin(); it.hasNext(); it.next()) {
            ++anzahl;
        }
        benchmark::DoNotOptimize(anzahl);
    }
    state.SetItemsProcessed(state.iterations() * 2500);
}
BENCHMARK(BM_OdometerDicht);

// A 9 x 99 x 99 interval over a data set with 50 rows in each of 20 groups of sub-area 1: the
// registry skips the rest.
void BM_OdometerMitRegistry(benchmark::State& state) {
    IndexTupleRegistry registry;
    for (int gruppe = 1; gruppe <= 20; ++gruppe) {
        for (int zeile = 1; zeile <= 50; ++zeile) {
            registry.registerIndexTuple(RtInternalIdentifier("F", {gruppe, zeile}, 1));
        }
    }
    const IterationInterval interval({1, 1, 1}, {9, 99, 99}, &registry, -1);
    for (auto _ : state) {
        long anzahl = 0;
        for (IterationIntervalIterator it = interval.begin(); it.hasNext(); it.next()) {
            ++anzahl;
        }
        benchmark::DoNotOptimize(anzahl);
    }
}
BENCHMARK(BM_OdometerMitRegistry);

// Registering the tuples of 10,000 values of a two-level field.
void BM_RegisterIndexTuple(benchmark::State& state) {
    std::vector<RtInternalIdentifier> ids;
    for (int gruppe = 1; gruppe <= 100; ++gruppe) {
        for (int zeile = 1; zeile <= 100; ++zeile) {
            ids.emplace_back("F", std::vector<int>{gruppe, zeile}, 1);
        }
    }
    for (auto _ : state) {
        IndexTupleRegistry registry;
        for (const RtInternalIdentifier& id : ids) {
            registry.registerIndexTuple(id);
        }
        benchmark::DoNotOptimize(registry);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ids.size()));
}
BENCHMARK(BM_RegisterIndexTuple);

}  // namespace
}  // namespace talvekrules_42_0
