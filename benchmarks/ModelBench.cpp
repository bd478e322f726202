#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules/model/dates/DatumBereich.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/numbers/RationalNumber.h"

namespace {

using talvekrules_42_0::DatumParser;
using talvekrules_42_0::RationalNumber;

std::vector<std::string> datumsWerte() {
    std::vector<std::string> werte;
    for (int tag = 1; tag <= 28; ++tag) {
        for (int monat = 1; monat <= 12; ++monat) {
            std::array<char, 40> wert{};  // room for any int, so no output is cut
            std::snprintf(wert.data(), wert.size(), "%02d.%02d.%d", tag, monat, 1990 + tag);
            werte.emplace_back(wert.data());
        }
    }
    return werte;
}

// One formal check of a date value: a parser over the value and its pattern, read with the
// part check.
void DatumParse(benchmark::State& state) {
    const std::vector<std::string> werte = datumsWerte();
    std::size_t i = 0;
    for (auto _ : state) {
        DatumParser parser(std::string(werte[i]), std::string("dd.MM.yyyy"));
        benchmark::DoNotOptimize(parser.parse());
        i = (i + 1) % werte.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(DatumParse);

void DatumFormat(benchmark::State& state) {
    const auto zeitpunkt =
        DatumParser(std::string("05.03.2022"), std::string("dd.MM.yyyy")).parse();
    for (auto _ : state) {
        benchmark::DoNotOptimize(talvekrules_42_0::formatDatum(zeitpunkt, "dd.MM.yyyy"));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(DatumFormat);

// The positional date check of the VAT-id rules, over values some of which are refused because a
// field is no number: a refusal costs no more than an acceptance.
void DatumPositionell(benchmark::State& state) {
    const std::vector<std::string> werte = {"290224", "2a0224", "310422", "+10122", "x10122"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            talvekrules_42_0::pruefeDatumPositionell(werte[i], "ddMMyy", 2024));
        i = (i + 1) % werte.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(DatumPositionell);

// Summing amounts as the aggregation over repeated groups does.
void RationalSumme(benchmark::State& state) {
    const std::vector<std::string> betraege = {"12,50", "1.234,99", "0,01", "-17,3", "100"};
    for (auto _ : state) {
        RationalNumber summe;
        for (const auto& betrag : betraege) {
            summe += RationalNumber(betrag);
        }
        benchmark::DoNotOptimize(summe.toString(2, 0));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 5));
}
BENCHMARK(RationalSumme);

}  // namespace
