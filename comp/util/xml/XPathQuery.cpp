/*
 * Builds request trees by value; the createRoot overloads build on one another, down to the bare
 * "/" node.
 */
#include "util/xml/XPathQuery.h"

#include <utility>

namespace varo::util::xml {

XPathQuery::XPathQuery() : maxResults_(0) {}

XPathQuery::XPathQuery(std::string path, std::int64_t maxResults)
    : path_(std::move(path)), maxResults_(maxResults) {}

XPathQuery XPathQuery::createRoot() {
    return XPathQuery("/", -1);
}

XPathQuery XPathQuery::createRoot(const std::string& path) {
    // The -1 lifts the match limit; a default-constructed query would carry 0 instead.
    return createRoot(XPathQuery(path, -1));
}

XPathQuery XPathQuery::createRoot(const XPathQuery& child) {
    XPathQuery root = createRoot();
    root.addChild(child);
    return root;
}

std::size_t XPathQuery::addChild(const XPathQuery& child) {
    // Complete a child before adding it: later changes to the caller's object don't reach this
    // copy.
    children_.push_back(child);
    return children_.size() - 1;
}

}  // namespace varo::util::xml
