/*
 * Times three rule operations in isolation: fetching an already compiled pattern, comparing two
 * rational numbers and adding a count of time units to a date. Each function prepares its inputs
 * before the timed loop, so the loop covers little besides the call under test. Results go through
 * DoNotOptimize, which keeps the compiler from dropping calls whose value is not used.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/evaluation/compare/RegexCache.h"
#include "rules/evaluation/compare/Vergleich.h"
#include "rules/evaluation/dates/DatumsArithmetik.h"

namespace talvekrules_42_0 {
namespace {

// A lookup of a pattern compiled before, among as many patterns as the state's range names.
void RuleRegexCacheTreffer(benchmark::State& state) {
    RegexCache cache;
    std::vector<std::string> muster;
    for (int i = 0; i < state.range(0); ++i) {
        muster.push_back("[A-Z]{2}" + std::to_string(i) + "[0-9]*");
        // Filling the cache here keeps compilation out of the timed loop.
        cache.getPattern(muster.back());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&cache.getPattern(muster[i]));
        i = (i + 1) % muster.size();
    }
}
BENCHMARK(RuleRegexCacheTreffer)->Arg(10)->Arg(1000);

void RuleVergleicheZahlen(benchmark::State& state) {
    const ZABRationalNumber a(RationalNumber("1234,56"), false, true, false, false);
    const ZABRationalNumber b(RationalNumber("1200"), false, false, false, false);
    int code = 0;
    for (auto _ : state) {
        ValidType ergebnis = ValidFalsch;
        vergleicheZahlen(ergebnis, code, a, b);
        benchmark::DoNotOptimize(ergebnis);
        // Steps through the codes 0 to 5 and 8 to 11 and then starts again; 5 jumps to 8, so 6 and
        // 7 are not passed.
        code = code == 5 ? 8 : (code == 11 ? 0 : code + 1);
    }
}
BENCHMARK(RuleVergleicheZahlen);

void RuleAddiereZeit(benchmark::State& state) {
    // Thirteen months after 31 January 2019 is February 2020, which has no 31st day, so the month
    // case meets a month end.
    const ZABDate start(boost::posix_time::time_from_string("2019-01-31 10:00:00"), false, false);
    const ZABRationalNumber anzahl(RationalNumber(13), false, false, false, false);
    const int einheit = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(addiereZeit(start, anzahl, einheit));
    }
}
BENCHMARK(RuleAddiereZeit)->Arg(Zeiteinheit::MONAT)->Arg(Zeiteinheit::STUNDE);

}  // namespace
}  // namespace talvekrules_42_0
