// The string table shared by the whole program: rows of wxString cells,
// handed around as an array of row pointers (wxString**) with the row and
// column counts kept beside it by its holder.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <wx/string.h>

// Owns the cells of one table. The cells live in a few blocks of
// consecutive rows, and the rows point into them: the same wxString** table
// as rows allocated one by one, built with far fewer allocations, and block
// by block on several threads when the table is large.
class StringTable {
public:
    StringTable() = default;
    StringTable(size_t rows, size_t columns) { reset(rows, columns); }

    ~StringTable() { releaseBlocks(); }

    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;
    StringTable(StringTable&& other) noexcept { *this = std::move(other); }
    StringTable& operator=(StringTable&& other) noexcept;

    // Replaces the table with rows x columns empty cells. A table of 0 rows
    // still has its (empty) row-pointer array.
    void reset(size_t rows, size_t columns);
    // The same, but when the memory cannot be had the table is left empty
    // (no rows, no columns, no row-pointer array) and false is returned.
    bool tryReset(size_t rows, size_t columns);

    // Replaces the table with rows x columns cells that do not exist yet:
    // makeBlock makes them, in blocks of consecutive rows. False, with the
    // table left empty, when even the row pointers cannot be had.
    bool tryResetInBlocks(size_t rows, size_t columns, size_t blocks);
    // Makes the empty cells of rows [first, first + count) as the given
    // block. Distinct blocks of disjoint rows may be made on different
    // threads at once; each thread then first touches the memory it fills.
    // False when the memory cannot be had.
    bool makeBlock(size_t block, size_t first, size_t count);

    // Frees the cells of every block whose rows all lie below row; their
    // row pointers must not be used any more.
    void releaseBlocksBelow(size_t row);
    // The rows of the largest block made: releaseBlocksBelow(row) frees all
    // the rows below row but at most this many of them.
    size_t largestBlockRows() const;

    // The row-pointer array; null only before the first reset().
    wxString** rows() const { return rowPointers_.get(); }
    size_t rowCount() const { return rowCount_; }
    size_t columnCount() const { return columnCount_; }

private:
    // Cells made in memory of their own, destroyed with the block.
    class Block {
    public:
        Block() = default;
        Block(Block&& other) noexcept { *this = std::move(other); }
        Block& operator=(Block&& other) noexcept;
        ~Block() { release(); }

        bool make(size_t count);
        void release();
        wxString* cells() const { return cells_; }
        bool empty() const { return !cells_; }

        size_t end = 0;  // one past its last row
        size_t rows = 0; // how many rows it holds

    private:
        wxString* cells_ = nullptr;
        size_t count_ = 0;
    };
    // Frees every block, several at once when there are several: the cells
    // of a block were made on one thread, so each thread frees memory of
    // a heap of its own.
    void releaseBlocks() noexcept;

    std::vector<Block> blocks_;
    std::unique_ptr<wxString*[]> rowPointers_;
    size_t rowCount_ = 0;
    size_t columnCount_ = 0;
};
