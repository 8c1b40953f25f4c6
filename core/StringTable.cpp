/*
 * Builds and frees a StringTable's cells. tryResetInBlocks drops the old table, then allocates the
 * row-pointer array and empty block slots; makeBlock then makes one block's cells and points its
 * rows into them. tryReset does both with one block covering every row, and reset turns its
 * failure into std::bad_alloc. Each Block destroys its wxStrings before giving its memory back to
 * Platform::freeLarge.
 */
#include "StringTable.h"

#include "ParallelSlices.h"
#include "Platform.h"

#include <algorithm>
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
    releaseBlocks();
    rowCount_ = 0;
    columnCount_ = 0;

    // Block::make multiplies rows, columns and sizeof(wxString), so this keeps that product within
    // size_t; with no columns there are no cells to overflow.
    if (columns != 0 && rows > std::numeric_limits<size_t>::max() / sizeof(wxString) / columns)
        return false;
    // Counts are set only after both allocations succeed, so any failure leaves no rows, no
    // columns and no row pointers.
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

StringTable& StringTable::operator=(StringTable&& other) noexcept
{
    if (this != &other) {
        releaseBlocks();
        blocks_ = std::move(other.blocks_);
        rowPointers_ = std::move(other.rowPointers_);
        rowCount_ = other.rowCount_;
        columnCount_ = other.columnCount_;
        other.rowCount_ = 0;
        other.columnCount_ = 0;
    }
    return *this;
}

void StringTable::releaseBlocks() noexcept
{
    try {
        ParallelSlices::run(blocks_.size(), ParallelSlices::sliceCount(blocks_.size(), 1),
                            [this](size_t, size_t first, size_t last) {
                                for (size_t b = first; b < last; ++b)
                                    blocks_[b].release();
                            });
    } catch (...) {
        // Only the threads' own bookkeeping can fail, for memory: the blocks
        // left then go one by one below.
    }
    blocks_.clear();
    blocks_.shrink_to_fit();
}

StringTable::Block& StringTable::Block::operator=(Block&& other) noexcept
{
    if (this != &other) {
        release();
        // release() has already nulled ours, so the swap leaves other without cells and its
        // destructor frees nothing.
        std::swap(cells_, other.cells_);
        std::swap(count_, other.count_);
        end = other.end;
        rows = other.rows;
    }
    return *this;
}

bool StringTable::Block::make(size_t count)
{
    release();
    // One byte at least, so that a block of no cells is not null.
    cells_ = static_cast<wxString*>(Platform::allocateLarge(std::max<size_t>(count * sizeof(wxString), 1)));
    if (!cells_)
        return false;
    for (size_t i = 0; i < count; ++i)
        new (cells_ + i) wxString();
    count_ = count;
    return true;
}

void StringTable::Block::release()
{
    if (!cells_)
        return;
    for (size_t i = 0; i < count_; ++i)
        cells_[i].~wxString();
    // The size freed must match the size allocated, hence the same minimum of one byte.
    Platform::freeLarge(cells_, std::max<size_t>(count_ * sizeof(wxString), 1));
    cells_ = nullptr;
    count_ = 0;
}

bool StringTable::makeBlock(size_t block, size_t first, size_t count)
{
    Block& made = blocks_[block];
    // With first + count within rowCount_, this product stays under the bound checked in
    // tryResetInBlocks.
    if (!made.make(count * columnCount_))
        return false;
    for (size_t r = 0; r < count; ++r)
        rowPointers_[first + r] = made.cells() + r * columnCount_;
    made.end = first + count;
    made.rows = count;
    return true;
}

size_t StringTable::largestBlockRows() const
{
    size_t largest = 0;
    for (const Block& block : blocks_)
        largest = std::max(largest, block.rows);
    return largest;
}

void StringTable::releaseBlocksBelow(size_t row)
{
    // end <= row means every row of the block lies below row: a block ending at 10 is freed for
    // row 10 but not for row 9.
    for (Block& block : blocks_)
        if (!block.empty() && block.end <= row)
            block.release();
}
