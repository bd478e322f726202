/*
 * Finds the byte offset of the first or last character of a UTF-8 text that is, or is not, in a
 * set of characters. The four public functions differ only in two switches passed to
 * sucheMitMenge, which decodes the set once, answers for malformed and empty sets itself, and
 * leaves the rest to one scan in suche. Without a hit the result is npos.
 */
#include <algorithm>
#include <vector>

#include "util/text/Utf8.h"

namespace varo::util {

namespace {

enum class Richtung { Erstes, Letztes };

/// The decoded members of a set, and whether the set is well-formed UTF-8 at all.
struct Zeichenmenge {
    bool gueltig = false;
    std::vector<std::uint16_t> zeichen;

    // A malformed set leaves zeichen as empty as an empty set does; only gueltig tells the two
    // apart.
    explicit Zeichenmenge(std::string_view set) : gueltig(isValidUtf8(set)) {
        std::size_t pos = 0;
        while (gueltig && pos < set.size()) {
            zeichen.push_back(decodeUtf8Char(pos, set));
        }
    }

    /// An undecodable byte of the searched text is never a member.
    bool enthaelt(std::uint16_t c) const {
        return c != kKeinGueltigesZeichen &&
               std::find(zeichen.begin(), zeichen.end(), c) != zeichen.end();
    }
};

// Runs forward even for the last hit: in "a-b-c" with the set "-", Erstes stops at 1, while
// Letztes goes on and returns 3.
std::size_t suche(std::string_view text, const Zeichenmenge& menge, std::size_t pos, bool mitglied,
                  Richtung richtung) {
    std::size_t treffer = std::string::npos;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // decodeUtf8Char moves pos on, hence the saved start. An undecodable byte is a hit when
        // non-members are sought.
        if (menge.enthaelt(decodeUtf8Char(pos, text)) == mitglied) {
            treffer = start;
            if (richtung == Richtung::Erstes) {
                return treffer;
            }
        }
    }
    return treffer;
}

std::size_t sucheMitMenge(std::string_view text, std::string_view set, std::size_t pos,
                          bool mitglied, Richtung richtung) {
    const Zeichenmenge menge(set);
    if (!menge.gueltig) {
        return std::string::npos;
    }
    if (menge.zeichen.empty() && !mitglied) {
        if (richtung == Richtung::Erstes) {
            return pos < text.size() ? pos : std::string::npos;
        }
        return previousCharPosition(text.size(), text);
    }
    return suche(text, menge, pos, mitglied, richtung);
}

}  // namespace

std::size_t utf8FindFirstOf(std::string_view text, std::string_view set, std::size_t pos) {
    return sucheMitMenge(text, set, pos, true, Richtung::Erstes);
}

std::size_t utf8FindFirstNotOf(std::string_view text, std::string_view set, std::size_t pos) {
    return sucheMitMenge(text, set, pos, false, Richtung::Erstes);
}

// Unlike in std::string::find_last_of, pos is where the scan begins: only hits at or after it
// count.
std::size_t utf8FindLastOf(std::string_view text, std::string_view set, std::size_t pos) {
    return sucheMitMenge(text, set, pos, true, Richtung::Letztes);
}

std::size_t utf8FindLastNotOf(std::string_view text, std::string_view set, std::size_t pos) {
    return sucheMitMenge(text, set, pos, false, Richtung::Letztes);
}

}  // namespace varo::util
