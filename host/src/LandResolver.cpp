#include "varoapi/LandResolver.h"

#include <array>

namespace varo::host {

namespace {

/// The first two digits of a federal tax-office number name the Land; a range covers a Land
/// whose offices share several prefixes.
struct LandPraefix {
    int von;
    int bis;
    const char* land;
};

constexpr std::array<LandPraefix, 16> kLaender{{
    {10, 10, "SL"},
    {11, 11, "BE"},
    {21, 21, "SH"},
    {22, 22, "HH"},
    {23, 23, "NI"},
    {24, 24, "HB"},
    {26, 26, "HE"},
    {27, 27, "RP"},
    {28, 28, "BW"},
    {30, 30, "BB"},
    {31, 31, "ST"},
    {32, 32, "SN"},
    {40, 40, "MV"},
    {41, 41, "TH"},
    {51, 56, "NW"},
    {91, 92, "BY"},
}};

}  // namespace

LandResolver::~LandResolver() = default;

std::string LandResolver::getLand(int praefix) const {
    for (const LandPraefix& eintrag : kLaender) {
        if (praefix >= eintrag.von && praefix <= eintrag.bis) {
            return eintrag.land;
        }
    }
    return {};
}

}  // namespace varo::host
