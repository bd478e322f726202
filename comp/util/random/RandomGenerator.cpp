#include "util/random/RandomGenerator.h"

#include <stdexcept>

#include "util/dates/VaroDate.h"
#include "util/random/MD5.h"
#include "util/system/SystemCalls.h"
#include "util/text/StringUtils.h"

namespace varo::util {

namespace {

/// Feeds the little-endian bytes of a value and digests, continuing on the same context.
template <typename T>
void verdaue(digest::MD5& md5, T wert) {
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(wert) >> (8 * i));
    }
    md5.digest(bytes, 0, sizeof(T));
}

}  // namespace

RandomGenerator::RandomGenerator() : engine(createSeed()) {}

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine(seed) {}

std::uint32_t RandomGenerator::createSeed() {
    digest::MD5 md5;
    verdaue(md5, VaroDate().getTotalMilliseconds());
    verdaue(md5, static_cast<std::int32_t>(system::processId()));
    verdaue(md5, static_cast<std::int32_t>(system::processorClock()));
    const std::uint8_t* d = md5.digest();
    return static_cast<std::uint32_t>(d[0]) | static_cast<std::uint32_t>(d[1]) << 8 |
           static_cast<std::uint32_t>(d[2]) << 16 | static_cast<std::uint32_t>(d[3]) << 24;
}

std::uint32_t RandomGenerator::draw(std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine);
}

std::string RandomGenerator::getRandomString(std::size_t length) {
    return getRandomString(length, {});
}

std::string RandomGenerator::getRandomString(std::size_t length,
                                             const std::set<std::string>& excluded) {
    std::string text;
    while (text.size() < length) {
        while (text.size() < length) {
            text += RANDOM_ALPHABET[draw(RANDOM_ALPHABET.size())];
        }
        eraseExcluded(text, excluded);
    }
    return text;
}

int RandomGenerator::getRandomInt(int min, int max) {
    if (min >= max) {
        throw std::range_error(
            "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    const std::uint32_t spanne = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    return static_cast<int>(static_cast<std::int64_t>(min) + draw(spanne));
}

int RandomGenerator::getRandomNonNegativeInt() {
    return static_cast<int>(draw(std::uint32_t{1} << 31));
}

void RandomGenerator::eraseExcluded(std::string& text, const std::set<std::string>& excluded) {
    for (const std::string& verboten : excluded) {
        text = eraseAll(text, verboten);
    }
}

}  // namespace varo::util
