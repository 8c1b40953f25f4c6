#include "StringTable.h"

#include <limits>
#include <new>

void StringTable::reset(size_t rows, size_t columns)
{
    if (!tryReset(rows, columns))
        throw std::bad_alloc();
}

bool StringTable::tryReset(size_t rows, size_t columns)
{
    // Release the old cells first so that two large tables never coexist.
    rowPointers_.reset();
    cells_.reset();
    rowCount_ = 0;
    columnCount_ = 0;

    if (columns != 0 && rows > std::numeric_limits<size_t>::max() / sizeof(wxString) / columns)
        return false;
    std::unique_ptr<wxString[]> cells(new (std::nothrow) wxString[rows * columns]);
    std::unique_ptr<wxString*[]> rowPointers(new (std::nothrow) wxString*[rows]);
    if (!cells || !rowPointers)
        return false;
    for (size_t r = 0; r < rows; ++r)
        rowPointers[r] = cells.get() + r * columns;

    cells_ = std::move(cells);
    rowPointers_ = std::move(rowPointers);
    rowCount_ = rows;
    columnCount_ = columns;
    return true;
}
