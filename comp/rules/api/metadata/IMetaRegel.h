#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0 {

/// The metadata of one rule: its names, error data and the field instances it reads, answered
/// as keys (MetaRegelSchluessel).
///
/// Read-only once built; threads may share a rule.
class IMetaRegel : public IMetaEntity {
public:
    /// A copy of the key's value, for callers that need it beyond the rule's life: empty when
    /// unset; a key the rule does not know throws as getWert does.
    virtual boost::any getWertKopie(const std::string& key) const = 0;
};

}  // namespace talvekrules_42_0
