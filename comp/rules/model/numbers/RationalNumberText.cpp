/*
 * Converts fractions from and to decimal text and rounds them. The text constructor collects
 * digits into a 128-bit numerator and a power of ten, then stores the reduced fraction. Rounding
 * works on the magnitude and puts the sign back at the end; toString with decimals rounds first
 * and then produces the digits by long division, so both share the same rounding rules.
 */
#include <stdexcept>

#include "rules/model/numbers/Int128.h"
#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0 {

using int128::Int128;

namespace {

constexpr const char* kUngueltig = "Ungueltiger Wert";

void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") +
                                 methode +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' "
                                 "aufgerufen werden.");
    }
}

// Expects a value of 0 or more, since the loop would give an empty text for a negative one; the
// callers pass magnitudes.
std::string dezimal(Int128 wert) {
    if (wert == 0) {
        return "0";
    }
    std::string ziffern;
    for (; wert > 0; wert /= 10) {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(wert % 10)));
    }
    return ziffern;
}

// Says whether the magnitude grows by one, which moves a negative value down. That is why mode 1
// raises only positive values and mode 2 only negative ones: -2.5 without decimals gives -2 in
// mode 1, and -3 in mode 2 or by default.
bool aufrundenNachModus(int modus, bool negativ, Int128 rest, Int128 nenner) {
    switch (modus) {
        case 1:
            return !negativ && rest != 0;
        case 2:
            return negativ && rest != 0;
        default:
            // The rest times ten, measured in units of the last kept decimal, is at least 5.
            return 2 * rest >= nenner;
    }
}

}  // namespace

RationalNumber::RationalNumber(const std::string& text) {
    // The sign may follow the digits, so the numerator's limit (2^63 for a negative value) is
    // known only at the end; any magnitude beyond it ends the accumulation.
    constexpr Int128 kGrenze = int128::kInt64Max + 1;
    Int128 zaehler = 0;
    Int128 nenner = 1;
    bool negativ = false;
    bool trennerGesehen = false;
    bool zuLang = false;
    for (const char zeichen : text) {
        if (zeichen >= '0' && zeichen <= '9' && !zuLang) {
            zaehler = zaehler * 10 + (zeichen - '0');
            if (trennerGesehen) {
                nenner *= 10;
            }
            // Tested after each digit, so the 128-bit values cannot overflow however long the text
            // is. "12,5" ends as 125/10 and is reduced to 25/2. Decimal zeros count too: 19 of
            // them push the denominator past the limit.
            zuLang = zaehler > kGrenze || nenner > int128::kInt64Max;
        } else if (zeichen == '-') {
            negativ = true;
        } else if (zeichen == ',' || zeichen == '.') {
            trennerGesehen = true;
        }
    }
    if (negativ) {
        zaehler = -zaehler;
    }
    // A magnitude of exactly 2^63 passes the loop but fits only with a minus sign, so the signed
    // value is tested once more.
    zuLang = zuLang || !int128::passtInInt64(zaehler);
    if (zuLang) {
        setze(0, 0, true, true);
        return;
    }
    setze(static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner), false, false);
    kuerze(false);
}

RationalNumber RationalNumber::runde(int kommastellen, int modus) const {
    pruefeKommastellen(kommastellen, "runde");
    RationalNumber ergebnis(*this);
    if (ergebnis.WertUngueltig) {
        return ergebnis;
    }
    const auto skala = int128::zehnHoch(kommastellen);
    if (!skala) {
        ergebnis.setWertUngueltig();
        return ergebnis;
    }
    const bool negativ = Zaehler < 0;
    const Int128 betrag = negativ ? -Int128(ergebnis.Zaehler) : Int128(ergebnis.Zaehler);
    // Scales so that the quotient counts units of the last decimal. For 2469/2000 with two
    // decimals, p is 246900, q is 123 and r is 900; by default 1800 >= 2000 is false and the
    // result is 123/100, while mode 1 gives 124/100, reduced to 31/25. The product stays below
    // 2^63 * 10^18, which fits into 128 bits.
    const Int128 p = betrag * *skala;
    Int128 q = p / ergebnis.Nenner;
    const Int128 r = p % ergebnis.Nenner;
    if (aufrundenNachModus(modus, negativ, r, ergebnis.Nenner)) {
        ++q;
    }
    if (q > int128::kInt64Max) {
        ergebnis.setWertUngueltig();
        return ergebnis;
    }
    ergebnis.setze(static_cast<std::int64_t>(negativ ? -q : q), *skala, false, false);
    ergebnis.kuerze(true);
    return ergebnis;
}

std::string RationalNumber::toString(int kommastellen, int modus) const {
    pruefeKommastellen(kommastellen, "toString");
    if (WertUngueltig) {
        return kUngueltig;
    }
    const RationalNumber gerundet = runde(kommastellen, modus);
    if (gerundet.WertUngueltig) {
        return kUngueltig;
    }
    const bool negativ = gerundet.Zaehler < 0;
    const Int128 betrag = negativ ? -Int128(gerundet.Zaehler) : Int128(gerundet.Zaehler);
    std::string text = negativ ? "-" : "";
    text += dezimal(betrag / gerundet.Nenner);
    if (kommastellen > 0) {
        text += ',';
        // After rounding the denominator divides 10^kommastellen, so these digits are exact and
        // the rest ends at 0. For 123/100 the rest 23 gives 2, then 3.
        Int128 rest = betrag % gerundet.Nenner;
        for (int i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + static_cast<int>(rest / gerundet.Nenner));
            rest %= gerundet.Nenner;
        }
    }
    return text;
}

std::string RationalNumber::toString() const {
    if (WertUngueltig) {
        return kUngueltig;
    }
    // Widened before negation so that -2^63 can be written too.
    std::string text = Zaehler < 0 ? "-" + dezimal(-Int128(Zaehler)) : dezimal(Zaehler);
    if (Nenner != 1) {
        text += "/" + dezimal(Nenner);
    }
    return text;
}

RationalNumber runde(const RationalNumber& wert, int kommastellen, int modus) {
    return wert.runde(kommastellen, modus);
}

}  // namespace talvekrules_42_0
