/*
 * Fills the index from the values of a data set and resolves the keys that are left open. Failed
 * identifiers are gathered in external form and become instances with their parent groups in
 * finishDataWalk. Accepted values pass through speichereWert, which feeds the index-field store,
 * the maxima and the value table. resolveSemanticKeys works on what the store has collected by
 * then, so it must run after the accepted values are in.
 */
#include "rules/model/index/FieldInstanceIndex.h"

#include <algorithm>
#include <stdexcept>

#include <boost/any.hpp>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/IndexVektoren.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/indexfields/IndexFieldValueStore.h"

namespace talvekrules_42_0 {

FieldInstanceIndex::FieldInstanceIndex(const IMetaDataValidierung* meta,
                                       const ValidierungsModus* modus,
                                       const KonvertierungsInformation* konvertierung)
    : meta_(meta),
      modus_(modus),
      konvertierung_(konvertierung),
      usbNumbers_(meta),
      indexFieldStore_(std::make_unique<IndexFieldValueStore>(meta)) {}

// Defined here because the header only declares IndexFieldValueStore, and the unique_ptr needs the
// complete type to delete it.
FieldInstanceIndex::~FieldInstanceIndex() = default;

void FieldInstanceIndex::registerValueIdentifier(const IIdentifier& id) {
    seen_.emplace(id);
}

void FieldInstanceIndex::registerValuePath(const IIdentifier& id) {
    valuePaths_.try_emplace(id.getName(), id);
}

void FieldInstanceIndex::finishDataWalk() {
    for (const RtExternalIdentifier& extern_ : seen_) {
        RtInternalIdentifier id = toInternalIdentifier(extern_, *meta_);
        // The dense number must be set before registering: the sets keep copies and the parents
        // are derived from this identifier, so a later change would reach neither.
        id.setUsb(usbNumbers_.assignNumber(id));
        registerInstance(id);
        if (meta_->isIndexField(id.getName())) {
            indexFieldStore_->markIndexField(id);
        }
    }
}

void FieldInstanceIndex::registerInstance(const RtInternalIdentifier& id) {
    instances_.insert(id);
    registerParents(id);
}

void FieldInstanceIndex::registerParents(const RtInternalIdentifier& id) {
    std::optional<RtInternalIdentifier> eltern = id.getParent(meta_->getPfadName(id.getName()));
    // The climb ends at the first parent already present, because the insertion that put it there
    // went on to its ancestors. Code that adds to parents_ without walking up would break this
    // shortcut.
    while (eltern && parents_.insert(*eltern).second) {
        eltern = eltern->getParent(meta_->getPfadName(eltern->getName()));
    }
}

// Assigns no usb number, so the identifier must already carry the dense one. As it also enters
// seen_, a later finishDataWalk visits it again.
void FieldInstanceIndex::registerKeyFieldInstance(const RtInternalIdentifier& id) {
    registerInstance(id);
    seen_.insert(toExternalIdentifier(id));
    if (meta_->isIndexField(id.getName())) {
        indexFieldStore_->markIndexField(id);
    }
}

template <class Id, class Text>
void FieldInstanceIndex::speichereWert(Id&& id, Text&& anzeige, Text&& intern) {
    // The store and the maxima only read the arguments, so they come first; the forwarding below
    // may leave identifier and texts moved from.
    indexFieldStore_->registerValue(id, intern);
    updateMaxima(id);
    values_.fuegeEin(std::forward<Id>(id), std::forward<Text>(anzeige), std::forward<Text>(intern));
}

void FieldInstanceIndex::registerValue(const RtInternalIdentifier& id, const std::string& anzeige,
                                       const std::string& intern) {
    speichereWert(id, anzeige, intern);
}

void FieldInstanceIndex::registerValue(RtInternalIdentifier&& id, std::string&& anzeige,
                                       std::string&& intern) {
    speichereWert(std::move(id), std::move(anzeige), std::move(intern));
}

void FieldInstanceIndex::updateMaxima(const RtInternalIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    FeldMerkmale& feld = merkmale(id.getName());
    std::size_t ebenen = indizes.size();
    // In a field with unique entries the innermost index is tracked per parent, not per level.
    // With usb 1 and indices {2, 5}, 5 is noted under the parent tuple {1, 2} and only level 0 is
    // raised to 2. For other fields the same indices raise level 0 to 2 and level 1 to 5.
    if (feld.eindeutig && !indizes.empty()) {
        if (feld.eintrag == nullptr) {
            feld.eintrag = &getEntry(id.getName());
        }
        // The identifier appends to the buffer, so the previous value's tuple has to be cleared
        // first.
        elternTupel_.clear();
        id.appendParentIndexTuple(elternTupel_);
        feld.eintrag->letzterIndexNachEltern.merke(elternTupel_, indizes.back());
        maxLetzterIndex_ = std::max(maxLetzterIndex_, indizes.back());
        --ebenen;
    }
    if (maxIndexAtLevel_.size() < ebenen) {
        // New levels start at 1, like the level present from the beginning, so an index of 0 or a
        // negative special value never pulls a maximum below 1.
        maxIndexAtLevel_.resize(ebenen, 1);
    }
    for (std::size_t j = 0; j < ebenen; ++j) {
        maxIndexAtLevel_[j] = std::max(maxIndexAtLevel_[j], indizes[j]);
    }
    maxUsb_ = std::max(maxUsb_, id.getUsb());
    hasUsb_ = hasUsb_ || feld.hatUsb;
    // A value without indices leaves no trace in its group, so a group may hold values and still
    // have no path instances.
    if (!indizes.empty()) {
        gruppeVon(feld, id.getName())[id.getUsb()].insert(indizes.front());
    }
    registry_.registerIndexTuple(id);
}

// The reference stays valid when later names are added, since rehashing an unordered_map does not
// move its elements.
FieldInstanceIndex::FeldMerkmale& FieldInstanceIndex::merkmale(const std::string& name) {
    auto it = merkmale_.find(name);
    if (it == merkmale_.end()) {
        FeldMerkmale neu;
        neu.eindeutig = meta_->hatMetaFeldEindeutig(name);
        neu.hatUsb = meta_->getMaxUsb(name) != USB_KEINE;
        it = merkmale_.emplace(name, neu).first;
    }
    return it->second;
}

FieldInstanceIndex::PathInstances& FieldInstanceIndex::gruppeVon(FeldMerkmale& feld,
                                                                 const std::string& name) {
    if (feld.gruppe == nullptr) {
        // Fields whose paths share the first part share one PathInstances. The lookup works on the
        // view, and a string is built only for a new group.
        const std::string_view gruppe = getErsterPfadteilView(meta_->getPfadName(name));
        auto it = groupInstances_.find(gruppe);
        if (it == groupInstances_.end()) {
            it = groupInstances_.emplace(std::string(gruppe), PathInstances()).first;
        }
        feld.gruppe = &it->second;
    }
    return *feld.gruppe;
}

std::string FieldInstanceIndex::defaultKey(const IFormatDefinition& format) {
    const boost::any* wert = format.getWert(MetaFeldSchluessel::KEY_SValue);
    // The default must be empty or hold exactly a std::string; with another type any_cast throws
    // boost::bad_any_cast.
    return wert->empty() ? std::string() : boost::any_cast<std::string>(*wert);
}

void FieldInstanceIndex::resolveSemanticKeys() {
    const IDefdatenSteuernummer* defdaten = modus_ ? modus_->steuernummerDefinition : nullptr;
    // A copy: registering the defaults adds to the store.
    const std::set<RtInternalIdentifier> ohneSchluessel =
        indexFieldStore_->getIndexFieldIdentifiers();
    for (const RtInternalIdentifier& id : ohneSchluessel) {
        // Once key fields are set, no default key is stored for any of these identifiers; each is
        // recorded as an instance, alongside the failed values.
        if (!keyFields_.empty()) {
            registerKeyFieldInstance(id);
            continue;
        }
        const IFormatDefinition* format = meta_->getFormatDefinition(id.getName());
        if (format == nullptr) {
            continue;  // the store names only fields with a format default
        }
        const std::string schluessel = defaultKey(*format);
        // The unconverted default becomes the internal form, its converted text the display form.
        registerValue(id, format->convert(schluessel, konvertierung_, true, defdaten), schluessel);
    }
}

void FieldInstanceIndex::registerGroupPaths(const RtInternalIdentifier& id, bool nurErsterIndex) {
    const std::string& pfad = meta_->getPfadName(id.getName());
    const int tiefe = getPfadTiefe(pfad);
    for (int k = 0; k < tiefe; ++k) {
        std::string gruppe = getPfadPraefix(pfad, k);
        // With a depth of 2 and indices {2, 5}, k = 0 keeps {2} and k = 1 keeps {2, 5}; with
        // nurErsterIndex both keep {2}.
        const std::size_t anzahl = nurErsterIndex ? 1 : static_cast<std::size_t>(k) + 1;
        // The name is copied because it is still needed as the key in the next call.
        RtInternalIdentifier instanz(std::string(gruppe), sliceIndices(id.getIndizes(), 0, anzahl),
                                     id.getUsb());
        registerPathInstance(gruppe, std::move(instanz));
    }
}

void FieldInstanceIndex::registerPathInstance(const std::string& gruppe,
                                              RtInternalIdentifier&& instanz) {
    expectedInstances_[gruppe].insert(std::move(instanz));
}

// The map holds borrowed pointers, so the strings must outlive their use here, and a name stored
// with a null pointer looks the same as an absent one.
const std::string* FieldInstanceIndex::getNamedValue(const std::string& name) const {
    const auto it = namedValues_.find(name);
    return it == namedValues_.end() ? nullptr : it->second;
}

const std::set<RtInternalIdentifier>* FieldInstanceIndex::findExpectedInstances(
    const std::string& name) const {
    const auto it = expectedInstances_.find(name);
    return it == expectedInstances_.end() ? nullptr : &it->second;
}

FieldInstanceIndex::InstanceEntry& FieldInstanceIndex::getEntry(const std::string& uniqueName) {
    return entries_[uniqueName];
}

const FieldInstanceIndex::InstanceEntry* FieldInstanceIndex::findFieldEntry(
    const std::string& uniqueName) const {
    const auto it = entries_.find(uniqueName);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace talvekrules_42_0
