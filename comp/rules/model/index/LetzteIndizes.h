#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace talvekrules_42_0 {

/// The largest last index of one field per parent tuple (sub-area number and the indices above
/// the row). The check registers a field's values in ascending order, so the tuples are kept in
/// one ascending block that grows at its end; a tuple that comes out of order, or with another
/// length, goes to a small map beside it. A value type; one thread at a time.
class LetzteIndizes {
public:
    /// Raises the tuple's largest index to `index`, adding the tuple when it is new.
    void merke(const std::vector<int>& eltern, int index);
    /// The largest index of the tuple; throws std::out_of_range when it was never given.
    int at(const std::vector<int>& eltern) const;
    /// The number of distinct tuples.
    std::size_t size() const { return anzahlGeordnet_ + nachzuegler_.size(); }

private:
    /// The position of the tuple in the ordered block, or anzahlGeordnet_ when it is not there.
    std::size_t findeGeordnet(const std::vector<int>& eltern) const;
    bool passtAnsEnde(const std::vector<int>& eltern) const;
    const int* tupel(std::size_t i) const { return tupel_.data() + i * laenge_; }

    std::size_t laenge_ = 0;  // the tuple length of the ordered block, fixed by its first tuple
    std::size_t anzahlGeordnet_ = 0;
    std::vector<int> tupel_;   // the ordered tuples, one after the other
    std::vector<int> maxima_;  // per ordered tuple
    std::map<std::vector<int>, int> nachzuegler_;
};

}  // namespace talvekrules_42_0
