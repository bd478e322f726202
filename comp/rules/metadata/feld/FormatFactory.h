#pragma once

#include <memory>

#include "rules/api/formats/IFormatDefinition.h"

namespace talvekrules_42_0 {

class MetaDatenartVZApp;

/// The format of a field from its generated format code and parameter record: 0 number, 1
/// string, 2 date, 3 date range, 4 yes, 5 yes/no, 6 predefined type, 7 closed, 8 open and 9
/// table-backed enumeration. A table-backed enumeration gets the table that its record names from
/// the root's table cache (std::runtime_error when the root has none, std::out_of_range when the
/// cache lacks the table). Null for any other code; errors of the
/// format's construction pass, and nothing is left behind.
std::unique_ptr<IFormatDefinition> createFormatDefinition(int formatCode, const void* parameter,
                                                          const MetaDatenartVZApp& root);

}  // namespace talvekrules_42_0
