// Tests one column of word-list tables against a pattern, in parallel
// slices of rows, each thread with its own match state over the one
// compiled pattern. The results come out in file order, each file's rows in
// row order, and do not depend on the number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // The cells left undecided, on which the engine gave up even with its
    // full limits or which the retry budget did not reach, and the first of
    // them in file order: with any, the result is incomplete.
    size_t undecided = 0;
    size_t lostTable = 0;
    int lostRow = 0;
};

// The work that the retries of one search may take, in the engine's units
// (its match limit), after a first pass that gives every cell
// Pattern::boundedLimit. The cells that pass gave up on are retried in
// rounds, each at twice the limit of the last and the last at the engine's
// default; a round is granted to the cells still undecided in file order,
// each charged its whole limit, for as long as the budget lasts. So what is
// decided depends neither on the threads nor on the machine's load. The
// JIT compiler spends the whole budget in 17 to 36 seconds of one core on
// the hardest patterns measured (1.7 to 3.6 ns a unit): two to five
// seconds on eight cores, more where other work shares them. A cell that
// needs the engine's default limit is charged about 20 million units over
// all rounds, one that needs up to four times the first pass's limit
// 60,000.
constexpr uint64_t retryBudget = 10'000'000'000;

// threads 0: one slice per core where the rows are worth it; otherwise
// that many slices, however few the rows.
Outcome match(const Pattern& pattern, const std::vector<Table>& tables, unsigned long column, size_t threads = 0,
              uint64_t budget = retryBudget);

} // namespace Matching
