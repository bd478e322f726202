#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/identifiers/templates/IndexedPath.h"

namespace talvekrules_42_0 {

/// One local mandatory-field rule of a data type: when requested instances are covered by the
/// trigger fields, the further fields become mandatory at the same indices. Generated code hands
/// these to the root with setAdditivPflichtfelder.
///
/// A value type; threads may share a const one. The query object is borrowed and must outlive
/// the rule.
class MetaLokalePflichtInfo {
public:
    using Bereich = std::pair<std::int32_t, std::int32_t>;

    /// A range text is empty, giving (0, 0), or "low-high" (further parts are ignored); a bound
    /// that is not a decimal int throws boost::bad_lexical_cast, a text without '-'
    /// std::invalid_argument.
    MetaLokalePflichtInfo(const IMetaDataValidierung* metadaten,
                          const std::vector<IndexedPath>& ausloeser,
                          const std::vector<IndexedPath>& pflichtFelder,
                          const std::string& bereichErsterIndex,
                          const std::string& bereichLetzterIndex);

    const std::vector<IndexedPath>& getAusloeser() const { return ausloeser_; }
    const std::vector<IndexedPath>& getPflichtFelder() const { return pflichtFelder_; }
    const Bereich& getBereichErsterIndex() const { return bereichErsterIndex_; }
    const Bereich& getBereichLetzterIndex() const { return bereichLetzterIndex_; }
    /// Every index position that is open in some path of either list.
    const std::set<std::int32_t>& getOffenePositionen() const { return offenePositionen_; }
    const IMetaDataValidierung* getMetadaten() const { return metadaten_; }

    static Bereich parseBereich(const std::string& text);

private:
    std::vector<IndexedPath> ausloeser_;
    std::vector<IndexedPath> pflichtFelder_;
    Bereich bereichErsterIndex_;
    Bereich bereichLetzterIndex_;
    std::set<std::int32_t> offenePositionen_;
    const IMetaDataValidierung* metadaten_;
};

}  // namespace talvekrules_42_0
