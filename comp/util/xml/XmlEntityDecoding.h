#pragma once

#include <cstddef>
#include <string>

namespace varo::util::xml {

/// The text of a range with the five predefined entities (names compared without regard to
/// case) and character references replaced; nothing else is transcoded. A malformed reference
/// empties the whole text, so a caller that must tell it from a missing match asks hasResult.
/// A character reference without digits throws XmlResultSet::ParseException.
std::string decodeXmlText(const char* data, std::size_t length);

}  // namespace varo::util::xml
