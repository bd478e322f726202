#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules/evaluation/compare/RegexCache.h"

namespace talvekrules_42_0 {
namespace {

bool passt(const Regex& regex, const std::string& text) {
    RegexMatcher matcher(regex, text);
    return matcher.matchesWhole();
}

TEST(RegexCacheTest, CompilesEachTextOnceAndMatchesWholeTexts) {
    RegexCache cache;
    const Regex& ziffern = cache.getPattern("[0-9]{3}");
    EXPECT_EQ(&cache.getPattern("[0-9]{3}"), &ziffern);
    EXPECT_NE(&cache.getPattern("[0-9]{4}"), &ziffern);
    EXPECT_TRUE(passt(ziffern, "123"));
    EXPECT_FALSE(passt(ziffern, "1234"));
    EXPECT_FALSE(passt(ziffern, "a123"));
    EXPECT_TRUE(passt(cache.getPattern("[äöü]+"), "äöü"));
    EXPECT_EQ(&RegexCache::getInstance(), &RegexCache::getInstance());
}

TEST(RegexCacheTest, TextThatDoesNotCompileThrowsEveryTimeAndLeavesTheRest) {
    RegexCache cache;
    const Regex& gut = cache.getPattern("a+");
    for (int versuch = 0; versuch < 2; ++versuch) {
        try {
            cache.getPattern("(a");
            ADD_FAILURE() << "compiled";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Pattern (a nicht valide");
        }
    }
    EXPECT_EQ(&cache.getPattern("a+"), &gut);
    EXPECT_TRUE(passt(gut, "aaa"));
}

// Many threads ask for overlapping patterns at once; each pattern must be compiled into one
// object that every thread then matches against without a lock.
TEST(RegexCacheTest, ThreadsShareOneCompiledPatternPerText) {
    constexpr int ANZAHL_THREADS = 8;
    constexpr int ANZAHL_MUSTER = 40;
    RegexCache cache;
    std::vector<std::vector<const Regex*>> gesehen(ANZAHL_THREADS,
                                                   std::vector<const Regex*>(ANZAHL_MUSTER));
    std::vector<int> fehler(ANZAHL_THREADS, 0);
    std::latch start(ANZAHL_THREADS);
    std::vector<std::thread> threads;
    threads.reserve(ANZAHL_THREADS);
    for (int t = 0; t < ANZAHL_THREADS; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < ANZAHL_MUSTER; ++i) {
                // Every thread walks the patterns from a different place.
                const int nummer = (i + t * 5) % ANZAHL_MUSTER;
                const std::string zahl = std::to_string(nummer);
                const Regex& regex = cache.getPattern("x" + zahl + "[a-z]*");
                gesehen[t][nummer] = &regex;
                if (!passt(regex, "x" + zahl + "abc") || passt(regex, "x" + zahl + "1")) {
                    ++fehler[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < ANZAHL_THREADS; ++t) {
        EXPECT_EQ(fehler[t], 0) << t;
        EXPECT_EQ(gesehen[t], gesehen[0]) << t;
    }
    for (int i = 0; i < ANZAHL_MUSTER; ++i) {
        EXPECT_EQ(&cache.getPattern("x" + std::to_string(i) + "[a-z]*"), gesehen[0][i]);
    }
}

}  // namespace
}  // namespace talvekrules_42_0
