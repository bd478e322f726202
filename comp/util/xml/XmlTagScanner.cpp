/*
 * Locates tags and their quoted attribute values by plain character search, without parsing names
 * or resolving references. A scanner skips the element name once, then each nextValue() call
 * continues after the previous closing quote.
 */
#include "util/xml/XmlTagScanner.h"

namespace varo::util::xml {

namespace {

/// White space of XML ends an element name just like '>'.
bool endsName(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>';
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

}  // namespace

XmlTagScanner::XmlTagScanner(std::string_view tag) : tag_(tag) {
    position_ = tag_.find('<');
    if (position_ == std::string_view::npos) {
        // Without a '<' the scan starts at the end, so nextValue() finds nothing.
        position_ = tag_.size();
    }
    while (position_ < tag_.size() && !endsName(tag_[position_])) {
        ++position_;
    }
}

bool XmlTagScanner::nextValue(XmlRange& value) {
    auto open = position_;
    while (open < tag_.size() && !isQuote(tag_[open])) {
        ++open;
    }
    if (open >= tag_.size()) {
        return false;
    }
    // Only the same quote character closes a value: y='a"b' yields a"b.
    const auto close = tag_.find(tag_[open], open + 1);
    if (close == std::string_view::npos) {
        return false;
    }
    value = {tag_.data() + open + 1, close - open - 1};
    position_ = close + 1;
    return true;
}

std::size_t findTagStart(std::string_view document, std::size_t end) {
    const auto start = document.substr(0, end).rfind('<');
    return start == std::string_view::npos ? 0 : start;
}

std::size_t findEmptyTagSlash(std::string_view text) {
    const auto close = text.rfind('>');
    // The check for 0 keeps close - 1 from wrapping around.
    return close == std::string_view::npos || close == 0 ? std::string_view::npos
                                                         : text.rfind('/', close - 1);
}

}  // namespace varo::util::xml
