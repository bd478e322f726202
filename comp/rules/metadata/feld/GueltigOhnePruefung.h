#pragma once

#include <boost/any.hpp>

namespace talvekrules_42_0 {

/// The answer of a field's single-value check that is passed without checking: the rule value
/// "true" (ValidType 0).
boost::any gueltigOhnePruefung();

}  // namespace talvekrules_42_0
