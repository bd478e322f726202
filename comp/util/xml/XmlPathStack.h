#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "util/xml/XPathStep.h"

namespace varo::util::xml {

/// The concrete path of the node the reader is at: one Element step per open element and, while
/// an attribute is looked at, its Attribute step. Steps keep their storage when they are
/// removed, so that a parse allocates only at new depths or longer names. One thread.
class XmlPathStack {
public:
    void push(std::string_view name, std::int64_t index, XPathStepKind kind);
    /// Removes the last step; does nothing on the empty path.
    void pop();
    /// Valid until the next push or pop.
    std::span<const XPathStep> steps() const { return {steps_.data(), size_}; }
    std::size_t size() const { return size_; }

private:
    std::vector<XPathStep> steps_;
    std::size_t size_ = 0;
};

}  // namespace varo::util::xml
