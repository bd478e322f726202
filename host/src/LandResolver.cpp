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
    {12, 13, "SH"},
    {14, 14, "HH"},
    {15, 17, "NI"},
    {18, 18, "HB"},
    {33, 38, "NW"},
    {42, 43, "HE"},
    {44, 45, "RP"},
    {46, 46, "SL"},
    {61, 64, "BW"},
    {65, 69, "BY"},
    {71, 71, "BE"},
    {72, 73, "BB"},
    {74, 74, "MV"},
    {75, 76, "SN"},
    {77, 77, "ST"},
    {78, 78, "TH"},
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
