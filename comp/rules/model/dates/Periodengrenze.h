#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The start or the end of a period, toward which the missing or open parts of a date are
/// completed. A constant value; any thread may read it.
class Periodengrenze {
public:
    constexpr explicit Periodengrenze(int wert) : wert(wert) {}

    constexpr int getWert() const { return wert; }
    /// ANFANG when anfang is set, else ENDE. The reference lives for the whole program.
    static const Periodengrenze& waehle(bool anfang);
    /// "01" for the start, "12" for any other boundary.
    std::string getMonatText() const;

    constexpr bool operator==(const Periodengrenze& other) const { return wert == other.wert; }

private:
    int wert;
};

inline constexpr Periodengrenze ANFANG{0};
inline constexpr Periodengrenze ENDE{1};

}  // namespace talvekrules_42_0
