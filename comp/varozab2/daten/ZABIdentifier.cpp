/*
 * Builds, compares and prints the identifiers that serve as keys of a block's field map.
 * Constructors that receive or make indices run them through `geprueft`, because the text
 * functions read the first or last index and need at least one. Equality and `less` look at the
 * same three parts, name, sub-area and indices, so two keys are equivalent in the map exactly when
 * they are equal. The metadata constructor first resolves a field name to its path and then
 * continues like the path constructor.
 */
#include "varozab2/daten/ZABIdentifier.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "util/text/StringUtils.h"

namespace varo::zab2 {

using talvekrules_42_0::IIdentifier;

namespace {

// The parentheses matter: they ask for `anzahl` elements of value 1, while braces would mean a
// list of the two numbers.
std::vector<int> einsenFuer(std::size_t anzahl) {
    return std::vector<int>(anzahl, 1);
}

// Lets a member initializer check the list on the way in, so an identifier with a rejected list
// never comes into being.
std::vector<int> geprueft(std::vector<int> indizes) {
    ZABIdentifier::checkIndizes(indizes);
    return indizes;
}

std::string indexText(int index) {
    return index == talvekrules_42_0::INDEX_NULL ? "0" : std::to_string(index);
}

std::string inAnfuehrung(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

ZABIdentifier::ZABIdentifier() : indizes{1, 1}, usb(talvekrules_42_0::USB_KEINE) {}

ZABIdentifier::ZABIdentifier(std::string name, std::vector<int> indizes, int usb)
    : name(std::move(name)), indizes(geprueft(std::move(indizes))), usb(usb) {}

ZABIdentifier::ZABIdentifier(const IIdentifier& anderer)
    : ZABIdentifier(anderer.getName(), anderer.getIndizes(), anderer.getUsb()) {}

ZABIdentifier::ZABIdentifier(const IIdentifier* anderer)
    : ZABIdentifier(anderer == nullptr ? ZABIdentifier() : ZABIdentifier(*anderer)) {}

// With `EinsJeEbene`, "/A/B" gets the indices {1, 1}. A path without '/' would get none and
// therefore throws std::invalid_argument.
ZABIdentifier::ZABIdentifier(const std::string& pfad, IndexBildung bildung)
    : ZABIdentifier(pfad, bildung == IndexBildung::EinsJeEbene
                              ? einsenFuer(util::countChar(pfad, '/'))
                              : einsenFuer(2)) {}

ZABIdentifier::ZABIdentifier(const std::string& feldname,
                             const talvekrules_42_0::IMetaDatenartVZApp& meta)
    : ZABIdentifier(loadMetaInfo(feldname, meta), IndexBildung::EinsJeEbene) {}

ZABIdentifier::ZABIdentifier(const ZABIdentifier& anderer) = default;
ZABIdentifier::ZABIdentifier(ZABIdentifier&& anderer) noexcept = default;
ZABIdentifier::~ZABIdentifier() = default;

// The cast selects the overload for `IIdentifier`; without it this operator would call itself
// endlessly. That overload also checks the source's indices, so assigning from an identifier whose
// indices were moved away throws.
ZABIdentifier& ZABIdentifier::operator=(const ZABIdentifier& anderer) {
    return *this = static_cast<const IIdentifier&>(anderer);
}

ZABIdentifier& ZABIdentifier::operator=(ZABIdentifier&& anderer) noexcept = default;

ZABIdentifier& ZABIdentifier::operator=(const IIdentifier& anderer) {
    // Must stay ahead of the first assignment, so that a rejected source leaves this identifier as
    // it was.
    checkIndizes(anderer.getIndizes());
    if (this != &anderer) {
        name = anderer.getName();
        indizes = anderer.getIndizes();
        usb = anderer.getUsb();
    }
    return *this;
}

IIdentifier* ZABIdentifier::clone() const {
    return new ZABIdentifier(*this);
}

const std::string& ZABIdentifier::getQualifier() const {
    static const std::string qualifier("DEFAULT");
    return qualifier;
}

bool ZABIdentifier::operator==(const IIdentifier& anderer) const {
    return name == anderer.getName() && indizes == anderer.getIndizes() && usb == anderer.getUsb();
}

// Must remain a strict weak ordering, since the field map relies on it. For example "/A" comes
// before "/A/B"; under one name sub-area -2 comes before 1; and with both equal {1} comes before
// {1, 1}, which comes before {1, 2}.
bool ZABIdentifier::less(const IIdentifier& anderer) const {
    if (const int namen = name.compare(anderer.getName()); namen != 0) {
        return namen < 0;
    }
    if (usb != anderer.getUsb()) {
        return usb < anderer.getUsb();
    }
    return indizes < anderer.getIndizes();
}

void ZABIdentifier::checkIndizes(const std::vector<int>& indizes) {
    if (indizes.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

std::string ZABIdentifier::toPfadText(const IIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    checkIndizes(indizes);
    const std::string& name = id.getName();
    std::string text;
    std::size_t k = 0;
    // `k` counts the segments from 0. For "/A/B/C" with {1, 3}, A takes index 1, B finds only the
    // last index left and gets "*", and C takes 3, giving "/A[1]/B[*]/C[3]". Text before the first
    // '/' is left out, and a name without '/' gives an empty text.
    for (auto anfang = name.find('/'); anfang != std::string::npos; ++k) {
        const auto ende = name.find('/', anfang + 1);
        // Each segment keeps its leading '/'. For the last one `ende` is npos, and substr cuts the
        // huge count down to the rest of the name.
        text += name.substr(anfang, ende - anfang);
        if (ende == std::string::npos) {
            text += "[" + indexText(indizes.back()) + "]";
        } else {
            text += k + 1 < indizes.size() ? "[" + indexText(indizes[k]) + "]" : "[*]";
        }
        // npos after the last segment ends the loop.
        anfang = ende;
    }
    return text;
}

std::string ZABIdentifier::toString(const IIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    checkIndizes(indizes);
    // Indices between the first and the last are dropped, so {1, 2, 3} and {1, 9, 3} read the same
    // and the text is no unique key. A single index appears twice: {4} gives "4.4". Unlike in
    // `toPfadText`, INDEX_NULL is written as its plain number.
    std::string text = getFeldname(id) + "/" + std::to_string(indizes.front()) + "." +
                       std::to_string(indizes.back());
    if (id.getUsb() != talvekrules_42_0::USB_KEINE) {
        // The smallest int stands for "no sub-area" in older data and is written as such.
        const int usb = id.getUsb() == INT_MIN ? talvekrules_42_0::USB_KEINE : id.getUsb();
        text += "@" + std::to_string(usb);
    }
    return text;
}

std::string ZABIdentifier::getFeldname(const IIdentifier& id) {
    const std::string& name = id.getName();
    const auto letzter = name.rfind('/');
    return letzter == std::string::npos ? name : name.substr(letzter + 1);
}

std::string ZABIdentifier::getGruppe(const IIdentifier& id) {
    const std::string& name = id.getName();
    // The search starts at 1 to pass over the leading '/', and the first character is cut off
    // whatever it is, so names are expected to begin with '/'.
    const auto ende = name.find('/', 1);
    return ende == std::string::npos ? std::string() : name.substr(1, ende - 1);
}

std::string ZABIdentifier::loadMetaInfo(const std::string& feldname,
                                        const talvekrules_42_0::IMetaDatenartVZApp& meta) {
    using talvekrules_42_0::IMetaFeld;
    try {
        const boost::any antwort = meta.getWertParams(
            talvekrules_42_0::MetaDatenartVZAppSchluessel::KEY_MetaFeld, {boost::any(feldname)});
        // any_cast needs the exact type: an answer holding a non-const `IMetaFeld*` would also end
        // in the handler for bad_any_cast.
        const IMetaFeld* feld = boost::any_cast<const IMetaFeld*>(antwort);
        if (feld == nullptr) {
            // Thrown inside the try block, so the runtime_error handler below catches it and puts
            // its own sentence in front of this message.
            throw std::runtime_error("Meta-Informationen zum Feld " + inAnfuehrung(feldname) +
                                     " koennen nicht geladen werden");
        }
        return boost::any_cast<std::string>(
            feld->getWert(talvekrules_42_0::MetaFeldSchluessel::KEY_PfadName));
    } catch (const boost::bad_any_cast& fehler) {
        // Covers both casts, the field pointer and the path text. An exception thrown from a
        // handler is not caught by the next one, so this message leaves the function unwrapped.
        throw std::runtime_error("Meta-Informationen zum Feld " + inAnfuehrung(feldname) +
                                 " liegen nicht im richtigen Format vor: " + fehler.what());
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " +
                                 inAnfuehrung(feldname) + " vor: " + fehler.what());
    }
}

}  // namespace varo::zab2
