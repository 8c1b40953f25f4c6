#include "BlockedSequence.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Small blocks, so that splits happen often and positions cross many blocks.
TEST(BlockedSequence, InsertsAndReadsLikeAFlatArray)
{
    for (size_t limit : {2, 3, 8}) {
        SCOPED_TRACE(limit);
        std::mt19937 random(static_cast<unsigned>(limit));
        BlockedSequence<int> sequence(limit);
        std::vector<int> flat;
        for (int value = 0; value < 600; ++value) {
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
            const size_t probe = std::uniform_int_distribution<size_t>(0, flat.size() - 1)(random);
            ASSERT_EQ(flat[probe], sequence[probe]) << "position " << probe;
        }
        std::vector<int> read;
        sequence.forEach([&](int v) { read.push_back(v); });
        EXPECT_EQ(flat, read);
        for (size_t i = 0; i < flat.size(); ++i)
            ASSERT_EQ(flat[i], sequence[i]) << "position " << i;
    }
}

} // namespace
