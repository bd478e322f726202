#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varo::digest {

/// The MD5 message digest (RFC 1321). Collects data until it is destroyed; there is no reset.
/// digest() pads and finalises without resetting, so the first digest after all data is the MD5
/// of the data, and anything added after it continues on the finalised state (which seeding
/// relies on). One thread at a time.
class MD5 {
public:
    MD5();
    virtual ~MD5();

    /// data may be null only when length is 0; throws std::invalid_argument otherwise.
    void update(const std::uint8_t* data, std::uint32_t length);
    void update(const std::uint8_t* data, std::size_t offset, std::uint32_t length);

    /// The 16 digest bytes, held in this object and valid while it lives (until the next digest).
    const std::uint8_t* digest();
    /// update, then digest.
    const std::uint8_t* digest(const std::uint8_t* data, std::size_t offset, std::uint32_t length);

    /// The block transform of RFC 1321 on sixteen little-endian words.
    static void transform(std::array<std::uint32_t, 4>& state,
                          const std::array<std::uint32_t, 16>& words);

private:
    void transformBuffer();

    std::array<std::uint32_t, 2> count;
    std::array<std::uint32_t, 4> state;
    std::array<std::uint8_t, 64> buffer;
    std::array<std::uint8_t, 16> result;
};

}  // namespace varo::digest
