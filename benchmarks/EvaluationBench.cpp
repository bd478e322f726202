#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "rules/evaluation/Musterpruefung.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/sorting/StandardSorter.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"

// The formal check and the sorter over the sample procedure, with N valid values: per donor its
// name (a text with pattern) and twelve donations of a date, an amount and an enumeration.

namespace {

/// The heap bytes in use and their peak, counted by the program's operator new and delete below
/// while a benchmark asks for it. Constant-initialised, so it counts from the first allocation.
struct Heapzaehler {
    std::atomic<bool> aktiv{false};
    std::atomic<long long> belegt{0};
    std::atomic<long long> spitze{0};

    void zaehle(void* p, long long vorzeichen) {
        if (!aktiv.load(std::memory_order_relaxed)) {
            return;
        }
        const long long bytes = vorzeichen * static_cast<long long>(malloc_usable_size(p));
        const long long jetzt = belegt.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        long long bisher = spitze.load(std::memory_order_relaxed);
        while (jetzt > bisher && !spitze.compare_exchange_weak(bisher, jetzt)) {
        }
    }
};

constinit Heapzaehler heap;

/// The peak of the heap that `aktion` uses beyond what was in use before it.
template <class Aktion>
long long heapSpitze(Aktion&& aktion) {
    heap.belegt = 0;
    heap.spitze = 0;
    heap.aktiv = true;
    aktion();
    heap.aktiv = false;
    return heap.spitze;
}

// Out of line, so that the compiler does not take the release in an inlined operator delete for
// a mismatch with operator new.
[[gnu::noinline]] void gibFrei(void* p) {
    std::free(p);
}

}  // namespace

void* operator new(std::size_t groesse) {
    void* p = std::malloc(groesse == 0 ? 1 : groesse);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    heap.zaehle(p, 1);
    return p;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        heap.zaehle(p, -1);
        gibFrei(p);
    }
}

void operator delete(void* p, std::size_t /*groesse*/) noexcept {
    ::operator delete(p);
}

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
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.2025", tag, monat);
    return text;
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

void FillDaten(benchmark::State& state) {
    const Eingabe werte = eingabe(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fuelle(werte));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FillDaten)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// The first report of one check of the data set, empty when there is none.
std::string pruefe(DatenImpl& daten) {
    ValidatorInternDummy validator;
    ErgebnisFacade ergebnis;
    CheckCommand pruefung(&validator, muster().meta(), nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);
    return ergebnis.getEintraege().empty() ? std::string() : ergebnis.getEintraege().front().text;
}

// HeapSpitzeProWert: the peak of the heap that one check uses beyond the data set, per value,
// counted in a check before the timed ones so that counting costs them nothing.
void FormalCheck(benchmark::State& state) {
    const std::unique_ptr<DatenImpl> daten =
        fuelle(eingabe(static_cast<std::size_t>(state.range(0))));
    muster();
    std::string fehler;
    const long long spitze = heapSpitze([&] { fehler = pruefe(*daten); });
    if (!fehler.empty()) {
        state.SkipWithError(fehler.c_str());  // the loop below is then not entered
    }
    for (auto _ : state) {
        fehler = pruefe(*daten);
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["HeapSpitzeProWert"] =
        benchmark::Counter(static_cast<double>(spitze) / static_cast<double>(state.range(0)));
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
