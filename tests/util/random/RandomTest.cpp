/*
 * Checks the MD5 digest and the seeded random generator. The digest tests compare hexadecimal text
 * with known values and show that only the sequence of bytes matters, not how it is split over
 * update calls. The generator tests use fixed seeds, which makes their draws repeatable; only the
 * last one depends on the clock and the process.
 */
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/random/MD5.h"
#include "util/random/RandomGenerator.h"
#include "util/text/StringConversion.h"

namespace varo {
namespace {

// Reads exactly 16 bytes from the pointer, the length of an MD5 digest, and writes two lower-case
// digits for each, leading zeros included.
std::string hex(const std::uint8_t* digest) {
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += util::toHexString(digest[i], false);
    }
    return text;
}

// Gives a view into the string without copying, valid only while that string lives unchanged.
const std::uint8_t* bytes(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

TEST(MD5Test, MatchesTheReferenceDigests) {
    // The lengths run from 0 to 80 bytes; the last text exceeds one 64-byte block, so it needs a
    // second one.
    const std::pair<std::string, const char*> faelle[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, erwartet] : faelle) {
        digest::MD5 md5;
        md5.update(bytes(text), static_cast<std::uint32_t>(text.size()));
        EXPECT_EQ(hex(md5.digest()), erwartet) << text;
    }
}

TEST(MD5Test, GivesTheSameDigestForAnySplitOfTheData) {
    std::string daten;
    for (int i = 0; i < 1000; ++i) {
        // The cast keeps the low byte. As 7 is odd, the values run through all 256 bytes before
        // repeating.
        daten += static_cast<char>(i * 7);
    }
    digest::MD5 ganz;
    const std::string erwartet = hex(ganz.digest(bytes(daten), 0, 1000));
    // The sizes lie around the edges of MD5: blocks have 64 bytes, and the length field starts at
    // byte 56 of the last one.
    for (const std::uint32_t stueck : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 999u}) {
        digest::MD5 md5;
        for (std::uint32_t pos = 0; pos < 1000; pos += stueck) {
            // The last piece is cut to what remains: with 999 the second call passes 1 byte.
            md5.update(bytes(daten), pos, std::min(stueck, 1000 - pos));
        }
        EXPECT_EQ(hex(md5.digest()), erwartet) << stueck;
    }
    digest::MD5 leer;
    EXPECT_THROW(leer.update(nullptr, 1), std::invalid_argument);
}

TEST(MD5Test, ContinuesOnTheFinalisedStateAfterADigest) {
    digest::MD5 zweimal;
    const std::string erste = hex(zweimal.digest(bytes("abc"), 0, 3));
    // No data is added in between, yet the result changes, because the first digest leaves its
    // padding in the state. A new message therefore needs a new object.
    const std::string zweite = hex(zweimal.digest());
    EXPECT_EQ(erste, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(zweite, erste);
    EXPECT_NE(zweite, "d41d8cd98f00b204e9800998ecf8427e");  // not a fresh context
    digest::MD5 nochmal;
    nochmal.digest(bytes("abc"), 0, 3);
    EXPECT_EQ(hex(nochmal.digest()), zweite);  // deterministic all the same
}

TEST(RandomGeneratorTest, RepeatsItsSequenceForASeed) {
    util::RandomGenerator a(42);
    util::RandomGenerator b(42);
    // The three kinds of draw alternate, so a difference in one would also put the later draws out
    // of step.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.getRandomString(8), b.getRandomString(8));
        EXPECT_EQ(a.getRandomInt(-1000, 1000), b.getRandomInt(-1000, 1000));
        EXPECT_EQ(a.getRandomNonNegativeInt(), b.getRandomNonNegativeInt());
    }
    EXPECT_NE(util::RandomGenerator(1).getRandomString(16),
              util::RandomGenerator(2).getRandomString(16));
}

TEST(RandomGeneratorTest, DrawsFromTheAlphabetAvoidingExcludedTexts) {
    util::RandomGenerator g(7);
    std::set<char> gesehen;
    for (int i = 0; i < 500; ++i) {
        const std::string text = g.getRandomString(3, {"A", "12"});
        // Excluded texts do not shorten the result; it still has the full length asked for.
        ASSERT_EQ(text.size(), 3u);
        EXPECT_EQ(text.find('A'), std::string::npos);
        EXPECT_EQ(text.find("12"), std::string::npos);
        gesehen.insert(text.begin(), text.end());
    }
    EXPECT_EQ(gesehen.count('0') + gesehen.count('O'), 0u);
    // 1500 characters are drawn, plenty to meet all 33 possible ones. Excluding "12" forbids only
    // the pair, so 1 and 2 still occur singly.
    EXPECT_EQ(gesehen.size(), 33u);
    EXPECT_EQ(g.getRandomString(0), "");
    std::string text = "xAAyA";
    // Erasing must also catch what it creates: without the A's "xAAyA" becomes "xy", which is
    // excluded itself.
    util::RandomGenerator::eraseExcluded(text, {"A", "xy"});
    EXPECT_EQ(text, "");
}

TEST(RandomGeneratorTest, DrawsIntegersInHalfOpenRanges) {
    util::RandomGenerator g(3);
    // The upper bound is exclusive, so equal bounds describe an empty range and throw just like
    // reversed ones.
    EXPECT_THROW(g.getRandomInt(5, 5), std::range_error);
    EXPECT_THROW(g.getRandomInt(6, 5), std::range_error);
    std::set<int> werte;
    for (int i = 0; i < 500; ++i) {
        werte.insert(g.getRandomInt(-3, 3));
        EXPECT_EQ(g.getRandomInt(0, 1), 0);
        EXPECT_GE(g.getRandomNonNegativeInt(), 0);
    }
    // Six distinct values show that -3 can be drawn and 3 cannot.
    EXPECT_EQ(werte, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    // The width of this range is 2^32 - 1, which does not fit an int, so the span cannot be
    // computed in that type.
    const int weit =
        g.getRandomInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(weit, std::numeric_limits<int>::max());
}

TEST(RandomGeneratorTest, SeedsItselfFromTheClockAndProcess) {
    util::RandomGenerator g;
    EXPECT_EQ(g.getRandomString(5).size(), 5u);
    // Two seeds a moment apart differ: the processor time moves on.
    std::set<std::uint32_t> seeds;
    for (int i = 0; i < 5; ++i) {
        seeds.insert(util::RandomGenerator::createSeed());
        // volatile forces the compiler to keep the loop, so processor time really passes between
        // two seeds.
        volatile double last = 0;
        for (int j = 0; j < 200000; ++j) {
            last = last + j;
        }
    }
    // Neighbouring seeds may still coincide, so just two different ones among the five are
    // required.
    EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
}  // namespace varo
