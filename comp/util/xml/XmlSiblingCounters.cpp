/*
 * Numbers siblings by name: count() works on the innermost level, push() enters an element's
 * children and pop() leaves them, so an element must be counted before its own level is pushed.
 */
#include "util/xml/XmlSiblingCounters.h"

namespace varo::util::xml {

namespace {

/// Up to this many names a level is searched linearly.
constexpr std::size_t kLinearNames = 16;

}  // namespace

XmlSiblingCounters::XmlSiblingCounters() : levels_(1) {}

std::int64_t XmlSiblingCounters::count(std::string_view name) {
    auto& level = levels_[depth_ - 1];
    // Slots from used on still hold names of an earlier element at this depth, so the search must
    // stop there.
    for (std::size_t i = 0; i < level.used; ++i) {
        if (level.names[i].first == name) {
            return ++level.names[i].second;
        }
    }
    if (level.used == kLinearNames) {
        const auto found = level.more.find(name);
        if (found != level.more.end()) {
            return ++found->second;
        }
        level.more.emplace(std::string(name), 1);
        return 1;
    }
    // Grows only when no leftover slot can be overwritten.
    if (level.used == level.names.size()) {
        level.names.emplace_back();
    }
    level.names[level.used].first.assign(name);
    level.names[level.used].second = 1;
    ++level.used;
    return 1;
}

void XmlSiblingCounters::push() {
    if (depth_ == levels_.size()) {
        levels_.emplace_back();
    }
    auto& level = levels_[depth_++];
    level.used = 0;
    level.more.clear();
}

void XmlSiblingCounters::pop() {
    if (depth_ > 1) {
        --depth_;
    }
}

}  // namespace varo::util::xml
