#pragma once

#include <map>
#include <string>

#include "rules/api/formats/Tabelle.h"
#include "rules/api/metadata/records/TableDescriptor.h"

namespace talvekrules_42_0 {

/// The reference tables behind table-backed enumerations. Generated code hands over its
/// compressed ';'-separated tables; the cache inflates and parses each once, when it is built,
/// and then hands them out by name.
///
/// Read-only once built; threads may share a cache.
class ITableCache {
public:
    /// Reads every descriptor up to the one whose data pointer is null; of two tables with one
    /// name the first stays. The descriptors are not kept. A damaged table (it does not inflate
    /// to its announced size, a size is negative, a data line has another number of fields than
    /// the header) throws std::runtime_error, a descriptor without a name
    /// std::invalid_argument; no cache exists then.
    explicit ITableCache(const TableDescriptor* tables);
    virtual ~ITableCache() = default;

    ITableCache(const ITableCache&) = delete;
    ITableCache& operator=(const ITableCache&) = delete;

    /// The table of that name; std::out_of_range when there is none. The reference lives as
    /// long as the cache.
    const Tabelle& getTable(const std::string& name) const;

private:
    std::map<std::string, Tabelle> tabellen_;
};

}  // namespace talvekrules_42_0
