#pragma once

#include <set>
#include <string>
#include <string_view>

namespace talvekrules_42_0 {

/// The root-zone top-level domains of a list text: its first line (the version) dropped, empty
/// lines skipped, every other line in lower case.
std::set<std::string, std::less<>> leseTopLevelDomains(std::string_view text);

/// The top-level domains of the list stored in the module, in lower case. Built on first use,
/// safely across threads; read-only afterwards and valid until the module is unloaded.
const std::set<std::string, std::less<>>& topLevelDomains();

}  // namespace talvekrules_42_0
