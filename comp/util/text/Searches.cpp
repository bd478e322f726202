#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace varo::util {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool endsWithLonger(std::string_view text, std::string_view suffix) {
    return suffix.size() < text.size() && endsWith(text, suffix);
}

bool contains(std::string_view text, std::string_view search) {
    return text.find(search) != std::string_view::npos;
}

std::size_t countChar(std::string_view text, char byte) {
    std::size_t anzahl = 0;
    for (const char b : text) {
        anzahl += b == byte ? 1 : 0;
    }
    return anzahl;
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return startsWith(text, prefix) ? std::string(text) : std::string(prefix) + std::string(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return endsWith(text, suffix) ? std::string(text) : std::string(text) + std::string(suffix);
}

std::string beforeFirst(std::string_view text, std::string_view search) {
    return std::string(text.substr(0, text.find(search)));
}

std::string fromFirst(std::string_view text, std::string_view search) {
    const std::size_t pos = text.find(search);
    return std::string(pos == std::string_view::npos ? text : text.substr(pos));
}

std::string beforeLast(std::string_view text, std::string_view search) {
    return std::string(text.substr(0, findLast(text, search)));
}

std::string afterLast(std::string_view text, std::string_view search) {
    const std::size_t pos =
        text.empty() || search.empty() ? std::string_view::npos : text.rfind(search);
    return std::string(pos == std::string_view::npos ? text : text.substr(pos + search.size()));
}

std::size_t findLast(std::string_view text, std::string_view search) {
    return text.rfind(search);
}

std::size_t findInLeft(std::string_view text, std::string_view search, std::size_t n) {
    if (search.empty()) {
        return 0;
    }
    if (text.empty() || n == 0) {
        return std::string_view::npos;
    }
    std::size_t ende = 0;
    for (std::size_t i = 0; i < n && ende < text.size(); ++i) {
        decodeUtf8Char(ende, text);
    }
    return text.substr(0, std::min(ende, text.size())).find(search);
}

}  // namespace varo::util
