#pragma once

#include <cstddef>
#include <string_view>

#include "util/xml/XmlResultSet.h"

namespace varo::util::xml {

/// Finds the quoted attribute values of one start tag in the caller's bytes, in source order.
/// Values are raw: references stay as they are. Never reports bytes outside the tag.
class XmlTagScanner {
public:
    /// tag runs from the '<' of a start tag to just past its '>'.
    explicit XmlTagScanner(std::string_view tag);

    /// The next quoted value; false when the tag holds no further one (an attribute that
    /// the parser adds from a document type declaration has none).
    bool nextValue(XmlRange& value);

private:
    std::string_view tag_;
    std::size_t position_ = 0;
};

/// The offset of the last '<' before end, where the tag that ends there begins; 0 when there
/// is none.
std::size_t findTagStart(std::string_view document, std::size_t end);

/// The position of the last '/' before the last '>' of text, which holds an empty-element tag
/// at its end; npos when there is none.
std::size_t findEmptyTagSlash(std::string_view text);

}  // namespace varo::util::xml
