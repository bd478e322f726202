#pragma once

namespace talvekrules_42_0 {

/// The index range of one level of a template: start equal to end is a fixed index (or one of
/// the special values of IndexKonstanten.h), start below end a range the level is repeated
/// over. A value type.
class LayerSpec {
public:
    constexpr LayerSpec(int start, int end) : start_(start), end_(end) {}

    constexpr int getStart() const { return start_; }
    constexpr int getEnd() const { return end_; }
    constexpr bool isRange() const { return start_ != end_; }

    constexpr bool operator<(const LayerSpec& other) const {
        return start_ != other.start_ ? start_ < other.start_ : end_ < other.end_;
    }
    constexpr bool operator==(const LayerSpec& other) const {
        return start_ == other.start_ && end_ == other.end_;
    }

private:
    int start_;
    int end_;
};

}  // namespace talvekrules_42_0
