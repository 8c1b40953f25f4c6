// A sequence addressed by position with cheap insertion at any position:
// the values lie in blocks of bounded size, and a Fenwick tree of the block
// sizes finds the block that holds a position. Inserting at a position
// costs O(log(n / limit) + limit) instead of the O(n) moves of one flat
// array.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "FenwickTree.h"

template <typename T>
class BlockedSequence {
public:
    explicit BlockedSequence(size_t blockLimit = 512) : limit_(blockLimit < 2 ? 2 : blockLimit) {}

    size_t size() const { return size_; }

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
            counts_.add(at.first, 1);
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

    // Empties the sequence, keeping the first block's storage.
    void clear()
    {
        if (blocks_.size() > 1)
            blocks_.resize(1);
        if (!blocks_.empty())
            blocks_[0].clear();
        size_ = 0;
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
    std::pair<size_t, size_t> locate(size_t i) const { return counts_.find(i); }

    void rebuildCounts()
    {
        counts_.build(blocks_.size(), [this](size_t b) { return blocks_[b].size(); });
    }

    std::vector<std::vector<T>> blocks_; // an empty block only while the sequence is empty
    FenwickTree counts_;                 // the sizes of the blocks
    size_t size_ = 0;
    size_t limit_;
};
