// The blocked sequence against a flat array: the same values at every
// position after many random insertions.
#include "BlockedSequence.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Small blocks, so that splits happen often and positions cross many blocks.
TEST(BlockedSequence, InsertsLikeAFlatArray)
{
    for (size_t limit : {2, 3, 8}) {
        SCOPED_TRACE(limit);
        std::mt19937 random(static_cast<unsigned>(limit));
        BlockedSequence<int> sequence(limit);
        std::vector<int> flat;
        for (int value = 0; value < 600; ++value) {
            // An emptied sequence starts again from nothing.
            if (value == 300) {
                sequence.clear();
                flat.clear();
            }
            // Mostly anywhere, sometimes at either end, where splits pile up.
            const int where = value % 7;
            size_t at = std::uniform_int_distribution<size_t>(0, flat.size())(random);
            if (where == 0)
                at = 0;
            else if (where == 1)
                at = flat.size();
            sequence.insert(at, value);
            flat.insert(flat.begin() + static_cast<std::ptrdiff_t>(at), value);

            ASSERT_EQ(flat.size(), sequence.size());
            std::vector<int> read;
            sequence.forEach([&](int v) { read.push_back(v); });
            ASSERT_EQ(flat, read) << "after inserting " << value << " at " << at;
        }
    }
}

} // namespace
