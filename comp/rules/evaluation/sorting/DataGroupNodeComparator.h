#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/sorting/DataGroupNode.h"

namespace talvekrules_42_0 {

class FormatDefinitionDatum;

/// The order of the instances of one group: by its sort keys in turn, an instance that has a
/// key field before one that lacks it, each field compared by its format; then by the instance
/// numbers of the input, so that the order is strict.
///
/// Borrows the key list and the metadata, which must outlive it. Looks the key fields up once,
/// at construction. Threads may share it.
class DataGroupNodeComparator {
public:
    using SortSchluessel = std::vector<std::pair<std::string, SortOrder>>;

    DataGroupNodeComparator(std::string gruppe, const SortSchluessel* schluessel,
                            const IMetaDataValidierung* meta);
    virtual ~DataGroupNodeComparator() = default;

    /// True when a sorts before b. The metadata's exception for a key that names no field, and
    /// the format's exceptions, pass to the caller.
    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const;
    /// Puts the instances into the order of operator(), reading each key value once: a date
    /// key is parsed once per instance, not once per comparison. The exceptions are those of
    /// operator().
    void sortiere(std::vector<DataGroupNode>& instanzen) const;

private:
    struct Schluesselfeld {
        std::string pfad;
        bool absteigend;
        /// Null when the metadata knows no such field.
        const IFormatDefinition* format;
        /// The format, where it orders its values by time point.
        const FormatDefinitionDatum* datum;
    };
    /// One instance's value of one key.
    struct Schluesselwert {
        /// Null when the instance lacks the field.
        const std::string* wert = nullptr;
        /// Set where the format orders by time point and the value gives one.
        std::optional<boost::posix_time::ptime> zeitpunkt;
    };

    static Schluesselwert wertIn(const Schluesselfeld& feld, const DataGroupNode& knoten);
    /// Negative when a sorts before b by this key, positive when after, 0 when it decides
    /// nothing.
    int vergleiche(const Schluesselfeld& feld, const Schluesselwert& a,
                   const Schluesselwert& b) const;

    std::string gruppe;
    const SortSchluessel* schluessel;
    const IMetaDataValidierung* meta;
    std::vector<Schluesselfeld> felder;
};

}  // namespace talvekrules_42_0
