#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace varo::util {

/// Random integers and identifier texts from a 32-bit Mersenne Twister. Its sequence depends only
/// on the seed; not for secrets. One thread at a time.
class RandomGenerator {
public:
    /// The 34 characters of identifiers: digits without 0, capital letters without O.
    static constexpr std::string_view RANDOM_ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

    /// Seeded with createSeed.
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed);

    /// A seed from the MD5 of the current time, the process id and the processor time.
    static std::uint32_t createSeed();

    /// length characters of RANDOM_ALPHABET.
    std::string getRandomString(std::size_t length);
    /// length characters of RANDOM_ALPHABET containing none of the excluded texts. The excluded
    /// texts must leave some text of that length possible, or the drawing never ends.
    std::string getRandomString(std::size_t length, const std::set<std::string>& excluded);
    /// Uniform in [min, max); throws std::range_error unless min < max.
    int getRandomInt(int min, int max);
    /// Uniform in [0, 2^31).
    int getRandomNonNegativeInt();
    /// Removes every occurrence of each excluded text, one after the other in the set's order.
    static void eraseExcluded(std::string& text, const std::set<std::string>& excluded);

private:
    std::uint32_t draw(std::uint32_t bound);

    std::mt19937 engine;
};

}  // namespace varo::util
