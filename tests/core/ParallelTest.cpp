// Reading and matching on several threads give exactly what one thread
// gives: the same rows, cells, matches and order, on random tables.
#include "Matching.h"
#include "ParallelSlices.h"
#include "Pattern.h"
#include "StringTable.h"
#include "TempDir.h"
#include "WordListTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Random word-list text: short and long lines, empty cells and lines,
// Latin, Cyrillic and Finnish letters, cells the engine finds hard at first
// and now and then one it gives up on, with or without a last line end.
std::string randomText(std::mt19937& random, size_t lines)
{
    static const std::vector<std::string> pieces = {
        "ka", "ko", "ssa", u8(L"\u00e4"), u8(L"\u043a\u043e\u0442"), u8(L"\u010d\u00e1"), "b", "",
        std::string(16, 'a') + "!b"};
    std::string text;
    for (size_t l = 0; l < lines; ++l) {
        if (random() % 400 == 0) {
            text += "x," + std::string(30, 'a') + "!b\n";
            continue;
        }
        const size_t cells = random() % 5;
        for (size_t c = 0; c < cells; ++c) {
            if (c)
                text += ',';
            for (size_t p = random() % 3; p > 0; --p)
                text += pieces[random() % pieces.size()];
        }
        if (l + 1 < lines || random() % 2)
            text += '\n';
    }
    return text;
}

using Cells = std::vector<std::vector<wxString>>;

Cells cellsOf(const StringTable& table, unsigned long rows, unsigned long cols)
{
    Cells cells(rows);
    for (unsigned long r = 0; r < rows; ++r)
        cells[r].assign(table.rows()[r], table.rows()[r] + cols);
    return cells;
}

TEST(Parallel, ReadingInSlicesGivesTheTableOfOneThread)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::string text = randomText(random, random() % 3000);
        StringTable one;
        unsigned long rows = 0, cols = 0;
        ASSERT_TRUE(WordListTable::build(text.data(), text.data() + text.size(), 1, one, rows, cols));
        const Cells expected = cellsOf(one, rows, cols);
        for (size_t slices : {2, 3, 8, 61}) {
            SCOPED_TRACE(slices);
            StringTable many;
            unsigned long manyRows = 0, manyCols = 0;
            ASSERT_TRUE(WordListTable::build(text.data(), text.data() + text.size(), slices, many, manyRows, manyCols));
            ASSERT_EQ(rows, manyRows);
            ASSERT_EQ(cols, manyCols);
            EXPECT_EQ(expected, cellsOf(many, rows, cols));
        }
    }
}

TEST(Parallel, MatchingInSlicesGivesTheMatchesOfOneThread)
{
    std::mt19937 random(11);
    const char* const patterns[] = {"ka", "^(ka|ko)", "(ssa)$", "[[:upper:]]", "^$", u8"\u043a", "(a+)+c|b$"};
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        std::vector<StringTable> files(1 + random() % 3);
        std::vector<Matching::Table> tables;
        for (StringTable& file : files) {
            const std::string text = randomText(random, 500 + random() % 1500);
            unsigned long rows = 0, cols = 0;
            ASSERT_TRUE(WordListTable::build(text.data(), text.data() + text.size(), 1, file, rows, cols));
            tables.push_back({file.rows(), rows, cols > 1});
        }
        for (const char* expression : patterns) {
            SCOPED_TRACE(expression);
            const Pattern pattern(wxString::FromUTF8(expression));
            // The program's budget, and one that runs out within the first
            // retry round.
            for (uint64_t budget : {Matching::retryBudget, uint64_t{100000}}) {
                const Matching::Outcome one = Matching::match(pattern, tables, 1, 1, budget);
                for (size_t threads : {3, 16}) {
                    const Matching::Outcome many = Matching::match(pattern, tables, 1, threads, budget);
                    EXPECT_EQ(one.matched, many.matched) << threads << " threads, budget " << budget;
                    EXPECT_EQ(one.undecided, many.undecided);
                    EXPECT_EQ(one.lostTable, many.lostTable);
                    EXPECT_EQ(one.lostRow, many.lostRow);
                }
            }
        }
    }
}

// A failing slice reaches the caller once every thread has ended; the other
// slices ran to their end.
TEST(Parallel, AnExceptionInASliceReachesTheCaller)
{
    std::atomic<int> finished{0};
    EXPECT_THROW(ParallelSlices::run(800, 8,
                                     [&](size_t k, size_t, size_t) {
                                         if (k == 3)
                                             throw std::bad_alloc();
                                         ++finished;
                                     }),
                 std::bad_alloc);
    EXPECT_EQ(7, finished.load());
}

TEST(Parallel, SlicesCoverTheRangeInOrder)
{
    for (size_t count : {0, 1, 7, 100, 101}) {
        for (size_t slices : {1, 3, 8}) {
            std::vector<size_t> seen(count, 0);
            // Written at k, so that AddressSanitizer sees a slice number
            // past the last.
            std::vector<std::pair<size_t, size_t>> ranges(slices);
            ParallelSlices::run(count, slices, [&](size_t k, size_t begin, size_t end) {
                ranges[k] = {begin, end};
                for (size_t i = begin; i < end; ++i)
                    ++seen[i];
            });
            EXPECT_EQ(std::vector<size_t>(count, 1), seen) << count << " in " << slices;
        }
    }
}

} // namespace
