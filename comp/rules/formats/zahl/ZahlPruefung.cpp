// The check of a number value, in the order in which its errors are reported.

#include <cstddef>
#include <stdexcept>

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "rules/formats/zahl/ZahlZerlegung.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/numbers/RationalNumber.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

/// More digits than a 64-bit fraction holds safely with its decimals.
constexpr std::size_t kMaxStellen = 15;

// A limit of -1 means that no limit is set, so 0 is a real one: a maximum length of 0 rejects a
// text of one character.
bool istGesetzt(int grenze) {
    return grenze != -1;
}

}  // namespace

// Returns 0 for a value that passes, otherwise the result of the reporting call. The text is first
// taken apart into a ZahlZerlegung; pruefe then works on those counts and flags, and on the text
// itself for leading zeros, length and range.
int FormatDefinitionZahl::validate(const FormatPruefungKontext& kontext,
                                   const IMetaDataValidierung* /*meta*/) const {
    const KonvertierungsInformation& info = pruefeKontext(kontext);
    const std::string& wert = kontext.getWert();
    const char trenner = info.getDezimalTrenner();
    // Must run before zerlegeZahl, which accepts no '+'. With '.' as separator "+12.5" is reported
    // here as mitPlus and would otherwise end as ungueltigeZeichen. "+12x" is no complete number
    // behind its sign and still ends there.
    if (istZahlMitPlus(wert, trenner)) {
        return meldeFertigenFormatFehler(getFehlerKey(ZahlFehlerArt::mitPlus), kontext, [&] {
            return erzeugeFehlertext(ZahlFehlerArt::mitPlus, kontext);
        });
    }
    ZahlZerlegung zahl;
    if (!zerlegeZahl(wert, trenner, zahl)) {
        return melde(ZahlFehlerArt::ungueltigeZeichen, kontext);
    }
    // Counts digits only, leading and trailing zeros included, but neither sign nor separator:
    // "-1234567890123.45" has 13 + 2 = 15 digits and passes, one digit more fails. Standing before
    // pruefe, it also bounds the digits that the range check converts.
    if (zahl.vorkommastellen + zahl.nachkommastellen > kMaxStellen) {
        return meldeFormatFehler(FehlerKey::stelligkeitZuLang, kontext, [&] {
            return StringUtil::replaceAll(
                getFormalerFehlertext(FormalerFehler::stelligkeitZuLang, kontext.isQuovTexte()),
                "<maxLength>", std::to_string(kMaxStellen));
        });
    }
    const ZahlFehlerArt art = pruefe(wert, zahl, trenner);
    return art == ZahlFehlerArt::keiner ? 0 : melde(art, kontext);
}

// The first failing check decides, because each later one runs only while art is still keiner.
// Moving a step therefore changes which error is reported for a value with several faults: "-007"
// where no sign is allowed yields mitVorzeichen, not fuehrendeNullen. The range comes last, so a
// number is built only from a text that passed everything else.
ZahlFehlerArt FormatDefinitionZahl::pruefe(const std::string& wert, const ZahlZerlegung& zahl,
                                           char trenner) const {
    ZahlFehlerArt art = pruefeVorzeichen(zahl);
    if (art == ZahlFehlerArt::keiner) {
        art = pruefeTrenner(zahl);
    }
    if (art == ZahlFehlerArt::keiner) {
        art = pruefeNachkommastellen(zahl, trenner);
    }
    if (art == ZahlFehlerArt::keiner) {
        art = pruefeVorkommastellen(zahl);
    }
    // Catches "-0" when signs are allowed but zero is not, which pruefeVorzeichen lets through.
    // Wrong digit counts outrank it: with exactly two decimals required, "0.000" yields
    // falscheAnzahlNachkommastellen.
    if (art == ZahlFehlerArt::keiner && zahl.istNull && !nullErlaubt_) {
        art = ZahlFehlerArt::istNull;
    }
    if (art == ZahlFehlerArt::keiner) {
        art = pruefeFuehrendeNullen(wert, trenner);
    }
    if (art == ZahlFehlerArt::keiner) {
        art = pruefeLaenge(wert);
    }
    if (art == ZahlFehlerArt::keiner) {
        art = pruefeBereich(wert);
    }
    return art;
}

ZahlFehlerArt FormatDefinitionZahl::pruefeVorzeichen(const ZahlZerlegung& zahl) const {
    if (!zahl.minus) {
        return ZahlFehlerArt::keiner;
    }
    // A zero may not carry a sign even where signs and zero are each allowed: "0" passes, "-0"
    // does not.
    if (zahl.istNull && nullErlaubt_ && vorzeichen_) {
        return ZahlFehlerArt::nullEnthaeltVorzeichen;
    }
    if (vorzeichen_) {
        return ZahlFehlerArt::keiner;
    }
    // A forbidden zero outranks the sign on it for money amounts.
    const bool verboteneNull = zahl.istNull && !nullErlaubt_ && !istZahl_;
    return verboteneNull ? ZahlFehlerArt::istNull : ZahlFehlerArt::mitVorzeichen;
}

ZahlFehlerArt FormatDefinitionZahl::pruefeTrenner(const ZahlZerlegung& zahl) const {
    // A maximum of -1 and one of 0 both mean that there are no decimals. With none required and up
    // to 2 allowed neither condition here applies, so the separator is optional.
    if (nachkommastellen_ == 0 && maxNachkommastellen_ <= 0 && zahl.mitTrenner) {
        return ZahlFehlerArt::hatDezimalTrenner;
    }
    if (nachkommastellen_ >= 1 && !zahl.mitTrenner) {
        return ZahlFehlerArt::ohneDezimalTrenner;
    }
    return ZahlFehlerArt::keiner;
}

ZahlFehlerArt FormatDefinitionZahl::pruefeNachkommastellen(const ZahlZerlegung& zahl,
                                                           char trenner) const {
    // Slot 0 belongs to '.', slot 1 to every other separator. A non-empty error text in the slot
    // in use throws for each value that gets this far, whatever its digits.
    const std::string& musterFehler = nachkommaMusterFehler_[trenner == '.' ? 0 : 1];
    if (!musterFehler.empty()) {
        throw std::runtime_error(musterFehler);
    }
    const int n = nachkommastellen_;
    const int m = maxNachkommastellen_;
    const auto stellen = static_cast<long long>(zahl.nachkommastellen);
    bool passt = true;
    // With n = 2 and m = 4, "1.5" fails while "1.50" and "1.5000" pass. Combinations outside the
    // three cases leave passt true; for n = 0 and m <= 0 pruefeTrenner has already refused a
    // separator.
    if (n >= 1 && m == -1) {
        passt = zahl.mitTrenner && stellen == n;
    } else if (m >= 1 && n == 0) {
        passt = stellen <= m;
    } else if (m >= 1 && n >= 1) {
        passt = zahl.mitTrenner && stellen >= n && stellen <= m;
    }
    return passt ? ZahlFehlerArt::keiner : ZahlFehlerArt::falscheAnzahlNachkommastellen;
}

ZahlFehlerArt FormatDefinitionZahl::pruefeVorkommastellen(const ZahlZerlegung& zahl) const {
    // A negative limit switches the check off before a stored pattern error can throw.
    if (vorkommastellen_ < 0) {
        return ZahlFehlerArt::keiner;
    }
    if (!vorkommaMusterFehler_.empty()) {
        throw std::runtime_error(vorkommaMusterFehler_);
    }
    // Without digits before the separator only the integer part "0" remains.
    const bool passt = vorkommastellen_ == 0
                           ? zahl.vorkommastellen == 1 && zahl.vorkommaNull
                           : zahl.vorkommastellen <= static_cast<std::size_t>(vorkommastellen_);
    // Leading zeros count as digits: with a limit of 3, "0123" is refused although its value would
    // fit. With a limit of 0, "0.5" passes and "00.5" fails.
    return passt ? ZahlFehlerArt::keiner : ZahlFehlerArt::zuvieleVorkommastellen;
}

ZahlFehlerArt FormatDefinitionZahl::pruefeFuehrendeNullen(const std::string& wert,
                                                          char trenner) const {
    if (fuehrendeNullen_) {
        return ZahlFehlerArt::keiner;
    }
    // The sign is skipped so that "-05" is seen as '0' followed by '5'. Requiring a character
    // after the zero keeps the access in range and lets a plain "0" pass; "0.5" passes because the
    // separator follows.
    std::size_t pos = !wert.empty() && (wert[0] == '+' || wert[0] == '-') ? 1 : 0;
    const bool fuehrendeNull =
        pos + 1 < wert.size() && wert[pos] == '0' && wert[pos + 1] != trenner;
    return fuehrendeNull ? ZahlFehlerArt::fuehrendeNullen : ZahlFehlerArt::keiner;
}

// Measures the whole text with sign and separator, so "-1.50" has length 5.
ZahlFehlerArt FormatDefinitionZahl::pruefeLaenge(const std::string& wert) const {
    const auto laenge = static_cast<long long>(wert.size());
    if (istGesetzt(minLaenge_) && laenge < minLaenge_) {
        return ZahlFehlerArt::zuKurz;
    }
    if (istGesetzt(maxLaenge_) && laenge > maxLaenge_) {
        return ZahlFehlerArt::zuLang;
    }
    return ZahlFehlerArt::keiner;
}

// The limit texts tell whether a limit exists; the numbers beside them are compared only then.
// Both comparisons are strict, so a value equal to a limit is accepted.
ZahlFehlerArt FormatDefinitionZahl::pruefeBereich(const std::string& wert) const {
    if (minWertText_.empty() && maxWertText_.empty()) {
        return ZahlFehlerArt::keiner;
    }
    // Comparisons with an invalid number are false, so such a number passes.
    const RationalNumber zahl(wert);
    if (!minWertText_.empty() && minWert_ > zahl) {
        return ZahlFehlerArt::zuKlein;
    }
    if (!maxWertText_.empty() && maxWert_ < zahl) {
        return ZahlFehlerArt::zuGross;
    }
    return ZahlFehlerArt::keiner;
}

// The lambda refers to the parameters of this call and may only be run before melde returns.
int FormatDefinitionZahl::melde(ZahlFehlerArt art, const FormatPruefungKontext& kontext) const {
    return meldeFormatFehler(getFehlerKey(art), kontext,
                             [&] { return erzeugeFehlertext(art, kontext); });
}

}  // namespace talvekrules_42_0
