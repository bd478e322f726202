#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varo::util::xml {

/// One node of the request tree that a selective read of an XML document answers. The root
/// (from createRoot) is never matched itself; its children are the requests. A request's path
/// is relative to the match of its parent request, and maxResults limits how many matches
/// are recorded per match of the parent (any negative value: no limit).
///
/// A plain value: copies are deep, and addChild stores a copy, so a tree is built bottom-up.
/// Threads may share a const tree.
class XPathQuery {
public:
    /// An empty path, maxResults 0 and no children.
    XPathQuery();
    XPathQuery(std::string path, std::int64_t maxResults);

    /// The root: path "/", maxResults -1, no children.
    static XPathQuery createRoot();
    /// A root with the one request (path, -1).
    static XPathQuery createRoot(const std::string& path);
    /// A root with a copy of child as its only request.
    static XPathQuery createRoot(const XPathQuery& child);

    /// Appends a copy of child, as it is now, and returns its request index: the number of
    /// children before it. Result sets report the request under this index.
    std::size_t addChild(const XPathQuery& child);

    std::string getPath() const { return path_; }
    std::int64_t getMaxResults() const { return maxResults_; }
    /// Valid until the next addChild or the end of this node.
    const std::vector<XPathQuery>& getChildren() const { return children_; }

private:
    std::vector<XPathQuery> children_;
    std::string path_;
    std::int64_t maxResults_;
};

}  // namespace varo::util::xml
