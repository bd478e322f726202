#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace varo::zab2 {

/// What the print data's renumbering knows of one container with an index field: where the
/// field stands, which position each of its values gives the container's instances, and the
/// field's default value.
struct IndexFeldInfo {
    /// The "PfadName" of the container's first index field.
    std::string indexFeldPfad;
    /// The number of '/' in the index field's path and in the container's path.
    std::uint32_t indexFeldTiefe = 0;
    std::uint32_t containerTiefe = 0;
    /// Position of each listed value, from 1.
    std::map<std::string, std::uint32_t> positionen;
    /// The index field's "SValue"; empty when unset.
    std::string standardwert;
    /// The position that the next value not listed gets.
    std::uint32_t naechstePosition = 1;
};

}  // namespace varo::zab2
