// Formats are immutable once built, so one format may check values on several threads.

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

// One set of formats is shared by four threads, and every check must give the result it would give
// alone.
TEST(FormatThreads, GeteilteFormatePruefenNebeneinander) {
    const FormatDefinitionString string(StringParameter{1, 9, 1, 9, "[A-Z][a-z]*", "x", 0, 0});
    const FormatDefinitionZahl zahl(
        ZahlParameter{1, 1, 1, 0, -1, 2, -1, -1, -1, -1, -1, 0, {}, "", "100"});
    // The last 1 admits an unknown day, so 00.03.2021 counts as a good value below.
    const FormatDefinitionDatum datum(DatumParameter{"dd.MM.yyyy", 1, {}, 1});
    // Each thread has its own PruefUmgebung, so just the formats are shared. Good values add their
    // result, bad ones add 1 minus it, and a faultless run leaves 0.
    const auto pruefe = [&](int* fehler) {
        test::PruefUmgebung umgebung;
        for (int i = 0; i < 200; ++i) {
            *fehler += umgebung.pruefe(string, "Hallo").ergebnis;
            *fehler += umgebung.pruefe(zahl, "12,34").ergebnis;
            *fehler += umgebung.pruefe(datum, "00.03.2021").ergebnis;
            *fehler += 1 - umgebung.pruefe(string, "hallo").ergebnis;
            *fehler += 1 - umgebung.pruefe(zahl, "120,00").ergebnis;
        }
    };
    // One counter per thread. The vector must not grow while they run, as each holds a pointer
    // into it.
    std::vector<int> fehler(4, 0);
    std::vector<std::thread> threads;
    threads.reserve(fehler.size());
    for (int& f : fehler) {
        threads.emplace_back(pruefe, &f);
    }
    // The counters may be read only after all threads have ended.
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(fehler, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace talvekrules_42_0
