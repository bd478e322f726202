#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

/// The key values of index fields in one checked data set: which instance of a repeated group
/// carries which key (so a rule may address the group by key instead of by number), which group
/// instances exist for each index field, and which index-field instances were delivered.
/// Afterwards it names the index-field instances that must be given their default key. Keys of
/// number fields are compared normalised, so "007" and "7" name the same instance.
///
/// For an identifier with indices (i1, ..., in) the leading indices are (i1, ..., i(n-2)) and
/// its group number is i(n-1); identifiers with fewer indices than that are not registered.
///
/// Borrows the metadata, which must outlive it. Filled and then read by one thread at a time.
class IndexFieldValueStore {
public:
    using Schluessel = std::map<std::string, int>;

    explicit IndexFieldValueStore(const IMetaDataValidierung* metadaten);

    /// For every accepted value: its key when the field is an index field, then the group
    /// instances it lies in.
    void registerValue(const RtInternalIdentifier& id, const std::string& wert);
    /// A key registered twice under one group and leading indices keeps the later number.
    void registerKeyValue(const RtInternalIdentifier& id, const std::string& wert);
    void registerInstanceNumbers(const RtInternalIdentifier& id);
    /// The paths of the index fields of the container and of all its ancestors. The reference
    /// lives as long as the store.
    const std::set<std::string>& getIndexFieldPaths(const std::string& containerPfad);

    /// Records that the index-field instance was delivered.
    void markIndexField(const RtInternalIdentifier& id);
    /// The index-field instance of that name and leading indices was delivered.
    bool hasSingleInstance(const RtInternalIdentifier& id) const;

    /// The keys of a group instance; null when none was registered. The pointer lives as long as
    /// the store.
    const Schluessel* findKeyValues(const std::string& gruppenPfad,
                                    const std::vector<int>& fuehrend) const;
    /// The group number that carries the key; -5 (INDEX_NULL) when none does.
    int getIndexForKey(const std::string& gruppenPfad, const std::vector<int>& fuehrend,
                       const std::string& key) const;
    /// The single instances of index fields that got no key, whose format has a default value
    /// and that are not explicitly mandatory: they are given their default key.
    std::set<RtInternalIdentifier> getIndexFieldIdentifiers() const;

    /// A number field's key without sign of zero, leading zeros and trailing decimal zeros
    /// ("-007,50" gives "-7,5", "0,00" gives "0"); other keys unchanged.
    std::string normalizeKey(const std::string& uniqueName, const std::string& wert) const;

private:
    using Instanzen = std::map<std::vector<int>, std::set<int>>;

    /// Where one index field counts the group instances of a field's values: the group number
    /// stands at `stelle` of the indices, the leading indices before it.
    struct Zaehlstelle {
        const std::string* indexFeld;
        std::size_t stelle;
        Instanzen* instanzen = nullptr;  // found on first use; map nodes stay where they are
    };
    /// What registerValue asks of a field, looked up once per name: the metadata only reads
    /// while the store is filled.
    struct FeldAnteil {
        bool indexFeld = false;
        std::vector<Zaehlstelle> zaehlstellen;
    };

    FeldAnteil& anteil(const std::string& uniqueName);
    void zaehle(Zaehlstelle& stelle, const std::vector<int>& indizes);
    const std::vector<const IMetaFeld*>& indexFelder(const std::string& containerPfad) const;
    bool hatStandardSchluessel(const std::string& uniqueName) const;

    const IMetaDataValidierung* metadaten;
    std::map<std::string, std::map<std::vector<int>, Schluessel>> keys;
    std::map<std::string, Instanzen> instances;
    std::map<std::string, std::set<std::string>> pathCache;
    std::map<std::string, std::set<std::vector<int>>> delivered;
    std::unordered_map<std::string, FeldAnteil> anteile;
    std::vector<int> fuehrendPuffer;
};

}  // namespace talvekrules_42_0
