// Throughput of the verifiers on mixed valid and invalid values.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules/verifiers/allgemein/IdNrVerifier.h"
#include "rules/verifiers/bank/IBANVerifier.h"
#include "rules/verifiers/ustid/UStIdNrVerifier.h"

namespace talvekrules_42_0 {
namespace {

// Runs one verifier over the values in turn, one value per iteration, so the reported time is an
// average over the mix. The list must not be empty, because werte[0] is read before the index is
// compared with the size.
void laufe(benchmark::State& state, const IFeldtypVordefiniert& verifier,
           const std::vector<std::string>& werte) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(verifier.verify(werte[i], nullptr));
        // Wraps by comparison, which spares the timed loop a division: with 12 values, index 11 is
        // followed by 0.
        i = i + 1 == werte.size() ? 0 : i + 1;
    }
    // One iteration checks one value, so the report also shows values per second.
    state.SetItemsProcessed(state.iterations());
}

void VerifyIban(benchmark::State& state) {
    // The first two values differ only in their check digits, 81 and 82; the GB pair differs only
    // in the case of the bank letters.
    const std::vector<std::string> werte = {
        "DE81271828180012345678",      "DE82271828180012345678",  // check digits
        "AT955544300112233445",        "GB53KLMN40506011223344",
        "GB53klmn40506011223344",  // country layout
        "NL12QRST0123456789",          "FR481357924680a1b2c3d4e5f67",
        "CH2612345abcDEF678901",       "US12345678901234",  // country
        "DE81 2718 2818 0012 3456 78",                      // form
        "SM05X1234567890abcdefghijkl", "DE75314159260000000000"};
    laufe(state, *IBANVerifier::getInstance(), werte);
}
BENCHMARK(VerifyIban);

void VerifyUStIdNr(benchmark::State& state) {
    // Several entries are near twins, so that different outcomes get timed: DE123456788 and
    // DE123456789 differ in the last digit, de123456788 only in the case of its prefix, and
    // GR851978378 carries the digits of EL851978378 under another prefix.
    const std::vector<std::string> werte = {
        "ATU12345675",   "BE0123456749",   "BG7501010010",   "CY10000000D",    "CZ8551195620",
        "CZ520229123",   "DE123456788",    "DK92327523",     "EE100000007",    "EL851978378",
        "ESA85522555",   "ESX1234567L",    "FI92815900",     "FR9W123456789",  "GB380401287",
        "HR12345678903", "HU12345676",     "IE8587098UH",    "IT12345670017",  "LT617409317",
        "LU12345613",    "LV45920690313",  "MT10000125",     "NLD8489311+B46", "PL1234567890",
        "PT000000060",   "RO0012340",      "SE123456789701", "SI15877060",     "SK7348735570",
        "XI609161788",   "DE123456789",    "de123456788",    "GR851978378",    "ESP09671468",
        "FRI7123456789", "NL133566705B00", "XX1234",         "ATU1234567+"};
    laufe(state, *UStIdNrVerifier::getInstance(), werte);
}
BENCHMARK(VerifyUStIdNr);

void VerifyIdNr(benchmark::State& state) {
    // Besides changed digits the list holds a leading zero, a value of ten digits and one whose
    // eleventh character is a letter.
    const std::vector<std::string> werte = {"47152830463", "47452830464", "47152830462",
                                            "07152830460", "47152830965", "11223344553",
                                            "44472830169", "4715283046",  "4715283046a"};
    laufe(state, *IdNrVerifier::getInstance(), werte);
}
BENCHMARK(VerifyIdNr);

}  // namespace
}  // namespace talvekrules_42_0
