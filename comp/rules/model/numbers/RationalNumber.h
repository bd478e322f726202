#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules/model/numbers/Int128.h"

namespace talvekrules_42_0 {

/// Thrown by RationalNumber::toInteger for an invalid value.
class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& message) : std::runtime_error(message) {}
};

/// An exact fraction of two 64-bit integers, the number type of amounts in rules and value
/// conversions. Every intermediate is computed in 128 bits; a result that does not fit back into
/// 64 bits, a division by zero or an invalid operand never throws and never wraps, but gives the
/// invalid value, which every later operation keeps. Comparisons with an invalid operand are all
/// false (so == and != both are). A small value type without heap storage; distinct objects may
/// be used on different threads.
class RationalNumber {
public:
    /// 0/1.
    RationalNumber();
    RationalNumber(int wert);
    RationalNumber(long wert);
    RationalNumber(long long wert);
    RationalNumber(unsigned int wert);
    /// A value above the largest int64 is invalid.
    RationalNumber(unsigned long wert);
    /// A negative nenner moves the sign into the numerator; nenner 0 gives the invalid value.
    RationalNumber(int zaehler, int nenner);
    /// A decimal text: digits accumulate, every digit after the first ',' or '.' is a decimal, a
    /// '-' anywhere makes the value negative, other bytes are skipped ("1.234,5" is 2469/2000, a
    /// text without digits is 0). A numerator or denominator beyond 64 bits gives the invalid
    /// value.
    explicit RationalNumber(const std::string& text);

    RationalNumber(const RationalNumber& other);
    RationalNumber& operator=(const RationalNumber& other);

    RationalNumber& operator+=(const RationalNumber& b);
    RationalNumber& operator-=(const RationalNumber& b);
    RationalNumber& operator*=(const RationalNumber& b);
    RationalNumber& operator/=(const RationalNumber& b);

    RationalNumber operator+(const RationalNumber& b) const;
    RationalNumber operator-(const RationalNumber& b) const;
    RationalNumber operator*(const RationalNumber& b) const;
    RationalNumber operator/(const RationalNumber& b) const;
    /// Negating -2^63 gives the invalid value.
    RationalNumber operator-() const;

    bool operator<(const RationalNumber& b) const;
    bool operator>(const RationalNumber& b) const;
    bool operator<=(const RationalNumber& b) const;
    bool operator>=(const RationalNumber& b) const;
    bool operator==(const RationalNumber& b) const;
    bool operator!=(const RationalNumber& b) const;

    /// A copy with a non-negative numerator.
    RationalNumber abs() const;
    /// The reciprocal, the denominator kept positive; the reciprocal of 0 is invalid.
    RationalNumber getKehrwert() const;

    /// Rounded to kommastellen decimals: modus 1 toward plus infinity, 2 toward minus infinity,
    /// any other half away from zero. A result beyond 64 bits (also 10^kommastellen beyond
    /// 64 bits) is invalid. Throws std::runtime_error for a negative kommastellen.
    RationalNumber runde(int kommastellen, int modus) const;

    /// "-", the integer part, and for kommastellen > 0 a ',' and exactly that many digits, after
    /// rounding as runde does; "Ungueltiger Wert" for an invalid value or result. A negative
    /// value that rounds to zero has no sign. Throws std::runtime_error for a negative
    /// kommastellen.
    std::string toString(int kommastellen, int modus) const;
    /// "n" or "n/d" in lowest terms (except that a zero keeps its denominator), or
    /// "Ungueltiger Wert".
    std::string toString() const;

    /// Truncated toward zero. Throws DivisionByZero for an invalid value.
    std::int64_t toInteger() const;

    bool isWertUngueltig() const { return WertUngueltig; }
    void setWertUngueltig() { WertUngueltig = true; }

private:
    void setze(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool ungueltig);
    void kuerze(bool erzwingen);
    /// Takes a 128-bit result, or becomes invalid when it does not fit back into 64 bits.
    void uebernehme(int128::Int128 zaehler, int128::Int128 nenner);
    bool istKleiner(const RationalNumber& b) const;
    void addiere(const RationalNumber& b, bool subtrahieren);

    std::int64_t Zaehler;
    std::int64_t Nenner;
    bool Gekuerzt;
    bool WertUngueltig;
};

RationalNumber runde(const RationalNumber& wert, int kommastellen, int modus);
RationalNumber abs(const RationalNumber& wert);

}  // namespace talvekrules_42_0
