#include "util/xml/XmlTagScanner.h"

namespace varo::util::xml {

namespace {

/// White space of XML, which ends an element name just like '>'.
constexpr std::string_view kNameEnd = " \t\r\n>";

}  // namespace

XmlTagScanner::XmlTagScanner(std::string_view tag) : tag_(tag) {
    const auto open = tag_.find('<');
    position_ = open == std::string_view::npos ? tag_.size() : tag_.find_first_of(kNameEnd, open);
    if (position_ == std::string_view::npos) {
        position_ = tag_.size();
    }
}

bool XmlTagScanner::nextValue(XmlRange& value) {
    const auto open = tag_.find_first_of("\"'", position_);
    if (open == std::string_view::npos) {
        return false;
    }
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
    return close == std::string_view::npos || close == 0 ? std::string_view::npos
                                                         : text.rfind('/', close - 1);
}

}  // namespace varo::util::xml
