/*
 * Four threads share one Musterdaten object and run the same lookups 200 times each, then the test
 * checks that no answer differed from the sample's known values. Their own code writes just one
 * shared object, an atomic error counter.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "Musterdaten.h"

namespace talvekrules_42_0::test {
namespace {

// One finished root serves many readers at once, also for the values a field computes on first
// use. Run it under the tsan preset.
TEST(MetadatenThreadsTest, OneRootServesQueriesOnSeveralThreads) {
    const Musterdaten muster;
    const auto& root = muster.root();
    std::atomic<int> fehler{0};
    // The lambda holds references to locals of the test, so the threads must be joined before
    // those go out of scope. The joins also make each increment visible to the final load.
    const auto leser = [&] {
        for (int runde = 0; runde < 200; ++runde) {
            const auto& meta = muster.meta();
            const auto* betrag = root.getFeldNachPfad("/Spenden/Spender/Zuwendung/Betrag");
            const auto& rechtsform = muster.feld("/Verein/Rechtsform");
            // A by-value any_cast to the wrong type throws, and an exception that leaves a thread
            // function ends the whole program through std::terminate, so the counter records wrong
            // values, not wrong types.
            const bool richtig =
                meta.getUniqueName("/Spenden/Spender/Zuwendung/Betrag") == "Betrag" &&
                meta.getMaxIndicesFeld("Betrag").size() == 4 && meta.getMaxUsb("Betrag") == 3 &&
                betrag->getSbKz({1, 1, 2, 1}, "") == "Zweite Zuwendung" &&
                boost::any_cast<int>(rechtsform.getWert(MetaFeld::KEY_MaxLaenge)) == 8 &&
                !boost::any_cast<std::string>(rechtsform.getWert(MetaFeld::KEY_Fehlertext))
                     .empty() &&
                boost::any_cast<const IMetaFeld*>(
                    betrag->getWert(MetaFeld::KEY_IndexFieldRequired4SbKzQuery)) == nullptr &&
                boost::any_cast<bool>(muster.feld("/Verein/Name")
                                          .getWertParams(MetaFeld::KEY_Validierung,
                                                         {std::string("Sportverein Nord")}));
            if (!richtig) {
                ++fehler;
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back(leser);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(fehler.load(), 0);
}

}  // namespace
}  // namespace talvekrules_42_0::test
