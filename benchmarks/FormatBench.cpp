// Checks of valid values, the common case of a formal check: no message may be built.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules/api/display/DarstellungsInformation.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

/// Runs the format over the values in turn, each in its own context as the formal check builds
/// them; every value must be valid.
void pruefeGueltige(benchmark::State& state, const IFormatDefinition& format,
                    const std::vector<std::string>& werte,
                    const DarstellungsInformation& darstellung, const IMetaDataValidierung* meta) {
    // Everything that stays the same between checks is built before the loop and is not timed.
    const KonvertierungsInformation info(',', darstellung, 2021);
    const test::TestIdentifier feld("/Gruppe/Feld");
    test::TestDaten daten("Feld");
    // Shared by all iterations, so it gathers every message of the run.
    test::TestErgebnis ergebnis;
    std::size_t i = 0;
    for (auto _ : state) {
        // The copy of the value and the building of the context are part of the measured time. The
        // list of values must not be empty, since its first element is read without a check.
        const FormatPruefungKontext kontext(std::string(werte[i]), &feld, &ergebnis, false, &info,
                                            nullptr, nullptr, &daten, false);
        benchmark::DoNotOptimize(format.validate(kontext, meta));
        // Wraps round to the first value; with five values i runs 0 to 4 and then starts again at
        // 0.
        i = i + 1 == werte.size() ? 0 : i + 1;
    }
    // Tested once after the loop, so the test costs the timed part nothing. A single message marks
    // the whole benchmark as failed, because building messages would distort the time for valid
    // values.
    if (!ergebnis.meldungen.empty()) {
        state.SkipWithError("a valid value was reported");
    }
    state.SetItemsProcessed(state.iterations());
}

void ValidateZahl(benchmark::State& state) {
    // The sample values below have at most two decimals and lie between the -1000000 and 1000000
    // given here.
    const ZahlParameter p{1, 0, 0, 0, 12, 2, -1, -1, -1, 16, 16, 1, {}, "-1000000", "1000000"};
    const FormatDefinitionZahl format(p);
    DarstellungsInformation darstellung;
    // The same decimal comma that pruefeGueltige passes to the conversion information and that the
    // sample values use.
    darstellung.setWert("DezimalTrenner", ",");
    pruefeGueltige(state, format, {"1234,56", "-0,01", "999999,99", "17,00", "3,14"}, darstellung,
                   nullptr);
}
BENCHMARK(ValidateZahl);

void ValidateString(benchmark::State& state) {
    // The pattern wants capitalised words separated by single spaces: "Bad Homburg" matches as
    // "Bad" plus one repetition of the group. New samples must match it too, or the run is marked
    // as failed.
    const StringParameter p{1, 20, 1, 20, "[A-Z][a-z]+( [A-Z][a-z]+)*", "$Feld$ ist falsch", 0, 0};
    const FormatDefinitionString format(p);
    pruefeGueltige(state, format, {"Berlin", "Bad Homburg", "Musterstadt", "Neu Ulm"},
                   DarstellungsInformation(), nullptr);
}
BENCHMARK(ValidateString);

void ValidateDatum(benchmark::State& state) {
    const DatumParameter p{"dd.MM.yyyy", 1, {}, 0};
    const FormatDefinitionDatum format(p);
    // Of the three benchmarks, only this one hands metadata to the check; the others pass null.
    const test::TestMetaDaten meta;
    // 29.02.2020 is a real date because 2020 is a leap year; the same day in 2021 would not be.
    pruefeGueltige(state, format, {"01.01.2021", "29.02.2020", "31.12.1999", "15.07.2045"},
                   DarstellungsInformation(), &meta);
}
BENCHMARK(ValidateDatum);

}  // namespace
}  // namespace talvekrules_42_0
