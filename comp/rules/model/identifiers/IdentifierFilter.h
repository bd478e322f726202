#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

class IIdentifier;
class IMetaDataValidierung;

/// Per field name the identifiers or patterns (usb or index 0 = any) selected for that field.
/// A null filter pointer selects everything.
using IdentifierFilter = std::map<std::string, std::set<RtInternalIdentifier>>;

/// The internal identifier of a data set's identifier: the field's unique name, the same indices
/// and usb. The metadata's exception for a path it does not define passes to the caller.
RtInternalIdentifier toInternalIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta);

/// Same name and index count; the pattern's usb and each of its indices 0 or equal to the id's.
bool matchesIdentifierPattern(const RtInternalIdentifier& pattern, const RtInternalIdentifier& id);
/// As matchesIdentifierPattern, except that a pattern index 1 also matches an id index 0 on a
/// level whose maximum index is 1 (the metadata's maxima of the pattern's field).
bool matchesIdentifierPatternMeta(const RtInternalIdentifier& pattern,
                                  const RtInternalIdentifier& id, const IMetaDataValidierung* meta);

/// A null filter selects every identifier; otherwise matchesIdentifierFilter.
bool isIdentifierSelected(const RtInternalIdentifier& id, const IdentifierFilter* filter);
/// The filter's entry for the id's name holds the id itself or a pattern that matches it.
bool matchesIdentifierFilter(const IdentifierFilter& filter, const RtInternalIdentifier& id);

}  // namespace talvekrules_42_0
