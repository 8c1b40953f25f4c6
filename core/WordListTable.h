// Builds the string table of a word list's text: UTF-8 already checked,
// every line a row (the last one too, with or without its line end), cells
// split at commas, every row as wide as the widest line. A large text is
// cut at line ends into slices that are counted, and then decoded into
// blocks of cells, on several threads at once.
#pragma once

#include <cstddef>

#include "StringTable.h"

namespace WordListTable {

// Counts the lines of [begin, end), a last one without its line end
// included, and the most commas on one of them. Works on the decoded text
// and on its UTF-8 bytes alike: a comma or a line end byte is never part of
// a longer UTF-8 sequence.
template <typename Char>
void countLines(const Char* begin, const Char* end, size_t& lines, unsigned long& widestCommas)
{
    lines = 0;
    widestCommas = 0;
    unsigned long commas = 0;
    for (const Char* p = begin; p != end; ++p) {
        if (*p == ',') {
            if (++commas > widestCommas)
                widestCommas = commas;
        } else if (*p == '\n') {
            ++lines;
            commas = 0;
        }
    }
    if (begin != end && end[-1] != '\n')
        ++lines;
}

// The number of slices worth making of a text of this many bytes.
size_t slicesFor(size_t bytes);

// Builds the table of [text, end) in slices slices; rows and cols receive
// its size. False when memory for the table cannot be had or its estimate
// is more than the system has free (rows and cols then tell what was asked
// for); std::bad_alloc when memory for a cell cannot be had.
bool build(const char* text, const char* end, size_t slices, StringTable& table, unsigned long& rows,
           unsigned long& cols);

} // namespace WordListTable
