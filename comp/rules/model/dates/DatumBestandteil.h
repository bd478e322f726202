#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvekrules_42_0 {

/// One component of a date (year, month, day, hour): its pattern letter and the zero text that
/// stands for a value left open in a partially known date. A constant value; any thread may
/// read it.
class DatumBestandteil {
public:
    /// The zero text is a literal, so the component may live in constant tables.
    template <std::size_t N>
    constexpr DatumBestandteil(char buchstabe, const char (&nullwert)[N])
        : buchstabe(buchstabe), nullwert(nullwert, N - 1) {}

    constexpr char getBuchstabe() const { return buchstabe; }
    std::string getNullwert() const { return std::string(nullwert); }
    /// The pattern contains the component's letter.
    bool istEnthaltenIn(const std::string& muster) const {
        return muster.find(buchstabe) != std::string::npos;
    }
    /// Components are equal when their letters are.
    constexpr bool operator==(const DatumBestandteil& other) const {
        return buchstabe == other.buchstabe;
    }

private:
    char buchstabe;
    std::string_view nullwert;
};

inline constexpr DatumBestandteil JAHR{'y', "0000"};
inline constexpr DatumBestandteil MONAT{'M', "00"};
inline constexpr DatumBestandteil TAG{'d', "00"};
inline constexpr DatumBestandteil STUNDE{'H', "00"};

/// The component of a letter of the display order: 'J' year, 'M' month, 'T' day; the reference
/// lives for the whole program. Throws
/// std::runtime_error "Unerlaubte Eingabe <zeichen>" for any other character.
const DatumBestandteil& waehleBestandteil(char zeichen);

}  // namespace talvekrules_42_0
