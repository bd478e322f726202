#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/api/metadata/IMetaEntity.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/SortOrder.h"

namespace talvekrules_42_0 {

class IFormatDefinition;
class RtInternalIdentifier;

/// The typed queries on one data type's metadata that the formal check, the field-instance
/// index, the sorter and the single-value checks use instead of the key interface. "name" below
/// is a field's unique name, "path" a '/'-separated path name.
///
/// Unknown names are answered as each operation says: a neutral value (false, -2, 0, null, an
/// empty set) or std::invalid_argument. Returned references and pointers live as long as the
/// metadata, except where an operation says otherwise.
///
/// setZeichensatz is called once while the check is prepared; after that every operation only
/// reads, and threads may share the object.
class IMetaDataValidierung {
public:
    /// The allowed characters, as 16-bit code points.
    using Zeichensatz = std::unordered_set<std::uint16_t>;
    /// Sort keys per group, keyed by the group's path: (field name relative to the group,
    /// direction), in key order.
    using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

    virtual ~IMetaDataValidierung() = default;

    /// Replaces the allowed characters by a copy of zeichen.
    virtual void setZeichensatz(const Zeichensatz& zeichen) = 0;
    /// The allowed characters; empty until set.
    virtual const Zeichensatz& getZeichensatz() const = 0;

    /// The sub-area index fields, each named by the last segment of its path; empty when there
    /// are none. The formal check compares these names with unique names, so a procedure gives
    /// such a field a unique name equal to its last path segment.
    virtual const std::vector<std::string>& getUsbIndexFelder() const = 0;
    /// The point in time towards which dates without a year are completed.
    virtual const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const = 0;

    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    /// The assessment period as text.
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    /// The data type's internal decimal separator.
    virtual char getDezimaltrenner() const = 0;
    /// The assessment period for a data type tied to one, else 2000.
    virtual int getJahr() const = 0;

    /// "PfadName" of the field with that unique name, else of the container with that path; a
    /// text that is neither throws std::invalid_argument.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    /// "UniqueName" of the field with that path; for a container path the argument itself (the
    /// reference then lives as long as the argument); otherwise std::invalid_argument.
    virtual const std::string& getUniqueName(const std::string& path) const = 0;
    virtual bool hatMetaFeld(const std::string& path) const = 0;
    virtual bool hatMetaContainer(const std::string& path) const = 0;

    /// The entity's "MaxIndices": the maximum index per level. Requires a field or container;
    /// null throws std::invalid_argument.
    virtual const std::vector<long>& getMaxIndices(const IMetaEntity* entity) const = 0;
    /// "MaxIndices" of the field with that unique name; std::invalid_argument when none.
    virtual const std::vector<long>& getMaxIndicesFeld(const std::string& name) const = 0;
    /// "MaxIndices" of the container with that path; std::invalid_argument when none.
    virtual const std::vector<long>& getMaxIndicesContainer(const std::string& path) const = 0;
    /// The field's number ("Validierung"); std::invalid_argument when there is no such field.
    virtual int getValidierung(const std::string& name) const = 0;

    /// True for a source data type, whose formal errors use the second family of texts.
    virtual bool istQuellDatenart() const = 0;
    virtual bool hatMetaFeldEindeutig(const std::string& name) const = 0;
    /// Whether unique names are unique across the data type.
    virtual bool isFeldnamenEindeutig() const = 0;
    /// The container's index fields in metadata order; std::invalid_argument when there is no
    /// such container.
    virtual const std::vector<const IMetaFeld*>* getContainerIndexFields(
        const std::string& path) const = 0;
    /// The field's "IndexField" flag; false when there is no such field.
    virtual bool isIndexField(const std::string& name) const = 0;
    /// Whether some container of the data type has index fields.
    virtual bool hatIndexFields() const = 0;
    /// The field instances that the rule (by path, else by name) reads; an empty set, the same
    /// object each time, when there is no such rule.
    virtual const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string& regel) const = 0;
    /// The field's "ExplicitlyMandatory" flag. Requires a field with that path.
    virtual bool isExplicitlyMandatory(const std::string& path) const = 0;
    /// The field with that path; std::invalid_argument when none.
    virtual const IMetaFeld* getMetaFeld(const std::string& path) const = 0;

    /// getFeldNamen and getContainerNamen together.
    virtual std::set<std::string> getAlleNamen(const std::string& path) const = 0;
    /// The paths of the container's sub-containers; empty when there is no such container.
    virtual std::set<std::string> getContainerNamen(const std::string& path) const = 0;
    /// The unique names of the container's fields; empty when there is no such container.
    virtual std::set<std::string> getFeldNamen(const std::string& path) const = 0;

    /// The highest sub-area number of the field (unique name) or container (path); -2 when it
    /// lies in no sub-area.
    virtual int getMaxUsb(const std::string& name) const = 0;
    /// The field's format definition, owned by the metadata; null when there is no such field.
    virtual IFormatDefinition* getFormatDefinition(const std::string& name) const = 0;
    /// The field's "MaxZeile"; 0 when there is no such field.
    virtual int getMaxZeile(const std::string& name) const = 0;
    virtual const SortInfo& getSortInfo() const = 0;

protected:
    IMetaDataValidierung() = default;
    IMetaDataValidierung(const IMetaDataValidierung&) = default;
    IMetaDataValidierung& operator=(const IMetaDataValidierung&) = default;
};

}  // namespace talvekrules_42_0
