/*
 * Does exact arithmetic and comparison on fractions whose sign sits in the numerator. Constructors
 * store through setze and reduce through kuerze where needed; the compound operators compute in
 * 128 bits and hand the result to uebernehme, which stores it or marks the object invalid. The
 * binary operators copy the left side and apply the compound form. Every comparison rests on
 * istKleiner. A valid object has a denominator above 0, and the code relies on this when it
 * divides by gcds and multiplies across an inequality.
 */
#include "rules/model/numbers/RationalNumber.h"

#include <limits>
#include <sstream>

#include "rules/model/numbers/Int128.h"

namespace talvekrules_42_0 {

using int128::Int128;
using int128::passtInInt64;

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// A common factor of 2^63 (both -2^63) flips both signs, which keeps the quotient a/b.
void teileDurchGgt(std::int64_t& a, std::int64_t& b) {
    const std::uint64_t g = int128::ggt(a, b);
    // ggt returns 0 when either value is 0, so this test also prevents a division by zero.
    if (g > 1) {
        a /= static_cast<std::int64_t>(g);
        b /= static_cast<std::int64_t>(g);
    }
}

// Before a product a*c / (b*d): common factors of a and d, and of c and b, are divided out, so
// the product of two reduced fractions is reduced and overflows only when its value does.
void kreuzKuerzen(std::int64_t& a, std::int64_t& b, std::int64_t& c, std::int64_t& d) {
    // For 2/3 * 9/4, a and d become 1 and 2, c and b become 3 and 1, and the product is 3/2. A
    // denominator of 1 has no factor to share, so the gcd is skipped.
    if (d != 1) {
        teileDurchGgt(a, d);
    }
    if (b != 1) {
        teileDurchGgt(c, b);
    }
}

}  // namespace

// Expects a positive nenner and therefore tests only its upper bound. Both values are tested as
// passed in, before the reduction. On failure the old fraction stays in the members and only the
// flag changes.
void RationalNumber::uebernehme(int128::Int128 zaehler, int128::Int128 nenner) {
    if (!passtInInt64(zaehler) || nenner > int128::kInt64Max) {
        setWertUngueltig();
        return;
    }
    setze(static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner), false, false);
    kuerze(true);
}

RationalNumber::RationalNumber() {
    setze(0, 1, true, false);
}

RationalNumber::RationalNumber(int wert) {
    setze(wert, 1, true, false);
}

RationalNumber::RationalNumber(long wert) {
    setze(wert, 1, true, false);
}

RationalNumber::RationalNumber(long long wert) {
    setze(wert, 1, true, false);
}

RationalNumber::RationalNumber(unsigned int wert) {
    setze(wert, 1, true, false);
}

RationalNumber::RationalNumber(unsigned long wert) {
    // Tested before the conversion to a signed type; a value that is too large is stored as 0/1
    // with the invalid flag.
    const bool passt = wert <= static_cast<unsigned long>(kInt64Max);
    setze(passt ? static_cast<std::int64_t>(wert) : 0, 1, true, !passt);
}

RationalNumber::RationalNumber(int zaehler, int nenner) {
    if (nenner == 0) {
        setze(zaehler, 0, true, true);
        return;
    }
    // Widened before the sign change, since the smallest int has no positive counterpart in int:
    // -2147483648 / -1 gives 2147483648.
    std::int64_t z = zaehler;
    std::int64_t n = nenner;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    setze(z, n, false, false);
    kuerze(false);
}

RationalNumber::RationalNumber(const RationalNumber& other) {
    setze(other.Zaehler, other.Nenner, other.Gekuerzt, other.WertUngueltig);
    kuerze(false);
}

// setze takes its arguments by value, so assigning an object to itself is harmless.
RationalNumber& RationalNumber::operator=(const RationalNumber& other) {
    setze(other.Zaehler, other.Nenner, other.Gekuerzt, other.WertUngueltig);
    kuerze(false);
    return *this;
}

void RationalNumber::setze(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt,
                           bool ungueltig) {
    Zaehler = zaehler;
    Nenner = nenner;
    Gekuerzt = gekuerzt;
    // A zero denominator forces the flag whatever the caller passes, so a valid object cannot be
    // stored with one.
    WertUngueltig = ungueltig || nenner == 0;
}

void RationalNumber::kuerze(bool erzwingen) {
    // The flag saves a gcd for values already known to be reduced, such as whole numbers.
    if (!erzwingen && Gekuerzt) {
        return;
    }
    // gcd(0, n) is 0, so a zero keeps its denominator: "0,00" stays 0/100.
    if (Nenner != 1) {
        teileDurchGgt(Zaehler, Nenner);
    }
    Gekuerzt = true;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& b) {
    if (WertUngueltig || b.WertUngueltig) {
        setWertUngueltig();
        return *this;
    }
    // A copy, because kreuzKuerzen changes both operands: b is const and may be this very object,
    // as in x *= x.
    RationalNumber rechts(b);
    kuerze(false);
    kreuzKuerzen(Zaehler, Nenner, rechts.Zaehler, rechts.Nenner);
    const Int128 p = Int128(Zaehler) * rechts.Zaehler;
    const Int128 q = Int128(Nenner) * rechts.Nenner;
    uebernehme(p, q);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& b) {
    // The numerator of b becomes a factor of the new denominator, so zero has to be caught before
    // the calculation.
    if (WertUngueltig || b.WertUngueltig || b.Zaehler == 0) {
        setWertUngueltig();
        return *this;
    }
    RationalNumber rechts(b);
    kuerze(false);
    // Divides by multiplying with the reciprocal, hence the swapped parts of rechts. For 1/2 /
    // (-3/4) the values become 1/1 and 2/-3, so p is 2 and q is -3, and the sign change below
    // gives -2/3.
    kreuzKuerzen(Zaehler, Nenner, rechts.Nenner, rechts.Zaehler);
    Int128 p = Int128(Zaehler) * rechts.Nenner;
    Int128 q = Int128(Nenner) * rechts.Zaehler;
    // The sign moves into the numerator before the range test, so that a denominator of -2^63
    // cannot wrap when negated.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    uebernehme(p, q);
    return *this;
}

void RationalNumber::addiere(const RationalNumber& b, bool subtrahieren) {
    if (WertUngueltig || b.WertUngueltig) {
        setWertUngueltig();
        return;
    }
    const Int128 vorzeichen = subtrahieren ? -1 : 1;
    Int128 zaehler;
    Int128 nenner;
    if (Nenner == b.Nenner) {
        zaehler = Int128(Zaehler) + vorzeichen * b.Zaehler;
        nenner = Nenner;
    } else {
        // The gcd keeps the common denominator small. For 1/4 + 1/6, g is 2, the numerator is 1*3
        // + 1*2 = 5 and the denominator 2*6 = 12. Each product stays below 2^126 in magnitude, so
        // their sum fits into 128 bits.
        const auto g = static_cast<std::int64_t>(int128::ggt(Nenner, b.Nenner));
        zaehler = Int128(Zaehler) * (b.Nenner / g) + vorzeichen * Int128(b.Zaehler) * (Nenner / g);
        nenner = Int128(Nenner / g) * b.Nenner;
    }
    uebernehme(zaehler, nenner);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& b) {
    addiere(b, false);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& b) {
    addiere(b, true);
    return *this;
}

RationalNumber RationalNumber::operator+(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis += b;
}

RationalNumber RationalNumber::operator-(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis -= b;
}

RationalNumber RationalNumber::operator*(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis *= b;
}

RationalNumber RationalNumber::operator/(const RationalNumber& b) const {
    RationalNumber ergebnis(*this);
    return ergebnis /= b;
}

RationalNumber RationalNumber::operator-() const {
    RationalNumber ergebnis(*this);
    // -2^63 is the one numerator without a positive counterpart in 64 bits; abs gets the invalid
    // value for it through this operator too.
    if (ergebnis.Zaehler == std::numeric_limits<std::int64_t>::min()) {
        ergebnis.setWertUngueltig();
    } else {
        ergebnis.Zaehler = -ergebnis.Zaehler;
    }
    return ergebnis;
}

RationalNumber RationalNumber::abs() const {
    return Zaehler < 0 ? -*this : RationalNumber(*this);
}

RationalNumber RationalNumber::getKehrwert() const {
    RationalNumber ergebnis(*this);
    if (Zaehler == 0) {
        ergebnis.setWertUngueltig();
        return ergebnis;
    }
    // Computed in 128 bits so that a numerator of -2^63 can be negated; the resulting 2^63 then
    // fails the range test below. For -2/3 the swap gives 3/-2, stored as -3/2.
    Int128 zaehler = Nenner;
    Int128 nenner = Zaehler;
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    if (nenner > int128::kInt64Max) {
        ergebnis.setWertUngueltig();
        return ergebnis;
    }
    // Swapping the parts leaves them as reduced as before, so the flag is carried over, as is an
    // invalid state.
    ergebnis.setze(static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner), Gekuerzt,
                   WertUngueltig);
    return ergebnis;
}

bool RationalNumber::istKleiner(const RationalNumber& b) const {
    // Must come before the gcd: an invalid value may have denominator 0, which would make g 0 and
    // the divisions below undefined.
    if (WertUngueltig || b.WertUngueltig || this == &b) {
        return false;
    }
    const auto g = static_cast<std::int64_t>(int128::ggt(Nenner, b.Nenner));
    // Cross-multiplies over the common denominator; the direction holds because both denominators
    // are positive. For 5/6 < 3/4, g is 2 and 10 < 9 is false.
    return Int128(Zaehler) * (b.Nenner / g) < Int128(b.Zaehler) * (Nenner / g);
}

bool RationalNumber::operator<(const RationalNumber& b) const {
    return istKleiner(b);
}

bool RationalNumber::operator>(const RationalNumber& b) const {
    return b.istKleiner(*this);
}

bool RationalNumber::operator<=(const RationalNumber& b) const {
    // The flags are tested explicitly because istKleiner answers false for an invalid operand,
    // which the negation alone would turn into true.
    return !WertUngueltig && !b.WertUngueltig && !(*this > b);
}

bool RationalNumber::operator>=(const RationalNumber& b) const {
    return !WertUngueltig && !b.WertUngueltig && !(*this < b);
}

bool RationalNumber::operator==(const RationalNumber& b) const {
    // Compares values, not members, so 0/100 equals 0/1.
    return !WertUngueltig && !b.WertUngueltig && !(*this < b) && !(b < *this);
}

bool RationalNumber::operator!=(const RationalNumber& b) const {
    return !WertUngueltig && !b.WertUngueltig && !(*this == b);
}

std::int64_t RationalNumber::toInteger() const {
    if (WertUngueltig || Nenner == 0) {
        std::ostringstream text;
        // The classic locale keeps digit grouping of a global locale out of the message.
        text.imbue(std::locale::classic());
        text << "In Class RationalNumber. [Zaehler=" << Zaehler << ", Nenner=" << Nenner
             << ", Gekuerzt=" << (Gekuerzt ? 1 : 0) << ", WertUngueltig=" << (WertUngueltig ? 1 : 0)
             << "]";
        throw DivisionByZero(text.str());
    }
    return Zaehler / Nenner;
}

RationalNumber abs(const RationalNumber& wert) {
    return wert.abs();
}

}  // namespace talvekrules_42_0
