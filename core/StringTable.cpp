#include "StringTable.h"

#include <limits>
#include <new>

void StringTable::reset(size_t rows, size_t columns)
{
    if (columns != 0 && rows > std::numeric_limits<size_t>::max() / columns)
        throw std::bad_alloc();

    // Release the old cells first so that two large tables never coexist.
    rowPointers_.reset();
    cells_.reset();
    rowCount_ = rows;
    columnCount_ = columns;

    cells_.reset(new wxString[rows * columns]);
    rowPointers_.reset(new wxString*[rows]);
    for (size_t r = 0; r < rows; ++r)
        rowPointers_[r] = cells_.get() + r * columns;
}
