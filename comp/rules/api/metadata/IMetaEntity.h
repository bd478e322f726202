#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace talvekrules_42_0 {

/// The uniform view of every metadata object of the runtime (field, container, rule, assignment,
/// data-type root): a fixed set of key names, each answering a value held in a boost::any. The
/// owning entity's documentation gives the exact type inside the value; read it with
/// boost::any_cast to that type (int and long are different types there). The slot order of the
/// four operations is a contract: every derived interface begins with them.
///
/// Entities are built by one thread and are read-only afterwards; finished entities may be read
/// from several threads at once.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    /// The keys the entity answers. The reference lives as long as the entity.
    virtual const std::set<std::string>& getSchluessel() const = 0;

    /// The entity's name. The reference lives as long as the entity.
    virtual const std::string& getName() const = 0;

    /// The value of the key: an empty value when the key is defined but unset. A key the entity
    /// does not know throws. The reference lives as long as the entity; it may be shared by
    /// several keys and entities, so copy what must outlive the entity.
    virtual const boost::any& getWert(const std::string& key) const = 0;

protected:
    IMetaEntity() = default;
    IMetaEntity(const IMetaEntity&) = default;
    IMetaEntity& operator=(const IMetaEntity&) = default;
};

}  // namespace talvekrules_42_0
