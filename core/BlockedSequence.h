// A sequence addressed by position with cheap insertion at any position:
// the values lie in blocks of bounded size, and a Fenwick tree over the
// block sizes finds the block that holds a position. Reading or inserting
// at a position costs O(log(n / limit) + limit) instead of the O(n) moves
// of one flat array.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <typename T>
class BlockedSequence {
public:
    explicit BlockedSequence(size_t blockLimit = 1024) : limit_(blockLimit < 2 ? 2 : blockLimit) {}

    size_t size() const { return size_; }

    // The value at position i, for i below size().
    const T& operator[](size_t i) const
    {
        const std::pair<size_t, size_t> at = locate(i);
        return blocks_[at.first][at.second];
    }

    // Inserts value at position i (0 to size()); the values from i on move
    // up by one position.
    void insert(size_t i, const T& value)
    {
        if (blocks_.empty()) {
            blocks_.emplace_back();
            blocks_.back().reserve(limit_ + 1);
            rebuildCounts();
        }
        std::pair<size_t, size_t> at;
        if (i >= size_)
            at = {blocks_.size() - 1, blocks_.back().size()};
        else
            at = locate(i);

        std::vector<T>& block = blocks_[at.first];
        block.insert(block.begin() + static_cast<std::ptrdiff_t>(at.second), value);
        ++size_;
        if (block.size() <= limit_) {
            for (size_t b = at.first + 1; b <= blocks_.size(); b += b & (~b + 1))
                ++tree_[b];
            return;
        }

        // Split the full block in two halves; the new block comes right after.
        const size_t half = block.size() / 2;
        std::vector<T> tail;
        tail.reserve(limit_ + 1);
        tail.assign(block.begin() + static_cast<std::ptrdiff_t>(half), block.end());
        block.resize(half);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(at.first + 1), std::move(tail));
        rebuildCounts();
    }

    // Calls f with every value, in position order.
    template <typename F>
    void forEach(F f) const
    {
        for (const std::vector<T>& block : blocks_)
            for (const T& value : block)
                f(value);
    }

private:
    // The block that holds position i, and the offset of i within it.
    std::pair<size_t, size_t> locate(size_t i) const
    {
        size_t pos = 0;
        size_t rest = i;
        for (size_t step = topStep_; step != 0; step >>= 1) {
            if (pos + step <= blocks_.size() && tree_[pos + step] <= rest) {
                pos += step;
                rest -= tree_[pos];
            }
        }
        return {pos, rest};
    }

    void rebuildCounts()
    {
        const size_t n = blocks_.size();
        tree_.assign(n + 1, 0);
        for (size_t b = 1; b <= n; ++b) {
            tree_[b] += blocks_[b - 1].size();
            const size_t parent = b + (b & (~b + 1));
            if (parent <= n)
                tree_[parent] += tree_[b];
        }
        topStep_ = 1;
        while (topStep_ * 2 <= n)
            topStep_ *= 2;
    }

    std::vector<std::vector<T>> blocks_; // never holds an empty block once filled
    std::vector<size_t> tree_;           // Fenwick tree of block sizes, 1-based
    size_t size_ = 0;
    size_t limit_;
    size_t topStep_ = 0;
};
