/*
 * Moves size_ alone to grow and shrink the path, so vacated slots keep their string buffers for
 * the next push.
 */
#include "util/xml/XmlPathStack.h"

namespace varo::util::xml {

void XmlPathStack::push(std::string_view name, std::int64_t index, XPathStepKind kind) {
    if (size_ == steps_.size()) {
        steps_.emplace_back();
    }
    auto& step = steps_[size_++];
    step.name.assign(name);
    step.index = index;
    step.kind = kind;
}

void XmlPathStack::pop() {
    if (size_ > 0) {
        --size_;
    }
}

}  // namespace varo::util::xml
