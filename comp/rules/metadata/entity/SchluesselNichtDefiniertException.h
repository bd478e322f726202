#pragma once

#include <stdexcept>
#include <string>

namespace talvekrules_42_0 {

class MetaEntity;

/// A key outside an entity's key set was read or set. Carries the key and the store that refused
/// it (borrowed: valid as long as that entity lives). Copyable.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& key, const MetaEntity* entity);

    const std::string& getSchluessel() const { return schluessel_; }
    const MetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const MetaEntity* entity_;
};

}  // namespace talvekrules_42_0
