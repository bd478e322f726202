#include "util/random/MD5.h"

#include <algorithm>
#include <stdexcept>

namespace varo::digest {

namespace {

constexpr std::size_t kBlock = 64;
constexpr std::size_t kLaengenPosition = 56;

/// Per round: the shift amounts of its four steps.
constexpr std::uint32_t kVerschiebung[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The sine table of RFC 1321: floor(2^32 * abs(sin(i + 1))).
constexpr std::uint32_t kSinus[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr std::uint32_t rotiere(std::uint32_t x, std::uint32_t n) {
    return (x << n) | (x >> (32 - n));
}

std::array<std::uint32_t, 16> alsWorte(const std::uint8_t* block) {
    std::array<std::uint32_t, 16> worte{};
    for (std::size_t i = 0; i < worte.size(); ++i) {
        worte[i] = static_cast<std::uint32_t>(block[4 * i]) |
                   static_cast<std::uint32_t>(block[4 * i + 1]) << 8 |
                   static_cast<std::uint32_t>(block[4 * i + 2]) << 16 |
                   static_cast<std::uint32_t>(block[4 * i + 3]) << 24;
    }
    return worte;
}

void schreibeLittleEndian(std::uint32_t wert, std::uint8_t* ziel) {
    for (int i = 0; i < 4; ++i) {
        ziel[i] = static_cast<std::uint8_t>(wert >> (8 * i));
    }
}

}  // namespace

MD5::MD5()
    : count{0, 0}, state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer{}, result{} {}

MD5::~MD5() = default;

void MD5::transform(std::array<std::uint32_t, 4>& state,
                    const std::array<std::uint32_t, 16>& words) {
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (std::uint32_t i = 0; i < 64; ++i) {
        const std::uint32_t runde = i / 16;
        std::uint32_t f = 0;
        std::uint32_t wort = 0;
        switch (runde) {
            case 0:
                f = (b & c) | (~b & d);
                wort = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                wort = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                wort = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                wort = (7 * i) % 16;
                break;
        }
        const std::uint32_t neu =
            b + rotiere(a + f + kSinus[i] + words[wort], kVerschiebung[runde][i % 4]);
        a = d;
        d = c;
        c = b;
        b = neu;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::transformBuffer() {
    transform(state, alsWorte(buffer.data()));
}

void MD5::update(const std::uint8_t* data, std::uint32_t length) {
    if (data == nullptr && length != 0) {
        throw std::invalid_argument("MD5::update ohne Daten");
    }
    std::size_t position = (count[0] >> 3) & 0x3F;
    const std::uint32_t bits = length << 3;
    count[0] += bits;
    count[1] += (count[0] < bits ? 1 : 0) + (length >> 29);
    for (std::uint32_t i = 0; i < length; ++i) {
        buffer[position++] = data[i];
        if (position == kBlock) {
            transformBuffer();
            position = 0;
        }
    }
}

void MD5::update(const std::uint8_t* data, std::size_t offset, std::uint32_t length) {
    update(data == nullptr ? nullptr : data + offset, length);
}

const std::uint8_t* MD5::digest() {
    const std::array<std::uint32_t, 2> bitzahl = count;
    const std::size_t position = (count[0] >> 3) & 0x3F;
    std::array<std::uint8_t, kBlock + kLaengenPosition> fuellung{};
    fuellung[0] = 0x80;
    const std::size_t anzahl = position < kLaengenPosition ? kLaengenPosition - position
                                                           : kBlock + kLaengenPosition - position;
    update(fuellung.data(), static_cast<std::uint32_t>(anzahl));

    std::array<std::uint8_t, kBlock> letzter{};
    std::copy(buffer.begin(), buffer.begin() + kLaengenPosition, letzter.begin());
    schreibeLittleEndian(bitzahl[0], letzter.data() + kLaengenPosition);
    schreibeLittleEndian(bitzahl[1], letzter.data() + kLaengenPosition + 4);
    transform(state, alsWorte(letzter.data()));

    for (std::size_t i = 0; i < state.size(); ++i) {
        schreibeLittleEndian(state[i], result.data() + 4 * i);
    }
    return result.data();
}

const std::uint8_t* MD5::digest(const std::uint8_t* data, std::size_t offset,
                                std::uint32_t length) {
    update(data, offset, length);
    return digest();
}

}  // namespace varo::digest
