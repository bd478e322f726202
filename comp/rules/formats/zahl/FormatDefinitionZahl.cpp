/*
 * Turns a number record into a ready format once, at construction, and then answers from it:
 * properties, the zero text, separator exchange and comparison. The constructor normalises the
 * decimal counts and keeps plain members for checks and messages beside boost::any values for
 * getWert. It also works out in advance the zeros of a fixed decimal part and the error messages
 * of patterns that may not compile. Later calls change nothing in the object.
 */
#include "rules/formats/zahl/FormatDefinitionZahl.h"

#include <stdexcept>

#include "rules/api/display/DarstellungsInformation.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatEigenschaft.h"
#include "rules/formats/RecordLesen.h"
#include "rules/formats/zahl/ZahlZerlegung.h"
#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// Goes by the record's raw count, not by the result of nachkommastellenFuer. A money amount with
// count -1 and maximum 2 is "GeldBetragMitCent", although its normalised count is 0.
const char* feldtypFuer(const ZahlParameter& p) {
    if (p.Geldbetrag == 0) {
        return "Zahl";
    }
    return p.Nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
}

/// Without a required count, a maximum turns "no check" into "no fixed decimals".
int nachkommastellenFuer(const ZahlParameter& p) {
    // Example: count -1 with maximum 2 gives 0, count -1 without a maximum stays -1, and count 2
    // with maximum 4 stays 2.
    const bool ohneVorgabe = p.Nachkommastellen == 0 || p.Nachkommastellen == -1;
    return ohneVorgabe && p.MaxNachkommastellen >= 1 ? 0 : p.Nachkommastellen;
}

/// Counts that the pattern wrapper surely compiles: small, and a range in order.
bool sichereStellen(int n, int m, int v) {
    // A false answer does not mean that the pattern fails, only that it has to be tried. A range
    // such as 4 to 2 is out of order; with either end below 1 there is no range to compare.
    constexpr int kKlein = 1000;
    return n <= kKlein && m <= kKlein && v <= kKlein && (n < 1 || m < 1 || n <= m);
}

// An absent limit becomes 0, so only the kept text still tells "no limit" from a limit of 0.
RationalNumber grenzeAus(const std::string& text) {
    return text.empty() ? RationalNumber(0) : RationalNumber(text);
}

}  // namespace

// Several boost::any members copy a plain member, for instance `vorzeichenWert_` from
// `vorzeichen_`, so each plain one must stay declared before its copy in the class. The reported
// length limits come from record fields of their own and may differ from the checked ones. The
// type name is wrapped in std::string, as the boost::any would otherwise hold a const char*.
FormatDefinitionZahl::FormatDefinitionZahl(const ZahlParameter& p)
    : feldtyp_(std::string(feldtypFuer(p))),
      vorkommastellen_(p.Vorkommastellen),
      nachkommastellen_(nachkommastellenFuer(p)),
      nachkommastellenWert_(p.Nachkommastellen == -1 ? 0 : nachkommastellen_),
      maxNachkommastellen_(p.MaxNachkommastellen),
      minLaenge_(p.MinLaenge),
      minLaengeWert_(static_cast<int>(p.MinLaengeFeld)),
      maxLaenge_(p.MaxLaenge),
      maxLaengeWert_(static_cast<int>(p.MaxLaengeFeld)),
      fuehrendeNullen_(p.FuehrendeNullen != 0),
      fuehrendeNullenWert_(fuehrendeNullen_),
      nullErlaubt_(p.NullErlaubt != 0),
      nullErlaubtWert_(nullErlaubt_),
      vorzeichen_(p.Vorzeichen != 0),
      vorzeichenWert_(vorzeichen_),
      istZahl_(p.Geldbetrag == 0),
      minWertText_(textAus(p.MinWert)),
      maxWertText_(textAus(p.MaxWert)) {
    // For -1 the property stays an empty boost::any.
    if (vorkommastellen_ != -1) {
        vorkommastellenWert_ = vorkommastellen_;
    }
    // Without a maximum, the required count is reported as the maximum: count 2 and maximum -1
    // give 2.
    maxNachkommastellenWert_ =
        maxNachkommastellen_ == -1 ? nachkommastellenWert_ : boost::any(maxNachkommastellen_);
    // Done in the body because the limit texts are declared after the numbers; an initialiser
    // would read strings not yet constructed.
    minWert_ = grenzeAus(minWertText_);
    maxWert_ = grenzeAus(maxWertText_);
    // Count 2 with maximum 2 or -1 gives "00". Count 2 with maximum 4 is a range, so `nullen_`
    // stays empty.
    const bool festeNachkommastellen =
        nachkommastellen_ >= 1 &&
        (maxNachkommastellen_ == nachkommastellen_ || maxNachkommastellen_ == -1);
    if (festeNachkommastellen) {
        nullen_.assign(static_cast<std::size_t>(nachkommastellen_), '0');
    }
    // Ordinary counts skip the cost of trying the patterns, and their messages stay empty, which
    // means "compiles".
    if (!sichereStellen(nachkommastellen_, maxNachkommastellen_, vorkommastellen_)) {
        for (const bool komma : {false, true}) {
            nachkommaMusterFehler_[komma ? 1 : 0] =
                musterFehler(nachkommaMuster(nachkommastellen_, maxNachkommastellen_, komma));
        }
        vorkommaMusterFehler_ = musterFehler(vorkommaMuster(vorkommastellen_));
    }
}

const boost::any* FormatDefinitionZahl::getWert(const std::string& key) const {
    using K = MetaFeldSchluessel;
    // One table serves all formats, since it holds member pointers that are applied to `*this` at
    // lookup. Counts are stored as int and flags as bool.
    static const Eigenschaft<FormatDefinitionZahl> eigenschaften[] = {
        {&K::KEY_MinLaenge, &FormatDefinitionZahl::minLaengeWert_},
        {&K::KEY_MaxLaenge, &FormatDefinitionZahl::maxLaengeWert_},
        {&K::KEY_Feldtyp, &FormatDefinitionZahl::feldtyp_},
        {&K::KEY_Nachkommastellen, &FormatDefinitionZahl::nachkommastellenWert_},
        {&K::KEY_Vorkommastellen, &FormatDefinitionZahl::vorkommastellenWert_},
        {&K::KEY_MaxNachkommastellen, &FormatDefinitionZahl::maxNachkommastellenWert_},
        {&K::KEY_NullErlaubt, &FormatDefinitionZahl::nullErlaubtWert_},
        {&K::KEY_FuehrendeNullen, &FormatDefinitionZahl::fuehrendeNullenWert_},
        {&K::KEY_Vorzeichen, &FormatDefinitionZahl::vorzeichenWert_},
    };
    const boost::any* wert = findeEigenschaft(*this, key, eigenschaften);
    return wert != nullptr ? wert : keinWert();
}

std::string FormatDefinitionZahl::getLeerwert(const IMetaDataValidierung* meta,
                                              const DarstellungsInformation* darstellung) const {
    // Required even when the answer would be a plain "0", so a missing argument shows up for every
    // number format.
    if (meta == nullptr) {
        throw std::invalid_argument("Der Leerwert eines Zahlenformats braucht die Metadaten.");
    }
    const DarstellungsInformation keineDarstellung;
    const KonvertierungsInformation info(meta->getDezimaltrenner(),
                                         darstellung != nullptr ? *darstellung : keineDarstellung,
                                         static_cast<unsigned>(meta->getJahr()));
    // With a range of decimals `nullen_` is empty, and the zero text is "0" without a separator.
    return nullen_.empty() ? "0" : "0" + std::string(1, info.getDezimalTrenner()) + nullen_;
}

int FormatDefinitionZahl::getFormatArt() const {
    return FormatArtZahl;
}

std::string FormatDefinitionZahl::convert(const std::string& wert,
                                          const KonvertierungsInformation* info,
                                          bool zurOberflaeche,
                                          const IDefdatenSteuernummer* /*defdaten*/) const {
    // Without a separator named in the settings there is nothing to exchange, and the value passes
    // through unchanged.
    if (wert.empty() || info == nullptr || !info->isDezimalTrennerGesetzt()) {
        return wert;
    }
    const char intern = info->getInternerDezimalTrenner();
    const char darstellung = info->getDezimalTrenner();
    return zurOberflaeche ? StringUtil::replaceChar(wert, intern, darstellung)
                          : StringUtil::replaceChar(wert, darstellung, intern);
}

int FormatDefinitionZahl::compare(const std::string& a, const std::string& b) const {
    // Compares by value, so "2" comes before "10", which a text comparison would reverse. Neither
    // being less than the other gives 0.
    const RationalNumber ra(a);
    const RationalNumber rb(b);
    if (ra < rb) {
        return -1;
    }
    return rb < ra ? 1 : 0;
}

}  // namespace talvekrules_42_0
