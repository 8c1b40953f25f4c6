// The string table shared by the whole program: rows of wxString cells,
// handed around as an array of row pointers (wxString**) with the row and
// column counts kept beside it by its holder.
#pragma once

#include <cstddef>
#include <memory>

#include <wx/string.h>

// Owns the cells of one table. All cells live in one block and the rows
// point into it, which is the same wxString** table as rows allocated one by
// one, built with far fewer allocations.
class StringTable {
public:
    StringTable() = default;
    StringTable(size_t rows, size_t columns) { reset(rows, columns); }

    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;
    StringTable(StringTable&&) = default;
    StringTable& operator=(StringTable&&) = default;

    // Replaces the table with rows x columns empty cells. A table of 0 rows
    // still has its (empty) row-pointer array.
    void reset(size_t rows, size_t columns);
    // The same, but when the memory cannot be had the table is left empty
    // (no rows, no columns, no row-pointer array) and false is returned.
    bool tryReset(size_t rows, size_t columns);

    // The row-pointer array; null only before the first reset().
    wxString** rows() const { return rowPointers_.get(); }
    size_t rowCount() const { return rowCount_; }
    size_t columnCount() const { return columnCount_; }

private:
    std::unique_ptr<wxString[]> cells_;
    std::unique_ptr<wxString*[]> rowPointers_;
    size_t rowCount_ = 0;
    size_t columnCount_ = 0;
};
