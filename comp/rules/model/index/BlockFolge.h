#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace talvekrules_42_0 {

/// An append-only sequence in blocks of 2^BlockBits elements. Its elements never move, so
/// growing costs neither copies nor a second buffer, and a block is one allocation for many
/// elements: the index and the formal check collect up to millions of large entries this way.
/// A value type; one thread at a time.
template <class T, unsigned BlockBits = 8>
class BlockFolge {
public:
    static constexpr std::size_t kBlockGroesse = std::size_t{1} << BlockBits;

    BlockFolge() = default;
    /// The copy's blocks are reserved in full as well, so that its elements stay put too.
    BlockFolge(const BlockFolge& andere) : anzahl_(andere.anzahl_) {
        bloecke_.reserve(andere.bloecke_.size());
        for (const std::vector<T>& block : andere.bloecke_) {
            bloecke_.push_back(leererBlock());
            bloecke_.back().assign(block.begin(), block.end());
        }
    }
    BlockFolge(BlockFolge&&) noexcept = default;
    BlockFolge& operator=(const BlockFolge& andere) {
        if (this != &andere) {
            *this = BlockFolge(andere);
        }
        return *this;
    }
    BlockFolge& operator=(BlockFolge&&) noexcept = default;
    ~BlockFolge() = default;

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (anzahl_ < bloecke_.size() * kBlockGroesse) {
            T& neu = bloecke_.back().emplace_back(std::forward<Args>(args)...);
            ++anzahl_;
            return neu;
        }
        // A new block joins only with its first element in place, so that a failure leaves
        // the sequence as it was.
        std::vector<T> block = leererBlock();
        block.emplace_back(std::forward<Args>(args)...);
        bloecke_.push_back(std::move(block));
        ++anzahl_;
        return bloecke_.back().back();
    }
    void push_back(T&& wert) { emplace_back(std::move(wert)); }

    /// Removes the last element. Precondition: not empty.
    void pop_back() {
        bloecke_.back().pop_back();
        if (bloecke_.back().empty()) {
            bloecke_.pop_back();
        }
        --anzahl_;
    }

    /// Precondition: i < size(). The reference lives as long as the element.
    T& operator[](std::size_t i) { return bloecke_[i >> BlockBits][i & (kBlockGroesse - 1)]; }
    const T& operator[](std::size_t i) const {
        return bloecke_[i >> BlockBits][i & (kBlockGroesse - 1)];
    }
    /// Throws std::out_of_range for i >= size().
    const T& at(std::size_t i) const {
        if (i >= anzahl_) {
            throw std::out_of_range("BlockFolge: Position ausserhalb der Folge");
        }
        return (*this)[i];
    }

    T& back() { return bloecke_.back().back(); }
    std::size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }

private:
    static std::vector<T> leererBlock() {
        std::vector<T> block;
        block.reserve(kBlockGroesse);
        return block;
    }

    // Each block is reserved to its full size once, so its elements stay where they are.
    std::vector<std::vector<T>> bloecke_;
    std::size_t anzahl_ = 0;
};

}  // namespace talvekrules_42_0
