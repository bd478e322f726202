#include "rules/metadata/entity/MetaEntity.h"

#include "rules/metadata/entity/SchluesselNichtDefiniertException.h"

namespace talvekrules_42_0 {

MetaEntity::MetaEntity(const char* const* keys)
    : eigeneSchluessel_(schluesselAus(keys)), schluessel_(&eigeneSchluessel_) {}

std::set<std::string> MetaEntity::schluesselAus(const char* const* keys) {
    std::set<std::string> schluessel;
    for (const char* const* key = keys; key != nullptr && *key != nullptr; ++key) {
        schluessel.emplace(*key);
    }
    return schluessel;
}

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    static const boost::any leer;
    pruefeSchluessel(key);
    const auto it = werte_.find(key);
    return it == werte_.end() ? leer : it->second;
}

void MetaEntity::setWert(const std::string& key, const boost::any& value) {
    pruefeSchluessel(key);
    if (value.empty()) {
        werte_.erase(key);
    } else {
        werte_.insert_or_assign(key, value);
    }
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
    if (schluessel_->find(key) == schluessel_->end()) {
        throw SchluesselNichtDefiniertException(key, this);
    }
}

}  // namespace talvekrules_42_0
