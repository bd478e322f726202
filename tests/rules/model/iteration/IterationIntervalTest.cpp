/*
 * Checks the walk over all combinations between the lower and upper bounds of an
 * IterationInterval, the last position running fastest. An IndexTupleRegistry can make it skip
 * prefixes that do not occur, a filter can reject complete combinations, and a fixed value can
 * fill a semantic position. The worked cases come first; the random ones then compare the walk
 * with a plain product of the bounds and a separately written prefix test. The registry or filter
 * is handed over by address and is therefore created before the interval.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/index/IndexTupleRegistry.h"
#include "rules/model/iteration/IterationInterval.h"
#include "rules/model/iteration/LevelMask.h"

namespace talvekrules_42_0 {
namespace {

using V = std::vector<int>;

// begin starts a new walk, so the interval itself is unchanged and can be collected repeatedly.
std::vector<V> alleIndizes(const IterationInterval& interval) {
    std::vector<V> zustaende;
    for (IterationIntervalIterator it = interval.begin(); it.hasNext();) {
        zustaende.push_back(it.next().getIndizes());
    }
    return zustaende;
}

// The first value of a tuple becomes the sub-area number and the rest the indices, so a tuple
// reads exactly like the positions of an interval. A tuple must have at least one value.
IndexTupleRegistry registryMit(const std::vector<V>& tupel) {
    IndexTupleRegistry registry;
    for (const V& t : tupel) {
        registry.registerIndexTuple(RtInternalIdentifier("F", V(t.begin() + 1, t.end()), t[0]));
    }
    return registry;
}

TEST(IterationOdometer, LastPositionRunsFastest) {
    const IterationInterval interval({1, 1, 1}, {1, 2, 2});
    IterationIntervalIterator it = interval.begin();
    std::vector<V> zustaende;
    // Counts to four instead of looping on hasNext, so a walk that ends early fails here and one
    // that runs on fails below.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(it.hasNext());
        zustaende.push_back(it.next().getIndizes());
    }
    EXPECT_EQ(zustaende, (std::vector<V>{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}}));
    EXPECT_FALSE(it.hasNext());
    // Caught by hand because the message is checked along with the type.
    try {
        it.next();
        FAIL() << "expected NoSuchElement";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

TEST(IterationOdometer, EmptyPositionYieldsNothing) {
    // Position 1 runs from 3 to 2 and so has no value, which empties the whole interval.
    const IterationInterval interval({1, 3, 1}, {2, 2, 5});
    EXPECT_TRUE(alleIndizes(interval).empty());
    EXPECT_EQ(interval.getCombinationCount(), 0);
    // Without a first combination the lower bounds are returned; below, a semantic position -6
    // without a value becomes 1.
    EXPECT_EQ(interval.firstOrLower().getIndizes(), (V{1, 3, 1}));
    EXPECT_EQ(IterationInterval({1, -6}, {1, -6}).firstOrLower().getIndizes(), (V{1, 1}));
    // No positions at all still give one combination, the empty one.
    EXPECT_EQ(alleIndizes(IterationInterval({}, {})), (std::vector<V>{{}}));
    EXPECT_THROW(IterationInterval({1, 1}, {1}), std::invalid_argument);
    EXPECT_THROW(IterationIntervalIterator(nullptr), std::invalid_argument);
}

TEST(IterationOdometer, CombinationCountAndLimit) {
    EXPECT_EQ(IterationInterval({1, 1}, {4, 5}).getCombinationCount(), 20);
    // The product would be 10 to the power of 15, so the count stops at INT_MAX instead of
    // overflowing.
    EXPECT_EQ(IterationInterval({1, 1, 1}, {100000, 100000, 100000}).getCombinationCount(),
              INT_MAX);
    // Even a single position can hold more values than an int can count.
    EXPECT_EQ(IterationInterval({INT_MIN}, {INT_MAX}).getCombinationCount(), INT_MAX);
    // 10 * 10 = 100 still keeps within the limit, 101 exceeds it.
    EXPECT_FALSE(IterationInterval({1, 1}, {10, 10}).exceedsLimit());
    EXPECT_TRUE(IterationInterval({1, 1}, {101, 1}).exceedsLimit());
    EXPECT_FALSE(IterationInterval({1, 5, 1}, {10, 1, 10}).exceedsLimit());  // empty middle skipped
    EXPECT_FALSE(IterationInterval({}, {}).exceedsLimit());
}

TEST(IterationOdometer, RegistrySkipsPrefixesThatDoNotOccur) {
    // Of the 25 combinations, all {1, 2, x}, {1, 4, x} and {1, 5, x} fall away at position 1,
    // because no tuple has these prefixes.
    const IndexTupleRegistry registry = registryMit({{1, 1, 1}, {1, 1, 2}, {1, 3, 1}});
    const IterationInterval interval({1, 1, 1}, {1, 5, 5}, &registry, -1);
    EXPECT_EQ(alleIndizes(interval), (std::vector<V>{{1, 1, 1}, {1, 1, 2}, {1, 3, 1}}));

    // A level reset to its lower bound is not tested.
    const IndexTupleRegistry andere = registryMit({{1, 1, 1}, {1, 1, 2}, {1, 3, 2}});
    const IterationInterval zweites({1, 1, 1}, {1, 5, 5}, &andere, -1);
    EXPECT_EQ(alleIndizes(zweites), (std::vector<V>{{1, 1, 1}, {1, 1, 2}, {1, 3, 1}, {1, 3, 2}}));
}

TEST(IterationOdometer, WildcardLevelIgnoresThePositionAfterIt) {
    // Position 1 goes from 2 straight to 4, as {1, 3} is no registered prefix. {1, 2, 2} falls
    // away because no tuple ends in 2, whatever stands at position 1.
    const IndexTupleRegistry registry = registryMit({{1, 2, 1}, {1, 4, 3}});
    const IterationInterval interval({1, 2, 1}, {1, 4, 3}, &registry, 0);
    // A prefix that ends at position 1 is tested exactly; a longer one compares position 1 as
    // the wildcard, so {1, 2, 3} passes through {1, 4, 3}.
    EXPECT_EQ(alleIndizes(interval), (std::vector<V>{{1, 2, 1}, {1, 2, 3}, {1, 4, 1}, {1, 4, 3}}));
}

TEST(IterationOdometer, RegistryOnlyForLargeIntervals) {
    const IndexTupleRegistry registry = registryMit({{1, 1}});
    IterationInterval klein({1, 1}, {1, 100});
    // With exactly 100 combinations the registry is not taken, so unregistered ones are walked
    // too.
    klein.useRegistryIfLarge(&registry);
    EXPECT_EQ(klein.getRegistry(), nullptr);
    EXPECT_EQ(alleIndizes(klein).size(), 100u);
    IterationInterval gross({1, 1}, {1, 101});
    // One combination more and the registry is used; just the untested start {1, 1} remains.
    gross.useRegistryIfLarge(&registry);
    EXPECT_EQ(alleIndizes(gross), (std::vector<V>{{1, 1}}));
}

TEST(IterationOdometer, FixedSemanticValue) {
    // The value -6 in both bounds marks a semantic position. The index stays -6 during the walk
    // and the state carries the value "K" beside it.
    IterationInterval interval({1, 1, -6}, {1, 2, -6});
    interval.setFixedSemanticValue("K");
    std::vector<std::pair<V, std::string>> zustaende;
    for (IterationIntervalIterator it = interval.begin(); it.hasNext();) {
        const IterationState s = it.next();
        zustaende.emplace_back(s.getIndizes(), s.getSemanticValue());
    }
    EXPECT_EQ(zustaende,
              (std::vector<std::pair<V, std::string>>{{{1, 1, -6}, "K"}, {{1, 2, -6}, "K"}}));
    // Without any source of semantic values the semantic position has none.
    EXPECT_TRUE(alleIndizes(IterationInterval({1, -6}, {2, -6})).empty());
}

TEST(IterationOdometer, SemanticPositionTestsPrefixesWithWildcard) {
    // The last position is tested with the semantic one read as any value: 7 is admitted through
    // {1, 4, 7}, while 2 to 6 have no tuple. The start 1 is not tested.
    const IndexTupleRegistry registry = registryMit({{1, 2, 1}, {1, 4, 7}});
    IterationInterval interval({1, -6, 1}, {1, -6, 7}, &registry, -1);
    interval.setFixedSemanticValue("K");
    EXPECT_EQ(alleIndizes(interval), (std::vector<V>{{1, -6, 1}, {1, -6, 7}}));
}

TEST(IterationOdometer, FilterAcceptsFullCombinations) {
    // The filter sees the whole state, so it can judge any position; here it drops the odd values
    // of position 1.
    const IterationFilter gerade = [](const IterationState& s) { return s.getIndex(1) % 2 == 0; };
    const IterationInterval interval({1, 1}, {2, 4}, &gerade);
    EXPECT_EQ(alleIndizes(interval), (std::vector<V>{{1, 2}, {1, 4}, {2, 2}, {2, 4}}));
    const IterationFilter leer;
    // begin already looks for the first accepted combination and so calls the empty function.
    EXPECT_THROW(IterationInterval({1}, {1}, &leer).begin(), std::bad_function_call);
}

TEST(IterationOdometer, NarrowingAndLimits) {
    IterationInterval interval({1, 1, 1}, {5, 5, 1});
    // Returns true when the bound really goes down, here from 5 to 3; the later 4 would raise it
    // and changes nothing.
    EXPECT_TRUE(interval.limitLevel(0, 3));
    EXPECT_EQ(interval.getUpper()[0], 3);
    EXPECT_FALSE(interval.limitLevel(0, 4));
    EXPECT_TRUE(interval.limitLevel(1, -7));
    EXPECT_EQ(interval.getUpper()[1], 1);     // never below the lower bound
    EXPECT_FALSE(interval.limitLevel(2, 0));  // not a range
    IterationInterval leer({1, 5}, {1, 3});
    EXPECT_FALSE(leer.limitLevel(1, 2));  // an empty position gets no values
    EXPECT_EQ(leer.getCombinationCount(), 0);
    // Three positions are numbered 0 to 2, so 3 is refused instead of ignored.
    EXPECT_THROW(interval.limitLevel(3, 1), std::out_of_range);

    IterationInterval eng({1, 1, 1}, {3, 4, 5});
    // The value 0 is accepted but fixes nothing, since position 1 can still be set to 2 below. The
    // value 5 lies above the upper bound 4 and is refused.
    EXPECT_TRUE(eng.narrowTo(1, 0));
    EXPECT_FALSE(eng.narrowTo(1, 5));
    // The values apply from position 1 on, so position 0 keeps its range 1 to 3.
    EXPECT_TRUE(eng.narrowAll({2, 3}));
    EXPECT_EQ(eng.getLower(), (V{1, 2, 3}));
    EXPECT_EQ(eng.getUpper(), (V{3, 2, 3}));
    // Position 1 is fixed at 2 by now, so 9 lies outside it.
    EXPECT_FALSE(eng.narrowAll({9}));
}

TEST(LevelMaskTest, SelectsFromTheLastEntryOn) {
    // Level 0 reads its own entry, but from level 1, that of the last entry, a level counts as
    // selected although the entry holds false. isLastLevelSelected in contrast does return the
    // false.
    const LevelMask mask{false, false};
    EXPECT_FALSE(isLevelSelected(mask, 0));
    EXPECT_TRUE(isLevelSelected(mask, 1));
    EXPECT_TRUE(isLevelSelected(mask, 5));
    EXPECT_FALSE(isLastLevelSelected(mask));
    // An empty mask restricts nothing.
    EXPECT_TRUE(isLevelSelected(LevelMask{}, 3));
    EXPECT_TRUE(isLastLevelSelected(LevelMask{}));
    EXPECT_TRUE(isMaskSet(mask));
    EXPECT_TRUE(isMaskEmpty(LevelMask{}));
    EXPECT_TRUE(isLevelSelected(LevelMask{true, false, false}, 0));
}

/// Random intervals of two to four positions, each with a random set of data tuples inside.
class ZufallsIntervalle : public ::testing::Test {
protected:
    // Bounds of one interval and the tuples to register or accept, each tuple as long as the
    // bounds.
    struct Fall {
        V lower;
        V upper;
        std::vector<V> daten;
    };

    // Lower bounds lie between 1 and 3 and each position has one to four values, so no position is
    // empty and there are at most 4 * 4 * 4 * 4 = 256 combinations. Up to seven tuples are drawn
    // inside the bounds and may repeat.
    Fall zufallsFall() {
        Fall f;
        const int positionen = 2 + static_cast<int>(zufall() % 3);
        for (int p = 0; p < positionen; ++p) {
            f.lower.push_back(1 + static_cast<int>(zufall() % 3));
            f.upper.push_back(f.lower.back() + static_cast<int>(zufall() % 4));
        }
        for (int n = static_cast<int>(zufall() % 8); n > 0; --n) {
            V t;
            for (int p = 0; p < positionen; ++p) {
                t.push_back(f.lower[p] +
                            static_cast<int>(zufall() % (f.upper[p] - f.lower[p] + 1)));
            }
            f.daten.push_back(t);
        }
        return f;
    }

    // Starts with one empty tuple and extends all tuples by one position per round. This gives
    // lexicographic order, the order of the walk, and the sorted input std::includes needs.
    static std::vector<V> produkt(const V& lower, const V& upper) {
        std::vector<V> alle{{}};
        for (std::size_t p = 0; p < lower.size(); ++p) {
            std::vector<V> weiter;
            for (const V& anfang : alle) {
                for (int i = lower[p]; i <= upper[p]; ++i) {
                    weiter.push_back(anfang);
                    weiter.back().push_back(i);
                }
            }
            alle.swap(weiter);
        }
        return alle;
    }

    /// Adds up to eleven tuples that reach a step beyond the bounds, some one level deeper.
    void ergaenzeRanddaten(Fall& f) {
        const int positionen = static_cast<int>(f.lower.size());
        for (int n = static_cast<int>(zufall() % 12); n > 0; --n) {
            V t;
            // The condition draws again at each check, but the draw matters only once p reaches
            // positionen, where it decides on one extra level.
            for (int p = 0; p < positionen + static_cast<int>(zufall() % 2); ++p) {
                // Reaches from one below the lower bound to two above the upper. Raising the
                // bounds to at least 1 gives a semantic position with bounds -6 the ordinary
                // values 0 to 3.
                const int unten = p < positionen ? std::max(f.lower[p], 1) - 1 : 1;
                const int oben = p < positionen ? std::max(f.upper[p], 1) + 2 : 4;
                t.push_back(unten + static_cast<int>(zufall() % (oben - unten + 1)));
            }
            f.daten.push_back(t);
        }
    }

    /// The combinations of the bounds that the prefix test admits, worked out one by one.
    static std::vector<V> zugelassen(const Fall& f, const IndexTupleRegistry& registry,
                                     int semantisch, int level) {
        // Tests complete combinations against the rule, with none of the skipping a walk does, so
        // that it can serve as the yardstick.
        std::vector<V> erwartet;
        for (const V& c : produkt(f.lower, f.upper)) {
            if (praefixeRegistriert(c, f.lower, registry, semantisch, level)) {
                erwartet.push_back(c);
            }
        }
        return erwartet;
    }

    /// Every position that moved on from its start has its prefix registered, the semantic
    /// level read as any; the semantic position itself is not tested.
    static bool praefixeRegistriert(const V& c, const V& lower, const IndexTupleRegistry& registry,
                                    int semantisch, int level) {
        for (int p = 0; p < static_cast<int>(c.size()); ++p) {
            // A position still at its lower bound is left out, because the walk does not test a
            // level that starts or is reset there.
            if (p == semantisch || c[p] == lower[p]) {
                continue;
            }
            // Includes position p itself; the positions behind it have no influence on this test.
            V prefix(c.begin(), c.begin() + p + 1);
            if (semantisch >= 0 && semantisch < p) {
                // The tuples hold ordinary values at the semantic position, so the marker from the
                // bounds would not match any of them.
                prefix[semantisch] = INDEX_ALLE;
            }
            if (!registry.contains(prefix, level)) {
                return false;
            }
        }
        return true;
    }

    // The seed is fixed and gtest builds a new fixture for each test, so a failing round comes up
    // again under the same number.
    std::mt19937 zufall{20261229};
};

TEST_F(ZufallsIntervalle, WithoutRegistryEveryCombinationInOrder) {
    for (int runde = 0; runde < 200; ++runde) {
        const Fall f = zufallsFall();
        // The upper bounds go in as a copy because produkt still needs them.
        const IterationInterval interval(f.lower, V(f.upper));
        const std::vector<V> erwartet = produkt(f.lower, f.upper);
        ASSERT_EQ(alleIndizes(interval), erwartet) << runde;
        ASSERT_EQ(interval.getCombinationCount(), static_cast<int>(erwartet.size()));
    }
}

TEST_F(ZufallsIntervalle, FilterKeepsExactlyTheAcceptedCombinations) {
    for (int runde = 0; runde < 100; ++runde) {
        const Fall f = zufallsFall();
        // The set removes repeated tuples and sorts them, which is exactly the order the walk must
        // deliver.
        const std::set<V> erlaubt(f.daten.begin(), f.daten.end());
        const IterationFilter filter = [&erlaubt](const IterationState& s) {
            return erlaubt.count(s.getIndizes()) > 0;
        };
        const IterationInterval interval(f.lower, V(f.upper), &filter);
        ASSERT_EQ(alleIndizes(interval), std::vector<V>(erlaubt.begin(), erlaubt.end())) << runde;
    }
}

TEST_F(ZufallsIntervalle, RegistryNeverSkipsACombinationThatOccurs) {
    for (int runde = 0; runde < 200; ++runde) {
        const Fall f = zufallsFall();
        const IndexTupleRegistry registry = registryMit(f.daten);
        const IterationInterval interval(f.lower, V(f.upper), &registry, -1);
        const std::vector<V> gefunden = alleIndizes(interval);
        const std::vector<V> alle = produkt(f.lower, f.upper);
        // A subsequence of the full walk that holds every tuple of the data.
        ASSERT_TRUE(std::includes(alle.begin(), alle.end(), gefunden.begin(), gefunden.end()))
            << runde;
        // Sorted through the set, because std::includes requires order on both sides.
        const std::set<V> daten(f.daten.begin(), f.daten.end());
        ASSERT_TRUE(std::includes(gefunden.begin(), gefunden.end(), daten.begin(), daten.end()))
            << runde;
    }
}

// The prefix test of a walk: a position that moved on is kept only when its prefix occurs, a
// position reset to its start is not tested. Data reaching past the bounds and deeper than the
// interval, wildcard levels and a semantic position must not change which combinations that
// leaves, however the walk finds the next one.
TEST_F(ZufallsIntervalle, RegistryWalksExactlyWhatThePrefixTestAdmits) {
    for (int runde = 0; runde < 400; ++runde) {
        Fall f = zufallsFall();
        const int positionen = static_cast<int>(f.lower.size());
        // In about one case of four a position becomes semantic, and never position 0, which holds
        // the sub-area number.
        const int semantisch =
            zufall() % 4 == 0 ? 1 + static_cast<int>(zufall() % (positionen - 1)) : -1;
        // Draws -1, 0 or 1, so rounds without a wildcard are covered too.
        const int wildcard = static_cast<int>(zufall() % 3) - 1;
        // Both bounds get the same marker, so the product yields one value at this position.
        if (semantisch >= 0) {
            f.lower[semantisch] = INDEX_SEMANTISCH;
            f.upper[semantisch] = INDEX_SEMANTISCH;
        }
        // Called after the bounds were replaced, so the extra tuples draw their values for the
        // semantic position from 0 to 3.
        ergaenzeRanddaten(f);
        const IndexTupleRegistry registry = registryMit(f.daten);
        IterationInterval interval(f.lower, V(f.upper), &registry, wildcard);
        // Without a value the semantic position would yield nothing and the walk would be empty.
        interval.setFixedSemanticValue("K");
        // A semantic position takes the place of the wildcard drawn. The level lies one before it
        // because the position after the level is the free one: semantic position 2 gives level 1.
        const int level = semantisch >= 0 ? semantisch - 1 : wildcard;
        ASSERT_EQ(alleIndizes(interval), zugelassen(f, registry, semantisch, level))
            << runde << " semantisch " << semantisch << " wildcard " << wildcard;
    }
}

}  // namespace
}  // namespace talvekrules_42_0
