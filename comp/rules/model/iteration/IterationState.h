#pragma once

#include <functional>
#include <string>
#include <vector>

namespace talvekrules_42_0 {

/// One combination of an iteration over index ranges: an index per position (position 0 is
/// the usb, position n the index of repeated level n) and the semantic value (the key text)
/// of a semantic level. A value type.
class IterationState {
public:
    IterationState() = default;
    IterationState(std::vector<int>&& indizes, std::string&& semanticValue);
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) noexcept = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) noexcept = default;
    virtual ~IterationState();

    /// The index at a position; throws std::out_of_range beyond the last one.
    int getIndex(std::size_t position) const { return indizes_.at(position); }
    const std::vector<int>& getIndizes() const { return indizes_; }
    const std::string& getSemanticValue() const { return semanticValue_; }
    /// No indices and an empty semantic value.
    bool isEmpty() const { return indizes_.empty() && semanticValue_.empty(); }
    void swap(IterationState& other) noexcept;

private:
    std::vector<int> indizes_;
    std::string semanticValue_;
};

/// A predicate over full combinations: only those it accepts are produced.
using IterationFilter = std::function<bool(const IterationState&)>;

}  // namespace talvekrules_42_0
