#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varo::util::xml {

/// How many children of each local name every open element has had so far: one level per open
/// element below the document level, which is always there. Levels and names keep their
/// storage when they are left, so that a long parse allocates only when it reaches a depth or
/// a name length it has not seen before. One thread.
class XmlSiblingCounters {
public:
    XmlSiblingCounters();

    /// Counts one more child named name at the innermost level; returns its 1-based position
    /// among the children of that name.
    std::int64_t count(std::string_view name);
    /// Opens the level of a new element's children.
    void push();
    /// Closes the innermost level; the document level stays.
    void pop();

private:
    /// The names of one level; beyond a few of them a map keeps the lookup cheap.
    struct Level {
        std::vector<std::pair<std::string, std::int64_t>> names;
        std::size_t used = 0;
        std::map<std::string, std::int64_t, std::less<>> more;
    };

    std::vector<Level> levels_;
    std::size_t depth_ = 1;
};

}  // namespace varo::util::xml
