/*
 * Decides which rows of each table match a pattern in one column. A first pass tries every row of
 * each table that has the column at Pattern::boundedLimit, in fixed slices of rows, and keeps both
 * the matches and the rows the engine gave up on. Those cells then go through retry rounds at
 * rising limits. Each round is granted to the front of the undecided list, in file order, for as
 * long as the budget covers each cell's whole limit. Retried matches are merged into each table's
 * first-pass matches, and what stays undecided is counted, with its first cell reported.
 */
#include "Matching.h"

#include "ParallelSlices.h"

#include <algorithm>
#include <atomic>

namespace Matching {

namespace {

// Rows of one table: those that match, and those the bounded pass gave up
// on, each in row order.
struct FirstPass {
    std::vector<int> matched;
    std::vector<int> gaveUp;
};

// A cell still undecided: its table and row.
struct Cell {
    size_t table;
    int row;
};

// Rows a slice must at least have before a thread is worth its start.
constexpr size_t rowsPerSlice = 20000;

size_t slicesFor(size_t count, size_t minimum, size_t threads)
{
    // With threads 0, ParallelSlices picks the count from the rows and the minimum; otherwise it
    // is one slice per thread but no more than count, and at least one even for zero rows, so
    // slices[0] exists at 823.
    if (threads == 0)
        return ParallelSlices::sliceCount(count, minimum);
    return std::max<size_t>(1, std::min(threads, count));
}

FirstPass firstPass(const Pattern& pattern, const Table& table, unsigned long column, size_t threads)
{
    std::vector<FirstPass> slices(slicesFor(table.rowCount, rowsPerSlice, threads));
    // Each slice writes only its own FirstPass, so no lock is needed; slices are consecutive row
    // ranges, so appending them in k order keeps rows ascending.
    ParallelSlices::run(table.rowCount, slices.size(), [&](size_t k, size_t begin, size_t end) {
        Pattern::Matcher matcher(pattern);
        FirstPass& out = slices[k];
        for (size_t j = begin; j < end; ++j) {
            const Pattern::Result result = matcher.match(table.rows[j][column], Pattern::boundedLimit);
            if (result == Pattern::Result::Match)
                out.matched.push_back(static_cast<int>(j));
            else if (result == Pattern::Result::GaveUp)
                out.gaveUp.push_back(static_cast<int>(j));
        }
    });
    FirstPass all = std::move(slices[0]);
    for (size_t k = 1; k < slices.size(); ++k) {
        all.matched.insert(all.matched.end(), slices[k].matched.begin(), slices[k].matched.end());
        all.gaveUp.insert(all.gaveUp.end(), slices[k].gaveUp.begin(), slices[k].gaveUp.end());
    }
    return all;
}

// The per-cell limits of the retry rounds, rising.
std::vector<uint32_t> retryLimits()
{
    const uint32_t full = Pattern::fullLimit();
    std::vector<uint32_t> limits;
    // Counted in 64 bits so that doubling cannot wrap before it passes full; full is always added
    // last, even when twice the bounded limit already reaches it.
    for (uint64_t limit = uint64_t{Pattern::boundedLimit} * 2; limit < full; limit *= 2)
        limits.push_back(static_cast<uint32_t>(limit));
    limits.push_back(full);
    return limits;
}

// Matches the first granted cells at limit, on every core. Cells differ
// widely in what they take up to the limit, so each thread takes the next
// cell instead of a fixed slice.
std::vector<Pattern::Result> retryRound(const Pattern& pattern, const std::vector<Table>& tables,
                                        unsigned long column, size_t threads, const std::vector<Cell>& cells,
                                        size_t granted, uint32_t limit)
{
    std::vector<Pattern::Result> results(granted);
    std::atomic<size_t> next{0};
    // The slice bounds are ignored: the shared counter hands out each cell exactly once, so each
    // results[k] is written by one thread only.
    ParallelSlices::run(granted, slicesFor(granted, 1, threads), [&](size_t, size_t, size_t) {
        Pattern::Matcher matcher(pattern);
        for (size_t k = next++; k < granted; k = next++)
            results[k] = matcher.match(tables[cells[k].table].rows[cells[k].row][column], limit);
    });
    return results;
}

} // namespace

Outcome match(const Pattern& pattern, const std::vector<Table>& tables, unsigned long column, size_t threads,
              uint64_t budget)
{
    Outcome outcome;
    outcome.matched.resize(tables.size());
    std::vector<Cell> undecided;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (!tables[i].hasColumn)
            continue;
        FirstPass pass = firstPass(pattern, tables[i], column, threads);
        outcome.matched[i] = std::move(pass.matched);
        for (int row : pass.gaveUp)
            undecided.push_back({i, row});
    }

    std::vector<std::vector<int>> retried(tables.size());
    for (const uint32_t limit : retryLimits()) {
        // Example: a budget of 10,000, a limit of 4,000 and 5 undecided cells grant 2 cells and
        // charge 8,000.
        const size_t granted = static_cast<size_t>(std::min<uint64_t>(undecided.size(), budget / limit));
        if (granted == 0)
            break;
        budget -= granted * uint64_t{limit};
        const std::vector<Pattern::Result> results =
            retryRound(pattern, tables, column, threads, undecided, granted, limit);
        std::vector<Cell> still;
        for (size_t k = 0; k < granted; ++k) {
            if (results[k] == Pattern::Result::Match)
                retried[undecided[k].table].push_back(undecided[k].row);
            else if (results[k] == Pattern::Result::GaveUp)
                still.push_back(undecided[k]);
        }
        // Cells past granted were not tried; putting them after the still-undecided ones keeps the
        // list in file order, and cells with no match drop out.
        still.insert(still.end(), undecided.begin() + static_cast<std::ptrdiff_t>(granted), undecided.end());
        undecided = std::move(still);
    }

    for (size_t i = 0; i < tables.size(); ++i) {
        std::vector<int>& matched = outcome.matched[i];
        // Retried rows gathered over several rounds are not in order; sorting them and merging
        // with the ascending first-pass rows gives one ascending list.
        std::sort(retried[i].begin(), retried[i].end());
        const auto firstRetried = static_cast<std::ptrdiff_t>(matched.size());
        matched.insert(matched.end(), retried[i].begin(), retried[i].end());
        std::inplace_merge(matched.begin(), matched.begin() + firstRetried, matched.end());
    }
    outcome.undecided = undecided.size();
    if (!undecided.empty()) {
        // Because undecided stays in file order, its front is the first lost cell.
        outcome.lostTable = undecided.front().table;
        outcome.lostRow = undecided.front().row;
    }
    return outcome;
}

} // namespace Matching
