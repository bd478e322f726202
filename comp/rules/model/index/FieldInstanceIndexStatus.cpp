/*
 * Decides whether a field instance counts as missing, and reads its values. Without a filter an
 * absent instance is missing at once; with one, it must also match the expected instances.
 * Identifiers with a semantic index go through istFehlendMitSemantik, which builds the key field's
 * identifier and normalizes it before asking istFehlend. The value getters share findWerte and
 * return references, with an empty text for an absent value.
 */
#include <algorithm>
#include <stdexcept>

#include <boost/any.hpp>

#include "rules/api/formats/IEnumerationKategorien.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/indexfields/IndexFieldValueStore.h"

namespace talvekrules_42_0 {

namespace {

bool hatIndex(const RtInternalIdentifier& id, int wert) {
    return indexOf(id.getIndizes(), wert) >= 0;
}

// A static object, so that getters returning a reference have a text that outlives the call.
const std::string& leererText() {
    static const std::string kLeer;
    return kLeer;
}

}  // namespace

// Instance status.

bool FieldInstanceIndex::contains(const RtInternalIdentifier& id, bool mitEltern) const {
    return instances_.count(id) > 0 || (mitEltern && parents_.count(id) > 0);
}

bool FieldInstanceIndex::istFehlend(const RtInternalIdentifier& id, bool mitEltern) const {
    if (contains(id, mitEltern)) {
        return false;
    }
    if (!filterActive_) {
        return true;
    }
    // Under an active filter, an absent instance outside the expected ones does not count as
    // missing.
    const bool erwartet = matchesIdentifierFilter(expectedInstances_, id);
    if (!mitEltern || !erwartet) {
        return erwartet;
    }
    // Parents were asked for and the instance is expected. An absolute path must match
    // absoluteFilter_ as well; any other path is already missing.
    return istAbsoluterPfad(id) ? matchesIdentifierFilter(absoluteFilter_, id) : true;
}

// An identifier with a semantic index but no semantic level (-4) has no key field to consult;
// it is judged by its numbers alone.
bool FieldInstanceIndex::istFehlendMitSemantik(const RtInternalIdentifier& id,
                                               bool mitEltern) const {
    const SemanticIndexSpec& semantik = id.getSemanticIndex();
    if (semantik.isLeer()) {
        return istFehlend(id, mitEltern);
    }
    if (semantik.isIdentifier() && semantik.getIdentifier() != nullptr &&
        !istFehlend(*semantik.getIdentifier(), mitEltern)) {
        return false;
    }
    if (!hatIndex(id, INDEX_ALLE)) {
        // normalize finds no wildcard here and just drops the semantic index.
        return istFehlend(normalize(id), mitEltern);
    }
    const RtInternalIdentifier schluesselInstanz = normalize(keyFieldIdentifier(id));
    if (!istFehlend(schluesselInstanz, mitEltern)) {
        return false;
    }
    const RtInternalIdentifier normiert = normalize(id);
    // INDEX_NULL among the normalized indices is let through when acceptsMissingKey agrees for the
    // key field; otherwise the normalized identifier is judged like a plain one.
    if (hatIndex(normiert, INDEX_NULL) && acceptsMissingKey(schluesselInstanz)) {
        return false;
    }
    return istFehlend(normiert, mitEltern);
}

bool FieldInstanceIndex::acceptsMissingKey(const RtInternalIdentifier& id) const {
    if (indexFieldStore_->hasSingleInstance(id)) {
        return true;
    }
    if (!filterActive_) {
        return false;
    }
    // Builds a pattern from the key field's identifier by setting the index before the last to 0
    // and the usb to USB_KEINE, so {2, 3, 1} becomes {2, 0, 1}. The missing key is accepted if the
    // expected instances do not match this pattern.
    std::vector<int> indizes = id.getIndizes();
    if (indizes.size() >= 2) {
        indizes[indizes.size() - 2] = 0;
    }
    const RtInternalIdentifier muster(std::string(id.getName()), std::move(indizes), USB_KEINE);
    return !matchesIdentifierFilter(expectedInstances_, muster);
}

// Precondition: the identifier has a wildcard and its container has at least one index field;
// otherwise std::invalid_argument is thrown.
RtInternalIdentifier FieldInstanceIndex::keyFieldIdentifier(const RtInternalIdentifier& id) const {
    const int p = indexOf(id.getIndizes(), INDEX_ALLE);
    if (p < 0) {
        throw std::invalid_argument("Identifier '" + id.getName() +
                                    "' hat keine semantische Ebene");
    }
    const std::string container = getPfadPraefix(meta_->getPfadName(id.getName()), p);
    const std::vector<const IMetaFeld*>* indexFelder = meta_->getContainerIndexFields(container);
    if (indexFelder == nullptr || indexFelder->empty()) {
        throw std::invalid_argument("Container <" + container + "> hat keine Indexfelder");
    }
    // The first index field alone serves as the key. The cast throws boost::bad_any_cast if the
    // name is not held as std::string.
    std::string schluesselFeld = boost::any_cast<std::string>(
        indexFelder->front()->getWert(MetaFeldSchluessel::KEY_UniqueName));
    std::vector<int> indizes;
    // The key field lies one level below the wildcard, so it gets p + 2 indices, the last of them
    // 1. With p = 1, {2, -4, 5, 7} is cut to {2, -4, 5} and {2, -4} is padded to {2, -4, 0}; both
    // end as {2, -4, 1}.
    const auto anzahl = static_cast<std::size_t>(p) + 2;
    subVector(id.getIndizes(), 0, std::min(anzahl, id.getIndizes().size()), indizes);
    indizes.resize(anzahl, 0);
    indizes.back() = 1;
    // The semantic index goes along because the wildcard is still in the indices and normalize
    // needs the key to replace it.
    return RtInternalIdentifier(std::move(schluesselFeld), std::move(indizes), USB_KEINE,
                                std::string(), id.getSemanticIndex());
}

// Values.

const FieldInstanceIndex::Werte* FieldInstanceIndex::findWerte(
    const RtInternalIdentifier& id) const {
    // Values are looked up by plain numbers, so a semantic index is resolved first. The result is
    // null when there is no entry.
    return id.getSemanticIndex().isLeer() ? values_.finde(id) : values_.finde(normalize(id));
}

bool FieldInstanceIndex::hasValue(const RtInternalIdentifier& id) const {
    return findWerte(id) != nullptr;
}

const std::string& FieldInstanceIndex::getValue(const RtInternalIdentifier& id) const {
    const Werte* werte = findWerte(id);
    // An absent value and a stored empty one both read as empty here; hasValue tells them apart.
    return werte == nullptr ? leererText() : getAttributValue(id, werte->second);
}

const std::string& FieldInstanceIndex::getConvertedValue(const RtInternalIdentifier& id) const {
    const Werte* werte = findWerte(id);
    return werte == nullptr ? leererText() : werte->first;
}

// Only an enumeration files table columns; any other format has no column value.
const std::string& FieldInstanceIndex::getAttributValue(const RtInternalIdentifier& id,
                                                        const std::string& wert) const {
    if (id.getAttribut().empty()) {
        return wert;
    }
    const auto* kategorien =
        dynamic_cast<const IEnumerationKategorien*>(meta_->getFormatDefinition(id.getName()));
    return kategorien == nullptr ? leererText()
                                 : kategorien->getEnumerationKategorieWert(wert, id.getAttribut());
}

}  // namespace talvekrules_42_0
