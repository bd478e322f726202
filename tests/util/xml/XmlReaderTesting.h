#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "util/xml/XmlReader.h"

namespace varo::util::xml::testing {

/// A root with one request per (path, maxResults).
inline XPathQuery requests(std::initializer_list<std::pair<const char*, std::int64_t>> paths) {
    auto root = XPathQuery::createRoot();
    for (const auto& [path, maxResults] : paths) {
        root.addChild(XPathQuery(path, maxResults));
    }
    return root;
}

/// A root with one request (path, maxResults) that has the given child requests.
inline XPathQuery nestedRequests(
    const char* path, std::int64_t maxResults,
    std::initializer_list<std::pair<const char*, std::int64_t>> children) {
    XPathQuery request(path, maxResults);
    for (const auto& [childPath, childMaxResults] : children) {
        request.addChild(XPathQuery(childPath, childMaxResults));
    }
    return XPathQuery::createRoot(request);
}

/// The document must outlive the result.
inline XmlResultSet parse(const std::string& document, const XPathQuery& root,
                          const std::string& stopPath = "",
                          const std::string& expectedEncoding = "UTF-8") {
    return parseXml(document.data(), document.size(), root, stopPath, nullptr, expectedEncoding);
}

/// The bytes of the first element range of a request.
inline std::string elementText(const XmlResultSet& result, std::size_t index,
                               std::size_t match = 0) {
    const char* data = nullptr;
    std::size_t length = 0;
    return result.getElementRange(index, match, data, length) ? std::string(data, length)
                                                              : "<none>";
}

inline bool liesInside(const std::string& document, const XmlRange& range) {
    return range.data >= document.data() &&
           range.data + range.length <= document.data() + document.size();
}

}  // namespace varo::util::xml::testing
