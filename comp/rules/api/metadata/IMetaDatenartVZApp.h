#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0 {

/// The metadata root of one data type of one assessment period or application version. Its
/// stored keys (MetaDatenartVZAppSchluessel) answer through getWert; keys that need parameters
/// through getWertParams: the field ("MetaFeld" by path or unique name, "MetaFeldEindeutig"), the
/// container ("MetaContainer") and the rule ("MetaRegel") of a text, the mandatory instances, the
/// sorted data and the assignment queries.
///
/// Read-only once built; threads may share a root.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// The answer to a key with parameters, in a new value; pointers inside are not owned by the
    /// receiver unless the key says so. A miss of a lookup key is a null pointer of the result
    /// type; a wrong parameter count or type throws std::runtime_error. Any other key answers a
    /// copy of getWert(key).
    virtual boost::any getWertParams(const std::string& key,
                                     const std::vector<boost::any>& params) const = 0;

    /// Always false; kept for its slot.
    virtual bool getFlag() const { return false; }
};

}  // namespace talvekrules_42_0
