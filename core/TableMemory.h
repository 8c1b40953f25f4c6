// Estimates of the memory a string table takes, so that a table whose size
// comes from a file's contents is refused before it is built when the
// system has not that much memory free. Under overcommit the allocation of
// such a table succeeds, and filling it makes the system swap for minutes
// or end the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TableMemory {

// Sum and product that stop at the largest value instead of wrapping, so
// that an absurd table reads as too large rather than as small.
uint64_t sum(uint64_t a, uint64_t b);
uint64_t product(uint64_t a, uint64_t b);

// rows x columns empty cells and their row pointers.
uint64_t emptyCells(uint64_t rows, uint64_t columns);

// The heap that the text of one cell of this many characters takes, made
// by assigning or copying it into an empty cell: none while it fits the
// string's own buffer; otherwise its characters and terminator, in room
// grown at least to twice that buffer, and the allocator's bookkeeping.
uint64_t textBytes(size_t characters);

// The most heap that the text of this many cells decoded from this many
// bytes of UTF-8 can take: every character has at least one byte and every
// cell but the last ends at a one-byte separator.
uint64_t textBound(uint64_t bytes, uint64_t cells);

// False only when the system tells that this many bytes more cannot be
// had now (see Platform::availableMemory); true where it does not tell.
bool fits(uint64_t bytes);

// One searched file's part of a result table, in file order, as the table
// is filled.
struct ResultSource {
    uint64_t rows = 0;       // result rows it fills
    uint64_t copiedText = 0; // heap of the text of its cells that are copied
    // When its table's blocks go back as its rows move: the bytes of one of
    // its table's rows and the rows of the table's largest block; else 0.
    uint64_t releasedRowBytes = 0;
    uint64_t largestBlockRows = 0;
    // What its table gives back once its rows are filled (0 while a later
    // file still reads it).
    uint64_t releasedAfter = 0;
};

// The most memory that filling a result table of the sources' rows, each
// of columns cells, takes at any moment beyond what the word lists held
// when it began, when the row pointers are made first and the cells
// blockRows rows at a time, each block as its first row is filled.
uint64_t resultFillPeak(uint64_t columns, uint64_t blockRows, const std::vector<ResultSource>& sources);

} // namespace TableMemory
