#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/IndexTupleRegistry.h"
#include "rules/model/index/LetzteIndizes.h"
#include "rules/model/index/UsbNumberMap.h"
#include "rules/model/index/WertTabelle.h"

namespace talvekrules_42_0 {

class IDaten;
class IFormatDefinition;
class IIdentifier;
class IMetaDataValidierung;
class IndexFieldValueStore;
class KonvertierungsInformation;
class ValidierungsModus;

/// The instances of one checked data set. The formal check fills it, then the rules read it:
/// whether an instance may be read, its value, how far a repeated level goes, which repetition a
/// semantic key selects, and whether instances are missing.
///
/// "Instances" are the values that FAILED the formal check (only those reach
/// registerValueIdentifier), so istFehlend() being true means the instance is not among the
/// failed ones and a rule may read it. The accepted values go to registerValue().
///
/// Order of use, by the check command: setDaten; during the walk registerValueIdentifier (failed
/// values), registerValuePath (unknown paths) and, for accepted values of fields in sub-areas,
/// UsbNumberMap::registerExplicitNumber; after the walk, for every accepted value
/// UsbNumberMap::assignNumber and registerValue, then resolveSemanticKeys; finally
/// finishDataWalk. Queries are valid afterwards.
///
/// Borrows metadata, mode and conversion settings, which must outlive it. Returned references
/// live as long as the index unless said otherwise. One thread at a time: some queries fill
/// caches.
class FieldInstanceIndex {
public:
    /// Per field: the largest innermost index under each parent tuple {usb, i1, ..., i(k-1)}.
    struct InstanceEntry {
        LetzteIndizes letzterIndexNachEltern;
        bool markiert = false;
    };
    using EntryMap = std::map<std::string, InstanceEntry>;
    /// Per usb, the first-level indices seen.
    using PathInstances = std::map<int, std::set<int>>;
    using ValuePaths = std::map<std::string, RtExternalIdentifier>;
    using KeyFieldSet = std::set<const RtInternalIdentifier*>;
    using NamedValues = std::map<std::string, const std::string*>;

    /// Throws std::invalid_argument for null metadata; mode and conversion settings may be null
    /// (no tax-number data, no display settings for the default keys).
    FieldInstanceIndex(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                       const KonvertierungsInformation* konvertierung);
    FieldInstanceIndex(const FieldInstanceIndex&) = delete;
    FieldInstanceIndex& operator=(const FieldInstanceIndex&) = delete;
    ~FieldInstanceIndex();

    // Filling, in the order above.

    /// The data set under check; borrowed.
    void setDaten(IDaten* daten) { daten_ = daten; }
    /// Records the identifier of a value that failed the check.
    void registerValueIdentifier(const IIdentifier& id);
    /// Files the identifier under its path name, keeping the first per path.
    void registerValuePath(const IIdentifier& id);
    /// Turns the failed values' identifiers into instances with dense usb numbers, their parent
    /// groups and the index-field marks.
    void finishDataWalk();
    /// Records an accepted value (its identifier already carrying the dense usb) with its display
    /// and internal form; an identifier registered before keeps its first pair.
    void registerValue(const RtInternalIdentifier& id, const std::string& anzeige,
                       const std::string& intern);
    /// registerValue taking the identifier and both forms over; what is not kept is dropped.
    void registerValue(RtInternalIdentifier&& id, std::string&& anzeige, std::string&& intern);
    /// Makes room for that many accepted values; an estimate, never a limit.
    void reserveValues(std::size_t anzahl) { values_.reserve(anzahl); }
    /// Gives every index-field instance without a key value its format's default key.
    void resolveSemanticKeys();
    void registerInstance(const RtInternalIdentifier& id);
    void registerKeyFieldInstance(const RtInternalIdentifier& id);
    /// Adds the groups above the identifier (with either its first index only or the first k + 1
    /// indices at depth k) to the expected instances.
    void registerGroupPaths(const RtInternalIdentifier& id, bool nurErsterIndex);
    void registerPathInstance(const std::string& gruppe, RtInternalIdentifier&& instanz);

    // Instance status.

    bool contains(const RtInternalIdentifier& id, bool mitEltern) const;
    /// True when the instance is absent from the failed instances (with mitEltern: also from
    /// their parent groups) and passes the optional filters, so a rule may read it.
    bool istFehlend(const RtInternalIdentifier& id, bool mitEltern) const;
    /// istFehlend with the semantic index resolved first: the key's own instance, the key field
    /// of the semantic level, then the resolved instance.
    bool istFehlendMitSemantik(const RtInternalIdentifier& id, bool mitEltern) const;
    bool acceptsMissingKey(const RtInternalIdentifier& id) const;
    /// The instance of the key field that selects id's semantic level. Throws
    /// std::invalid_argument when id has no level -4.
    RtInternalIdentifier keyFieldIdentifier(const RtInternalIdentifier& id) const;

    // Values.

    bool hasValue(const RtInternalIdentifier& id) const;
    /// The internal form (or, with an `attribut`, that column of the value's table row); a
    /// shared empty text when there is none.
    const std::string& getValue(const RtInternalIdentifier& id) const;
    /// The display form; a shared empty text when there is none.
    const std::string& getConvertedValue(const RtInternalIdentifier& id) const;

    // Semantic keys.

    /// Kind 1: the value of its identifier; otherwise the key text (empty for kind 0).
    std::string getSemanticKey(const SemanticIndexSpec& spec) const;
    /// The identifier with its semantic level replaced by the repetition its key selects (-5 when
    /// none does) and its semantic index cleared. Without a semantic index, a copy; without a
    /// semantic level, a copy with the semantic index cleared.
    RtInternalIdentifier normalize(const RtInternalIdentifier& id) const;
    /// The repetition of the group at that path (without leading '/') whose key is `schluessel`;
    /// -5 when none.
    /// A nested group needs one instance of every group around it: the path picks no other (-5).
    int getIndexForSemanticKey(const std::string& pfad, const std::string& schluessel) const;
    /// The keys the groups at those paths hold for the current iteration indices, sorted and
    /// without duplicates.
    std::vector<std::string> getSemanticValues(const std::vector<std::string>& pfade,
                                               const std::vector<int>& aktuelleIndizes) const;

    // Maxima and counts.

    /// 0 without sub-areas; with usb index fields the number of distinct explicit numbers;
    /// otherwise the largest registered usb.
    int getMaxUsb() const;
    /// Level 0: the largest registered usb; level n: getMaxIndexAtLevel(n - 1).
    int getMaxIndex(std::size_t level) const;
    /// The largest index seen at that repeated level; 1 for a level never seen.
    int getMaxIndexAtLevel(std::size_t level) const;
    int getMaxLastIndex() const { return maxLetzterIndex_; }
    /// The largest usb among the registered values.
    int getMaxRegisteredUsb() const { return maxUsb_; }
    /// The group's first-level indices per usb; null when the group has none. Lives as long as
    /// the index.
    const PathInstances* findPathInstances(const std::string& gruppe) const;
    int getInstanceCount(const std::string& gruppe, int usb) const;
    bool hasPathInstances(const std::string& gruppe) const;
    /// The largest usb over the groups that have instances; 0 when none has.
    int getMaxUsbOfPaths(const std::vector<std::string>& gruppen) const;

    /// The data set's identifier of an instance: path name, resolved indices, original usb.
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& id) const;

    // Accessors.

    IDaten* getDaten() const { return daten_; }
    const ValuePaths& getValuePaths() const { return valuePaths_; }
    const IndexTupleRegistry* getIndexTupleRegistry() const { return &registry_; }
    const UsbNumberMap& getUsbNumberMap() const { return usbNumbers_; }
    UsbNumberMap& getUsbNumberMap() { return usbNumbers_; }
    const KeyFieldSet& getKeyFieldSet() const { return keyFields_; }
    void setKeyFieldSet(const KeyFieldSet& keyFields) { keyFields_ = keyFields; }
    /// Null when absent.
    const std::string* getNamedValue(const std::string& name) const;
    void setNamedValues(const NamedValues& werte) { namedValues_ = werte; }
    bool isEarlyExit() const { return earlyExit_; }
    void setEarlyExit(bool earlyExit) { earlyExit_ = earlyExit; }
    bool isFilterActive() const { return filterActive_; }
    void enableFilter() { filterActive_ = true; }
    /// The expected instances of a name; null when there are none.
    const std::set<RtInternalIdentifier>* findExpectedInstances(const std::string& name) const;
    /// Finds or inserts the field's entry.
    InstanceEntry& getEntry(const std::string& uniqueName);
    /// The field's entry, or null; never inserts.
    const InstanceEntry* findFieldEntry(const std::string& uniqueName) const;
    void markField(const std::string& uniqueName) { getEntry(uniqueName).markiert = true; }

private:
    using Werte = WertTabelle::Werte;

    /// What updating the maxima asks of a field, looked up once per name: the metadata only
    /// reads while the index is filled. Entry and group are found on the first value with
    /// indices; map nodes stay where they are.
    struct FeldMerkmale {
        bool eindeutig = false;
        bool hatUsb = false;
        InstanceEntry* eintrag = nullptr;
        PathInstances* gruppe = nullptr;
    };

    template <class Id, class Text>
    void speichereWert(Id&& id, Text&& anzeige, Text&& intern);
    void registerParents(const RtInternalIdentifier& id);
    void updateMaxima(const RtInternalIdentifier& id);
    FeldMerkmale& merkmale(const std::string& name);
    PathInstances& gruppeVon(FeldMerkmale& feld, const std::string& name);
    const Werte* findWerte(const RtInternalIdentifier& id) const;
    const std::string& getAttributValue(const RtInternalIdentifier& id,
                                        const std::string& wert) const;
    static std::string defaultKey(const IFormatDefinition& format);
    std::vector<int> keyIndices(const std::string& pfad,
                                const std::vector<int>& aktuelleIndizes) const;

    EntryMap entries_;
    WertTabelle values_;
    std::set<RtInternalIdentifier> instances_;
    std::set<RtExternalIdentifier> seen_;
    ValuePaths valuePaths_;
    int maxLetzterIndex_ = 0;
    std::map<std::string, PathInstances, std::less<>> groupInstances_;
    IDaten* daten_ = nullptr;
    NamedValues namedValues_;
    KeyFieldSet keyFields_;
    const IMetaDataValidierung* meta_;
    const ValidierungsModus* modus_;
    const KonvertierungsInformation* konvertierung_;
    UsbNumberMap usbNumbers_;
    int maxUsb_ = 0;
    bool hasUsb_ = false;
    std::unique_ptr<IndexFieldValueStore> indexFieldStore_;
    bool filterActive_ = false;
    bool earlyExit_ = false;
    IdentifierFilter expectedInstances_;
    IdentifierFilter absoluteFilter_;
    std::set<RtInternalIdentifier> parents_;
    std::vector<int> maxIndexAtLevel_{1};
    IndexTupleRegistry registry_;
    std::unordered_map<std::string, FeldMerkmale> merkmale_;
    std::vector<int> elternTupel_;  // scratch buffer of updateMaxima
};

}  // namespace talvekrules_42_0
