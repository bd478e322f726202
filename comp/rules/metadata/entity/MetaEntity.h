#pragma once

#include <map>
#include <set>
#include <string>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0 {

/// The key store that every metadata entity embeds: a fixed set of allowed keys, given once by
/// the entity's key table, and the values set for them. A key of the set without a value is
/// "unset" and reads as an empty value; a key outside the set throws
/// SchluesselNichtDefiniertException on reading and on setting.
///
/// Filled by one thread while the metadata is built, read-only afterwards; finished stores may be
/// read from several threads at once.
class MetaEntity : public IMetaEntity {
public:
    /// keys: an array of texts ended by a null pointer; repeated texts collapse.
    explicit MetaEntity(const char* const* keys);
    /// Borrows the allowed keys, which must outlive the store: the entity classes share one set
    /// per key table (see schluesselAus).
    explicit MetaEntity(const std::set<std::string>& keys) : schluessel_(&keys) {}

    MetaEntity(const MetaEntity&) = delete;
    MetaEntity& operator=(const MetaEntity&) = delete;

    /// The set of a key table: an array of texts ended by a null pointer.
    static std::set<std::string> schluesselAus(const char* const* keys);
    /// The one set of a constant key table, built on first use; it lives as long as the program.
    template <const char* const* Keys>
    static const std::set<std::string>& geteilteSchluessel() {
        static const std::set<std::string> schluessel = schluesselAus(Keys);
        return schluessel;
    }

    const std::set<std::string>& getSchluessel() const override { return *schluessel_; }
    /// "MetaEntity", the same text for every store.
    const std::string& getName() const override;
    /// The stored value, or one empty value shared by every store and key when the key is unset.
    const boost::any& getWert(const std::string& key) const override;

    /// Stores a copy of value, replacing the former one; an empty value makes the key unset.
    void setWert(const std::string& key, const boost::any& value);
    /// Throws SchluesselNichtDefiniertException when the key is not allowed.
    void pruefeSchluessel(const std::string& key) const;

private:
    std::set<std::string> eigeneSchluessel_;
    const std::set<std::string>* schluessel_;
    std::map<std::string, boost::any> werte_;
};

}  // namespace talvekrules_42_0
