#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/api/data/IErgebnis.h"
#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/check/AkzeptierteWerte.h"
#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

/// What one run of the formal check needs to know of a path, asked of the metadata once.
struct FeldInfo {
    enum class Art { Feld, Container, Unbekannt };

    Art art = Art::Unbekannt;
    /// The path; for a field also its unique name, which lives as long as the metadata.
    std::string pfad;
    const std::string* uniqueName = nullptr;
    /// The maximum index per position: form number, groups, row. Null for unknown paths.
    const std::vector<long>* maxima = nullptr;
    int maxUsb = -2;
    const IFormatDefinition* format = nullptr;
    /// The format asks that its values be neither read nor tested.
    bool ohneWertpruefung = false;
    /// The format's "Feldtyp" is "Enumeration".
    bool enumeration = false;
};

/// The paths of one run with what the metadata says of them. A data set names few paths for
/// many values, and its values usually come grouped by path.
class FeldInfoCache {
public:
    FeldInfoCache(const IMetaDataValidierung& meta, bool feldnamenEindeutig);

    /// The metadata's exceptions for inconsistent entries pass to the caller. The reference
    /// lives as long as the cache.
    const FeldInfo& finde(const std::string& pfad);

private:
    FeldInfo frage(const std::string& pfad) const;

    const IMetaDataValidierung& meta;
    bool feldnamenEindeutig;
    std::unordered_map<std::string, FeldInfo> infos;
    const FeldInfo* letzte = nullptr;
};

/// The working data of one run of CheckCommand::execute.
struct Pruefdurchlauf {
    Pruefdurchlauf(const IMetaDataValidierung& meta, bool feldnamenEindeutig, IErgebnis* sink)
        : sink(sink), feldnamenEindeutig(feldnamenEindeutig), felder(meta, feldnamenEindeutig) {}

    IErgebnis* sink;
    bool feldnamenEindeutig;
    std::set<RtInternalIdentifier> auswahl;
    IdentifierFilter filterDaten;
    /// Null when everything is selected.
    const IdentifierFilter* filter = nullptr;
    AkzeptierteWerte akzeptiert;
    FeldInfoCache felder;
};

}  // namespace talvekrules_42_0
