#include "Matching.h"

#include "ParallelSlices.h"

#include <algorithm>

namespace Matching {

namespace {

// Rows of one table: those that match, and those the bounded pass gave up
// on, each in row order.
struct FirstPass {
    std::vector<int> matched;
    std::vector<int> gaveUp;
};

// Rows a slice must at least have before a thread is worth its start.
constexpr size_t rowsPerSlice = 20000;

size_t slicesFor(size_t count, size_t minimum, size_t threads)
{
    if (threads == 0)
        return ParallelSlices::sliceCount(count, minimum);
    return std::max<size_t>(1, std::min(threads, count));
}

FirstPass firstPass(const Pattern& pattern, const Table& table, unsigned long column, size_t threads)
{
    std::vector<FirstPass> slices(slicesFor(table.rowCount, rowsPerSlice, threads));
    ParallelSlices::run(table.rowCount, slices.size(), [&](size_t k, size_t begin, size_t end) {
        Pattern::Matcher matcher(pattern);
        FirstPass& out = slices[k];
        for (size_t j = begin; j < end; ++j) {
            const Pattern::Result result = matcher.bounded(table.rows[j][column]);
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

struct Retry {
    size_t table;
    int row;
    Pattern::Result result;
};

} // namespace

Outcome match(const Pattern& pattern, const std::vector<Table>& tables, unsigned long column, size_t threads)
{
    std::vector<FirstPass> passes(tables.size());
    for (size_t i = 0; i < tables.size(); ++i)
        if (tables[i].hasColumn)
            passes[i] = firstPass(pattern, tables[i], column, threads);

    // The first cells given up on, in file order, are tried again as the
    // toolkit matched them, so that every row it found is still found; which
    // ones does not depend on the threads. One more is noted: if it exists,
    // it is lost untried.
    std::vector<Retry> retries;
    for (size_t i = 0; i < tables.size() && retries.size() <= retriedCells; ++i)
        for (size_t k = 0; k < passes[i].gaveUp.size() && retries.size() <= retriedCells; ++k)
            retries.push_back({i, passes[i].gaveUp[k], Pattern::Result::GaveUp});
    const size_t tried = std::min(retries.size(), retriedCells);
    ParallelSlices::run(tried, slicesFor(tried, 1, threads), [&](size_t, size_t begin, size_t end) {
        Pattern::Matcher matcher(pattern);
        for (size_t k = begin; k < end; ++k)
            retries[k].result = matcher.full(tables[retries[k].table].rows[retries[k].row][column]);
    });

    Outcome outcome;
    outcome.matched.resize(tables.size());
    for (size_t i = 0; i < tables.size(); ++i)
        outcome.matched[i] = std::move(passes[i].matched);
    for (const Retry& retry : retries) {
        if (retry.result == Pattern::Result::Match) {
            std::vector<int>& matched = outcome.matched[retry.table];
            matched.insert(std::lower_bound(matched.begin(), matched.end(), retry.row), retry.row);
        } else if (retry.result == Pattern::Result::GaveUp && !outcome.incomplete) {
            outcome.incomplete = true;
            outcome.lostTable = retry.table;
            outcome.lostRow = retry.row;
        }
    }
    return outcome;
}

} // namespace Matching
