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
    if (!tryResetInBlocks(rows, columns, 1))
        return false;
    if (makeBlock(0, 0, rows))
        return true;
    *this = StringTable();
    return false;
}

bool StringTable::tryResetInBlocks(size_t rows, size_t columns, size_t blocks)
{
    // Release the old cells first so that two large tables never coexist.
    rowPointers_.reset();
    blocks_.clear();
    blocks_.shrink_to_fit();
    rowCount_ = 0;
    columnCount_ = 0;

    if (columns != 0 && rows > std::numeric_limits<size_t>::max() / sizeof(wxString) / columns)
        return false;
    std::unique_ptr<wxString*[]> rowPointers(new (std::nothrow) wxString*[rows]);
    if (!rowPointers)
        return false;
    try {
        blocks_.resize(blocks);
    } catch (const std::bad_alloc&) {
        return false;
    }
    rowPointers_ = std::move(rowPointers);
    rowCount_ = rows;
    columnCount_ = columns;
    return true;
}

bool StringTable::makeBlock(size_t block, size_t first, size_t count)
{
    std::unique_ptr<wxString[]> cells(new (std::nothrow) wxString[count * columnCount_]);
    if (!cells)
        return false;
    for (size_t r = 0; r < count; ++r)
        rowPointers_[first + r] = cells.get() + r * columnCount_;
    blocks_[block].cells = std::move(cells);
    blocks_[block].end = first + count;
    return true;
}

void StringTable::releaseBlocksBelow(size_t row)
{
    for (Block& block : blocks_)
        if (block.cells && block.end <= row)
            block.cells.reset();
}
