/*
 * Computes 64-bit hashes by feeding bytes into FNV-1a and folding the results of several parts
 * into one seed. Numbers are split by shifting, so the result does not depend on the machine's
 * byte order.
 */
#include "rules/model/identifiers/IdentifierHash.h"

namespace talvekrules_42_0 {

namespace {

constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t fnv1aLittleEndian(std::uint64_t value, int byteCount) {
    std::uint64_t h = kOffsetBasis;
    for (int i = 0; i < byteCount; ++i) {
        h = (h ^ ((value >> (8 * i)) & 0xFF)) * kPrime;
    }
    return h;
}

}  // namespace

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t h = kOffsetBasis;
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and
        // change the hash.
        h = (h ^ static_cast<unsigned char>(c)) * kPrime;
    }
    return h;
}

std::uint64_t fnv1a(std::int32_t value) {
    return fnv1aLittleEndian(static_cast<std::uint32_t>(value), 4);
}

std::uint64_t fnv1a(std::uint64_t value) {
    return fnv1aLittleEndian(value, 8);
}

std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t h) {
    return seed ^ (h + HASH_GOLDEN_RATIO + (seed << 6) + (seed >> 2));
}

// The position counts, since each step mixes in the previous seed; an empty vector gives 0.
std::uint64_t hashIndexVector(const std::vector<int>& indices) {
    std::uint64_t seed = 0;
    for (const int index : indices) {
        seed = hashCombine(seed, fnv1a(static_cast<std::int32_t>(index)));
    }
    return seed;
}

}  // namespace talvekrules_42_0
