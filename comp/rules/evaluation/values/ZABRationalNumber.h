#pragma once

#include <cstdint>
#include <string>

#include "rules/evaluation/values/ZABValue.h"
#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0 {

class IFormatDefinition;
class ZABString;

/// An exact number of rule code with bounds on what it may still become: the true value may be
/// larger (mayBeLarger) or smaller (mayBeSmaller) than the one held. A number without a value
/// (empty) still holds a number, 0 in every constant and conversion, and arithmetic uses it.
/// Arithmetic never throws: an invalid operand, overflow and division by zero give an invalid
/// value.
class ZABRationalNumber : public ZABValue {
public:
    ZABRationalNumber(const RationalNumber& wert, bool undetermined, bool mayBeLarger,
                      bool mayBeSmaller, bool empty);
    ZABRationalNumber(int wert, bool undetermined, bool mayBeLarger, bool mayBeSmaller, bool empty);
    /// Parsed by the RationalNumber text rules, all flags clear.
    explicit ZABRationalNumber(const std::string& text);
    /// The number of a rule's text value. A certain text is parsed; an uncertain or
    /// undetermined one becomes 0 that may be larger or smaller, except that a number format
    /// (`format` may be null) whose values cannot be negative leaves out "smaller".
    ZABRationalNumber(const ZABString& text, const IFormatDefinition* format);
    ZABRationalNumber(const ZABRationalNumber&) = default;
    ZABRationalNumber& operator=(const ZABRationalNumber&) = default;

    bool isUndetermined() const override { return unbestimmt; }
    bool isUncertain() const override { return groesserMoeglich || kleinerMoeglich; }
    bool hasValue() const override { return !leer; }

    /// The values only, by the RationalNumber rules: false whenever either value is invalid.
    bool operator==(const ZABRationalNumber& b) const { return wert == b.wert; }
    bool operator!=(const ZABRationalNumber& b) const { return wert != b.wert; }
    bool operator<(const ZABRationalNumber& b) const { return wert < b.wert; }
    bool operator<=(const ZABRationalNumber& b) const { return wert <= b.wert; }
    bool operator>(const ZABRationalNumber& b) const { return wert > b.wert; }
    bool operator>=(const ZABRationalNumber& b) const { return wert >= b.wert; }

    ZABRationalNumber operator+(const ZABRationalNumber& b) const;
    ZABRationalNumber operator-(const ZABRationalNumber& b) const;
    ZABRationalNumber operator*(const ZABRationalNumber& b) const;
    ZABRationalNumber operator/(const ZABRationalNumber& b) const;
    ZABRationalNumber abs() const;
    /// The operand with the larger value, `b` when both are equal.
    ZABRationalNumber max(const ZABRationalNumber& b) const;
    /// The operand with the smaller value, `b` when both are equal.
    ZABRationalNumber min(const ZABRationalNumber& b) const;

    /// Rounded as RationalNumber::runde rounds; the result counts as present. Throws
    /// std::runtime_error for a negative kommastellen.
    ZABRationalNumber runde(int kommastellen, int modus) const;
    /// Half away from zero.
    ZABRationalNumber runde(int kommastellen) const { return runde(kommastellen, 0); }
    /// Toward plus infinity.
    ZABRationalNumber aufrunden(int kommastellen) const { return runde(kommastellen, 1); }
    /// Toward minus infinity.
    ZABRationalNumber abrunden(int kommastellen) const { return runde(kommastellen, 2); }

    /// Truncated toward zero. Throws DivisionByZero for an invalid value.
    std::int64_t toInteger() const { return wert.toInteger(); }
    /// Lives as long as this value stays unchanged.
    const RationalNumber& getWert() const { return wert; }
    void set(const RationalNumber& neuerWert, bool undetermined, bool mayBeLarger,
             bool mayBeSmaller, bool empty);

    bool isNegativ() const { return wert < 0; }
    bool isPositiv() const { return wert > 0; }
    bool mayBeLarger() const { return groesserMoeglich; }
    bool mayBeSmaller() const { return kleinerMoeglich; }
    bool isUngueltig() const { return wert.isWertUngueltig(); }

    /// 0/1, valid.
    static const RationalNumber ZERO;
    /// 0 that may be larger or smaller, without value.
    static const ZABRationalNumber EMPTY;
    /// 0 that cannot be determined.
    static const ZABRationalNumber UNDETERMINED;
    /// The invalid number (0/0), without flags.
    static const ZABRationalNumber INVALID;

private:
    /// The reciprocal with the bounds turned accordingly; `b` must not be 0 or invalid.
    static ZABRationalNumber kehrwert(const ZABRationalNumber& b);

    RationalNumber wert;
    bool unbestimmt;
    bool groesserMoeglich;
    bool kleinerMoeglich;
    bool leer;
};

// Defined in this order in every translation unit, so ZERO stands before the constants that
// copy it.
inline const RationalNumber ZABRationalNumber::ZERO{0};
inline const ZABRationalNumber ZABRationalNumber::EMPTY{ZERO, false, true, true, true};
inline const ZABRationalNumber ZABRationalNumber::UNDETERMINED{ZERO, true, false, false, false};
inline const ZABRationalNumber ZABRationalNumber::INVALID{RationalNumber(0, 0), false, false, false,
                                                          false};

}  // namespace talvekrules_42_0
