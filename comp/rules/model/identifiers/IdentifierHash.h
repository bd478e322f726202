#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvekrules_42_0 {

// The hashes of identifiers and index tuples. Their values are fixed (FNV-1a 64 over
// little-endian bytes, combined as below) so that they are the same on every build.

/// The constant that hashCombine and the semantic-index hash add.
inline constexpr std::uint64_t HASH_GOLDEN_RATIO = 0x9e3779b9ULL;

/// FNV-1a 64 over the bytes of a text.
std::uint64_t fnv1a(const std::string& bytes);
/// FNV-1a 64 over the four little-endian bytes of an int.
std::uint64_t fnv1a(std::int32_t value);
/// FNV-1a 64 over the eight little-endian bytes of a 64-bit number.
std::uint64_t fnv1a(std::uint64_t value);
/// seed XOR (h + 0x9e3779b9 + (seed << 6) + (seed >> 2)), wrapping.
std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t h);
/// The elements' hashes combined in order, from seed 0.
std::uint64_t hashIndexVector(const std::vector<int>& indices);

/// Hasher of index tuples for unordered containers.
struct IndexVectorHash {
    std::size_t operator()(const std::vector<int>& indices) const {
        return static_cast<std::size_t>(hashIndexVector(indices));
    }
};

}  // namespace talvekrules_42_0
