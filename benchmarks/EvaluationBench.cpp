#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "rules/evaluation/Musterpruefung.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/sorting/StandardSorter.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"

// The formal check and the sorter over the sample procedure, with N valid values: per donor its
// name (a text with pattern) and twelve donations of a date, an amount and an enumeration.

namespace {

using namespace talvekrules_42_0;
using talvekrules_42_0::test::Musterpruefung;

using Eingabe = std::vector<std::pair<RtExternalIdentifier, std::string>>;

/// A donor's name of letters only, different for every number.
std::string name(int spender) {
    std::string text = "Spender ";
    for (int rest = spender; rest > 0; rest /= 26) {
        text += static_cast<char>('a' + rest % 26);
    }
    return text;
}

std::string datum(int spender, int zuwendung) {
    const int tag = 1 + (spender * 7 + zuwendung) % 28;
    const int monat = 1 + (spender + zuwendung) % 12;
    return (tag < 10 ? "0" : "") + std::to_string(tag) + "." + (monat < 10 ? "0" : "") +
           std::to_string(monat) + ".2025";
}

Eingabe eingabe(std::size_t anzahl) {
    Eingabe werte;
    werte.reserve(anzahl);
    const auto neu = [&](const char* pfad, std::vector<int> indizes, std::string wert) {
        if (werte.size() < anzahl) {
            werte.emplace_back(RtExternalIdentifier(pfad, std::move(indizes), 1), std::move(wert));
        }
    };
    for (int s = 1; werte.size() < anzahl; ++s) {
        neu("/Spenden/Spender/Name", {1, s, 1}, name(s));
        for (int z = 1; z <= 12; ++z) {
            neu("/Spenden/Spender/Zuwendung/Datum", {1, s, z, 1}, datum(s, z));
            neu("/Spenden/Spender/Zuwendung/Betrag", {1, s, z, 1},
                std::to_string(1 + (s * 31 + z) % 9000) + ",50");
            neu("/Spenden/Spender/Zuwendung/Art", {1, s, z, 1}, z % 3 == 0 ? "SACHE" : "GELD");
        }
    }
    return werte;
}

std::unique_ptr<DatenImpl> fuelle(const Eingabe& werte) {
    auto daten = std::make_unique<DatenImpl>();
    for (const auto& [id, wert] : werte) {
        daten->setWert(&id, wert);
    }
    return daten;
}

/// The sample's metadata with room for the donors of a million values.
const Musterpruefung& muster() {
    static const Musterpruefung muster(test::nummerierteFormulare(100000));
    return muster;
}

long maxRssKilobytes() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

void FillDaten(benchmark::State& state) {
    const Eingabe werte = eingabe(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fuelle(werte));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FillDaten)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Growth of the process's peak memory during the checks, per value; meaningful when the
// benchmark runs alone (--benchmark_filter=FormalCheck).
void FormalCheck(benchmark::State& state) {
    const std::unique_ptr<DatenImpl> daten =
        fuelle(eingabe(static_cast<std::size_t>(state.range(0))));
    ValidatorInternDummy validator;
    const long rssVorher = maxRssKilobytes();
    for (auto _ : state) {
        ErgebnisFacade ergebnis;
        CheckCommand pruefung(&validator, muster().meta(), nullptr, daten.get());
        pruefung.execute(nullptr, &ergebnis);
        if (!ergebnis.getEintraege().empty()) {
            state.SkipWithError(ergebnis.getEintraege().front().text.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["PeakBytesProWert"] =
        benchmark::Counter(static_cast<double>(maxRssKilobytes() - rssVorher) * 1024.0 /
                           static_cast<double>(state.range(0)));
}
BENCHMARK(FormalCheck)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The sort with its formal check; copying the input, which the sorter takes over, is not timed.
void SortDaten(benchmark::State& state) {
    const Eingabe werte = eingabe(static_cast<std::size_t>(state.range(0)));
    StandardSorter sorter(muster().meta());
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<DatenImpl> daten = fuelle(werte);
        ErgebnisFacade ergebnis;
        state.ResumeTiming();
        IDaten* eingegeben = daten.get();
        std::unique_ptr<IDaten> sortiert(sorter.sort(daten.release(), &ergebnis, nullptr));
        state.PauseTiming();
        const bool unsortiert = sortiert.get() == eingegeben;
        sortiert.reset();  // freeing the result is not part of the sort either
        state.ResumeTiming();
        if (unsortiert) {
            state.SkipWithError("Die Daten wurden nicht sortiert.");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SortDaten)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
