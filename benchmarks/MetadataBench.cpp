#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "musterverfahren/Musterverfahren.h"

// The metadata of the sample procedure: building it, and the lookups that the formal check makes
// for every value it checks.

namespace {

using namespace talvekrules_42_0;

const std::vector<std::string>& pfade() {
    static const std::vector<std::string> pfade = {"/Verein/Name",
                                                   "/Spenden/Nummer",
                                                   "/Spenden/Spender/Name",
                                                   "/Spenden/Spender/Zuwendung/Datum",
                                                   "/Spenden/Spender/Zuwendung/Betrag",
                                                   "/Spenden/Spender/Zuwendung/Art"};
    return pfade;
}

struct Muster {
    Muster() : cache(musterverfahren::tabellen()), root(musterverfahren::erzeugeMetadaten(cache)) {}
    ITableCache cache;
    std::unique_ptr<MetaDatenartVZApp> root;
};

void BuildRoot(benchmark::State& state) {
    const ITableCache cache(musterverfahren::tabellen());
    for (auto _ : state) {
        benchmark::DoNotOptimize(musterverfahren::erzeugeMetadaten(cache));
    }
}
BENCHMARK(BuildRoot);

// What the formal check asks per value: the unique name of its path, then the field's format,
// index bounds, sub-area and rows by that name.
void LookupPerValue(benchmark::State& state) {
    const Muster muster;
    const IMetaDataValidierung& meta = *muster.root->getValidierung();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& pfad = pfade()[i++ % pfade().size()];
        const std::string& name = meta.getUniqueName(pfad);
        benchmark::DoNotOptimize(meta.getFormatDefinition(name));
        benchmark::DoNotOptimize(meta.getMaxIndicesFeld(name).size());
        benchmark::DoNotOptimize(meta.getMaxUsb(name));
        benchmark::DoNotOptimize(meta.getMaxZeile(name));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LookupPerValue);

// The same field found through the key interface, as generated rule code finds it.
void LookupByKey(benchmark::State& state) {
    const Muster muster;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& pfad = pfade()[i++ % pfade().size()];
        benchmark::DoNotOptimize(
            muster.root->getWertParams(MetaDatenartVZApp::KEY_MetaFeld, {boost::any(pfad)}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LookupByKey);

}  // namespace
