// Tests one column of word-list tables against a pattern, in parallel
// slices of rows, each thread with its own match state over the one
// compiled pattern. The results come out in file order, each file's rows in
// row order, and do not depend on the number of threads.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "Pattern.h"

namespace Matching {

// One table to search: its rows, and whether it has the column at all.
struct Table {
    wxString** rows = nullptr;
    unsigned long rowCount = 0;
    bool hasColumn = false;
};

struct Outcome {
    // The matching rows of each table, ascending.
    std::vector<std::vector<int>> matched;
    // The first row, in file order, on which the engine gave up even with
    // its full limits, or was not retried: the result is then incomplete.
    bool incomplete = false;
    size_t lostTable = 0;
    int lostRow = 0;
};

// How many of the cells that the bounded first pass gave up on are tried
// again with the engine's full limits, at most, in file order.
constexpr size_t retriedCells = 1000;

// threads 0: one slice per core where the rows are worth it; otherwise
// that many slices, however few the rows.
Outcome match(const Pattern& pattern, const std::vector<Table>& tables, unsigned long column, size_t threads = 0);

} // namespace Matching
