#pragma once

#include <map>
#include <string>
#include <vector>

namespace talvekrules_42_0 {

/// A parsed reference table: column name -> the column's values in row order. The table cache
/// owns such tables; a table-backed enumeration borrows one.
using Tabelle = std::map<std::string, std::vector<std::string>>;

}  // namespace talvekrules_42_0
