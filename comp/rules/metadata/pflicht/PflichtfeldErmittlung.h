#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "rules/model/identifiers/RtInternalIdentifier.h"

// The mandatory field instances of a request, from the fields' mandatory lists, their
// form-mandatory lists and the data type's local mandatory-field rules. Only reads the root;
// threads may call these on a root that nobody changes.
namespace talvekrules_42_0 {

class MetaDatenartVZApp;
class MetaLokalePflichtInfo;

/// The mandatory instances for the requested ones (by unique name). The request must not be
/// empty. Throws std::out_of_range for a requested instance without indices and
/// boost::bad_any_cast when the root holds no local rules.
std::set<RtInternalIdentifier> ermittlePflichtfelder(const MetaDatenartVZApp& root,
                                                     const std::set<RtInternalIdentifier>& anfrage);

/// Every field's "Pflichtfeld" instances, without USB number.
std::set<RtInternalIdentifier> getAllePflichtfeldInstanzen(const MetaDatenartVZApp& root);

/// The "VordruckPflichtfeld" instances of one group's form copy; ersterIndex 0 stands for every
/// copy.
std::set<RtInternalIdentifier> getVordruckPflichtfeldInstanzen(const MetaDatenartVZApp& root,
                                                               const std::string& gruppe,
                                                               std::int32_t ersterIndex,
                                                               std::int32_t usb);

/// Adds the rule's mandatory instances to out when its trigger instances cover the request.
void ergaenzePflichtfelder(const MetaLokalePflichtInfo& regel,
                           const std::set<RtInternalIdentifier>& anfrage, std::int32_t usb,
                           std::set<RtInternalIdentifier>& out);

}  // namespace talvekrules_42_0
