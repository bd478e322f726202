// RationalNumber checked against exact arbitrary-precision arithmetic. The reference models the
// stored numerator and denominator, decides from the exact intermediates whether the result may
// be valid, and demands that every valid result equals the exact one: no result ever wraps.

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0 {
namespace {

using Big = boost::multiprecision::cpp_int;

const Big kMax = std::numeric_limits<std::int64_t>::max();
const Big kMin = std::numeric_limits<std::int64_t>::min();

// Both ends of the 64-bit range count as fitting.
bool passt(const Big& wert) {
    return wert >= kMin && wert <= kMax;
}

// Yields 0 as soon as one argument is zero, where the usual gcd would give the other argument.
// Callers that reduce only for g > 1 therefore leave 0/100 as it is.
Big ggt(const Big& a, const Big& b) {
    return (a == 0 || b == 0) ? Big(0) : Big(boost::multiprecision::gcd(a, b));
}

// The stored form: lowest terms, except that a zero keeps its denominator.
struct Ref {
    Big z;
    Big n;
    bool gueltig = true;

    // Expects a positive denominator and does not move signs. For 4/6 the divisor is 2 and the
    // result 2/3.
    static Ref gekuerzt(Big z, Big n) {
        const Big g = ggt(z, n);
        if (n != 1 && g > 1) {
            z /= g;
            n /= g;
        }
        return {z, n, true};
    }

    std::string text() const {
        if (!gueltig) {
            return "Ungueltiger Wert";
        }
        return n == 1 ? z.str() : z.str() + "/" + n.str();
    }
};

// The zeros are only fillers; the flag alone marks the result as invalid.
Ref ungueltig() {
    return {0, 0, false};
}

// The range is checked before reduction, so 2^64 over 2 is invalid even though 2^63 over 1 would
// be the shorter form. The denominator needs only the upper bound because callers pass it
// positive.
Ref ergebnis(const Big& z, const Big& n) {
    return passt(z) && n <= kMax ? Ref::gekuerzt(z, n) : ungueltig();
}

// Cross-reduces the product a/b * c/d in place, a against d and c against b. With 2/3 * 3/4 the
// pairs become 1 and 2, then 1 and 1, leaving 1/1 * 1/2. This keeps the products small, and so
// decides which results still fit.
void kreuz(Big& a, Big& b, Big& c, Big& d) {
    if (d != 1) {
        const Big g = ggt(a, d);
        if (g > 1) {
            a /= g;
            d /= g;
        }
    }
    if (b != 1) {
        const Big g = ggt(c, b);
        if (g > 1) {
            c /= g;
            b /= g;
        }
    }
}

// Takes copies because kreuz changes its arguments.
Ref mal(Ref x, Ref y) {
    kreuz(x.z, x.n, y.z, y.n);
    return ergebnis(x.z * y.z, x.n * y.n);
}

Ref durch(Ref x, Ref y) {
    if (y.z == 0) {
        return ungueltig();
    }
    // Division is multiplication by the reciprocal, so y.n and y.z trade places here.
    kreuz(x.z, x.n, y.n, y.z);
    Big p = x.z * y.n;
    Big q = x.n * y.z;
    // The sign must move to the numerator before the range check. For 1 divided by kMin, q turns
    // from -2^63 into 2^63, which is above kMax, so the result is invalid.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    return ergebnis(p, q);
}

// Adds for vorzeichen 1 and subtracts for -1. Different denominators are brought to their least
// common multiple: 1/3 + 1/6 has g = 3, numerator 1*2 + 1*1 = 3 and denominator 1*6 = 6, which
// reduces to 1/2. The unreduced 3/6 is what has to fit.
Ref plus(const Ref& x, const Ref& y, int vorzeichen) {
    if (x.n == y.n) {
        return ergebnis(x.z + vorzeichen * y.z, x.n);
    }
    const Big g = ggt(x.n, y.n);
    return ergebnis(x.z * (y.n / g) + vorzeichen * y.z * (x.n / g), (x.n / g) * y.n);
}

// Exactness on top of the modelled validity: a valid result must equal the exact value.
void pruefeExakt(const Ref& erwartet, const RationalNumber& ist, const Big& exaktZ,
                 const Big& exaktN, const std::string& fall) {
    // A failed ASSERT leaves only this helper, so the calling loop goes on to its next check.
    ASSERT_EQ(ist.toString(), erwartet.text()) << fall;
    if (erwartet.gueltig) {
        // Cross-multiplying compares the fractions without dividing, and it holds for a negative
        // exaktN too, which occurs when the divisor is negative.
        ASSERT_EQ(erwartet.z * exaktN, exaktZ * erwartet.n) << fall;
    }
}

// The fixed edge values always stay in the list, even if anzahl is smaller than their number;
// random ones fill up the rest.
std::vector<std::int64_t> operanden(std::mt19937_64& zufall, int anzahl) {
    std::vector<std::int64_t> werte = {0,
                                       1,
                                       -1,
                                       2,
                                       3,
                                       10,
                                       std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::min() + 1,
                                       std::int64_t{1} << 62,
                                       -(std::int64_t{1} << 62),
                                       std::int64_t{1} << 32,
                                       3037000499,  // about the square root of 2^63
                                       1000000000000000000};
    std::uniform_int_distribution<int> bits(1, 63);
    while (static_cast<int>(werte.size()) < anzahl) {
        const auto roh = static_cast<std::int64_t>(zufall());
        const int b = bits(zufall);
        // The remainder keeps the sign of roh and limits the magnitude to below 2^b, so small and
        // large numbers both turn up. Width 63 uses the raw value, as 2^63 does not fit the signed
        // type.
        werte.push_back(b == 63 ? roh : roh % (std::int64_t{1} << b));
    }
    return werte;
}

// Holds one number twice, as the value under test and as its reference, and both must stay equal.
struct Operand {
    RationalNumber wert;
    Ref ref;
};

// Forces the denominator to be at least 1, leaving the sign to z. Zero becomes 1 and a negative
// value is negated, except for the minimum, which has no positive counterpart and is replaced by
// the maximum.
Operand operand(std::int64_t z, std::int64_t n) {
    if (n == 0) {
        n = 1;
    }
    if (n < 0 && n != std::numeric_limits<std::int64_t>::min()) {
        n = -n;
    }
    if (n < 0) {
        n = std::numeric_limits<std::int64_t>::max();
    }
    const RationalNumber wert = RationalNumber(static_cast<long long>(z)) / RationalNumber(n);
    // z/1 divided by n/1: the cross-reduction already gives lowest terms.
    Big zz = z;
    Big nn = n;
    const Big g = ggt(zz, nn);
    if (g > 1) {
        zz /= g;
        nn /= g;
    }
    return {wert, Ref{zz, nn, true}};
}

TEST(RationalNumberReferenceTest, ArithmeticMatchesExactReference) {
    // The fixed seed repeats the same sequence of raw random numbers on each run.
    std::mt19937_64 zufall(20220220);
    const auto werte = operanden(zufall, 60);
    std::uniform_int_distribution<std::size_t> wahl(0, werte.size() - 1);
    for (int runde = 0; runde < 20000; ++runde) {
        const Operand a = operand(werte[wahl(zufall)], werte[wahl(zufall)]);
        const Operand b = operand(werte[wahl(zufall)], werte[wahl(zufall)]);
        ASSERT_EQ(a.wert.toString(), a.ref.text());
        const std::string fall = a.ref.text() + " , " + b.ref.text();

        pruefeExakt(plus(a.ref, b.ref, 1), a.wert + b.wert, a.ref.z * b.ref.n + b.ref.z * a.ref.n,
                    a.ref.n * b.ref.n, "+ " + fall);
        pruefeExakt(plus(a.ref, b.ref, -1), a.wert - b.wert, a.ref.z * b.ref.n - b.ref.z * a.ref.n,
                    a.ref.n * b.ref.n, "- " + fall);
        pruefeExakt(mal(a.ref, b.ref), a.wert * b.wert, a.ref.z * b.ref.z, a.ref.n * b.ref.n,
                    "* " + fall);
        // A zero divisor has no exact quotient to compare with, so only the invalid flag is
        // checked.
        if (b.ref.z != 0) {
            pruefeExakt(durch(a.ref, b.ref), a.wert / b.wert, a.ref.z * b.ref.n, a.ref.n * b.ref.z,
                        "/ " + fall);
        } else {
            ASSERT_TRUE((a.wert / b.wert).isWertUngueltig()) << fall;
        }

        // Cross products order the fractions correctly because both denominators are positive.
        const Big links = a.ref.z * b.ref.n;
        const Big rechts = b.ref.z * a.ref.n;
        ASSERT_EQ(a.wert < b.wert, links < rechts) << fall;
        ASSERT_EQ(a.wert == b.wert, links == rechts) << fall;
        ASSERT_EQ(a.wert >= b.wert, links >= rechts) << fall;

        // Only a numerator of kMin fails here, since 2^63 is one above kMax.
        const Ref negiert = passt(-a.ref.z) ? Ref{-a.ref.z, a.ref.n, true} : ungueltig();
        ASSERT_EQ((-a.wert).toString(), negiert.text()) << fall;
    }
}

// Models the fixed-point text on the magnitude. Mode 1 rounds towards positive infinity, mode 2
// towards negative infinity, and other modes round halves away from zero. For -469/200 with k = 2,
// p is 46900, q is 234 and r is 100; mode 0 sees 200 >= 200 and gives "-2,35", while mode 1 keeps
// "-2,34".
std::string festkomma(const Ref& x, int k, int modus) {
    // 10^18 is the largest power of ten that fits into 64 signed bits.
    if (k > 18) {
        return "Ungueltiger Wert";
    }
    const bool negativ = x.z < 0;
    const Big skala = boost::multiprecision::pow(Big(10), k);
    const Big p = abs(x.z) * skala;
    Big q = p / x.n;
    const Big r = p % x.n;
    if ((modus == 1 && !negativ && r != 0) || (modus == 2 && negativ && r != 0) ||
        (modus != 1 && modus != 2 && 2 * r >= x.n)) {
        ++q;
    }
    // Checked after rounding and on the magnitude, so kMin has no valid text even with k = 0.
    if (q > kMax) {
        return "Ungueltiger Wert";
    }
    std::string ziffern = q.str();
    if (k > 0) {
        // Pads so that one digit remains before the comma: q = 5 with k = 3 becomes "0005" and
        // then "0,005".
        ziffern.insert(0, std::max(0, k + 1 - static_cast<int>(ziffern.size())), '0');
        ziffern.insert(ziffern.size() - k, ",");
    }
    // A negative number that rounds to zero loses its sign.
    return (negativ && q != 0 ? "-" : "") + ziffern;
}

TEST(RationalNumberReferenceTest, RoundingMatchesExactReference) {
    std::mt19937_64 zufall(4711);
    const auto werte = operanden(zufall, 40);
    std::uniform_int_distribution<std::size_t> wahl(0, werte.size() - 1);
    // Reaches past 18 on purpose, to cover the invalid results as well.
    std::uniform_int_distribution<int> stellen(0, 20);
    for (int runde = 0; runde < 20000; ++runde) {
        const Operand a = operand(werte[wahl(zufall)], werte[wahl(zufall)]);
        const int k = stellen(zufall);
        const int modus = runde % 4;
        ASSERT_EQ(a.wert.toString(k, modus), festkomma(a.ref, k, modus))
            << a.ref.text() << " k=" << k << " modus=" << modus;
    }
}

TEST(RationalNumberReferenceTest, TextsMatchExactReference) {
    std::mt19937_64 zufall(99);
    std::uniform_int_distribution<int> laenge(1, 22);
    std::uniform_int_distribution<int> ziffer(0, 9);
    for (int runde = 0; runde < 5000; ++runde) {
        std::string vorkomma;
        std::string nachkomma;
        // Halving the draw gives 0 to 11 digits per side, so either side may be empty and both
        // together can exceed the 64-bit range.
        for (int i = laenge(zufall) / 2; i > 0; --i) {
            vorkomma += static_cast<char>('0' + ziffer(zufall));
        }
        for (int i = laenge(zufall) / 2; i > 0; --i) {
            nachkomma += static_cast<char>('0' + ziffer(zufall));
        }
        const bool negativ = runde % 3 == 0;
        std::string text = negativ ? "-" : "";
        text.append(vorkomma).append(",").append(nachkomma);
        // Leading zeros would make the big-number parser read octal.
        const std::string ziffern = vorkomma + nachkomma;
        const auto erste = ziffern.find_first_not_of('0');
        Big z(erste == std::string::npos ? std::string("0") : ziffern.substr(erste));
        const Big n = boost::multiprecision::pow(Big(10), static_cast<unsigned>(nachkomma.size()));
        if (negativ) {
            z = -z;
        }
        // All digits form the numerator over a power of ten: "12,50" is 1250/100 and reduces to
        // 25/2. The range is checked before reducing, and with at most 11 decimals only the
        // numerator can fail.
        const Ref erwartet = passt(z) && n <= kMax ? Ref::gekuerzt(z, n) : ungueltig();
        ASSERT_EQ(RationalNumber(text).toString(), erwartet.text()) << text;
    }
}

}  // namespace
}  // namespace talvekrules_42_0
