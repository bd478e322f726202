#pragma once

#include <string>

namespace varo::host::druck {

/// The bytes of `utf8` in Windows code page 1252, the encoding of the PDF standard fonts the
/// engine prints with. A character the code page lacks, a control character and every byte that
/// is not part of well-formed UTF-8 become '?'.
std::string nachCp1252(const std::string& utf8);

}  // namespace varo::host::druck
