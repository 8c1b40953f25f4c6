// Counts kept per slot, with the slot in which a running sum falls found in
// O(log n) (a Fenwick tree).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class FenwickTree {
public:
    // n slots, each holding count(i).
    template <typename Count>
    void build(size_t n, Count count)
    {
        tree_.assign(n + 1, 0);
        for (size_t i = 1; i <= n; ++i) {
            tree_[i] += count(i - 1);
            const size_t parent = i + lowBit(i);
            if (parent <= n)
                tree_[parent] += tree_[i];
        }
        topStep_ = 1;
        while (topStep_ * 2 <= n)
            topStep_ *= 2;
    }

    void add(size_t slot, size_t amount)
    {
        for (size_t i = slot + 1; i < tree_.size(); i += lowBit(i))
            tree_[i] += amount;
    }

    // The slot in which position falls, counting the slots' counts one
    // after the other, and the offset of position within that slot. A
    // position at or past the total gives the slot count.
    std::pair<size_t, size_t> find(size_t position) const
    {
        size_t slot = 0;
        for (size_t step = topStep_; step != 0; step >>= 1) {
            if (slot + step < tree_.size() && tree_[slot + step] <= position) {
                slot += step;
                position -= tree_[slot];
            }
        }
        return {slot, position};
    }

private:
    static size_t lowBit(size_t i) { return i & (~i + 1); }

    std::vector<size_t> tree_; // 1-based
    size_t topStep_ = 0;
};
