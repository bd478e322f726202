#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/display/DarstellungsInformation.h"
#include "rules/api/metadata/IMetaEntity.h"

namespace talvekrules_42_0 {

class IDefdatenSteuernummer;

/// The metadata of one field of a data type: path and names, print and form attributes, index
/// and mandatory-field data and its format, answered as keys (MetaFeldSchluessel), plus the
/// operations that need arguments. The print path calls convert() on field objects that come
/// from outside this module, so the order of the eight virtual operations (destructor counted)
/// is a binary contract and must not change.
///
/// Index lists are std::vector<long>; inside a boost::any, long and int are different types.
///
/// Read-only once built; threads may share a field.
class IMetaFeld : public IMetaEntity {
public:
    using SbKzEintrag = std::pair<std::string, std::string>;

    /// The field's "SbKz" text for that index combination and index-field value: the second text
    /// of the matching entry, or an empty text when none matches. The reference lives as long as
    /// the field.
    virtual const std::string& getSbKz(const std::vector<long>& indices,
                                       const std::string& value) const = 0;

    /// Keys that need arguments, such as "Validierung" (the single-value check of params[0]),
    /// "WertTransformation", "WertZuordnung" and the display lengths "MinLaenge"/"MaxLaenge";
    /// any other key answers a copy of getWert(key). Refused values and malformed parameters
    /// throw std::runtime_error.
    virtual boost::any getWertParams(const std::string& key,
                                     const std::vector<boost::any>& params) const = 0;

    /// The whole matching "SbKz" entry, or an entry of two empty texts. The reference lives as
    /// long as the field.
    virtual const SbKzEintrag& getSbKzEintrag(const std::vector<long>& indices,
                                              const std::string& value) const = 0;

    /// The value converted between internal form and the display form that display describes
    /// (null: none), towards display when toDisplay is true, after a formal check. taxData may be
    /// null. A value that fails the check throws FormalUngueltigException. display and taxData
    /// are borrowed for the call.
    virtual std::string convert(const std::string& value, const DarstellungsInformation* display,
                                bool toDisplay, const IDefdatenSteuernummer* taxData) const = 0;
};

}  // namespace talvekrules_42_0
