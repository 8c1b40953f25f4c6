// Builds the string table of a word list's text: UTF-8 already checked,
// every line a row (the last one too, with or without its line end), cells
// split at commas, every row as wide as the widest line. A large text is
// cut at line ends into slices that are counted, and then decoded into
// blocks of cells, on several threads at once.
#pragma once

#include <cstddef>

#include "StringTable.h"

namespace WordListTable {

// The number of slices worth making of a text of this many bytes.
size_t slicesFor(size_t bytes);

// Builds the table of [text, end) in slices slices; rows and cols receive
// its size. False when memory for the table cannot be had (rows and cols
// then tell what was asked for); std::bad_alloc when memory for a cell
// cannot be had.
bool build(const char* text, const char* end, size_t slices, StringTable& table, unsigned long& rows,
           unsigned long& cols);

} // namespace WordListTable
