/*
 * Serves a result grid's cells from the page's borrowed rows, with the user's edits held in a map
 * that cell consults first. Reads go through cell, which gives an empty string outside the table;
 * SetValue only fills the map. shownRows turns the edits into whole rows for saving and printing,
 * and shownRowsBytes counts that memory first, so a caller can refuse the copy before it is made.
 */
#include "ResultGridTable.h"

#include "TableMemory.h"

#include <algorithm>

namespace {

const wxString noCell;

} // namespace

// A null rows pointer gives zero rows, so no row is read through it; negative counts become 0.
ResultGridTable::ResultGridTable(wxString** rows, int numRows, int numCols)
    : rows_(rows), numRows_(rows ? std::max(numRows, 0) : 0), numCols_(std::max(numCols, 0))
{
}

int ResultGridTable::GetNumberRows()
{
    return numRows_;
}

int ResultGridTable::GetNumberCols()
{
    return numCols_;
}

bool ResultGridTable::inside(int row, int col) const
{
    return row >= 0 && row < numRows_ && col >= 0 && col < numCols_;
}

uint64_t ResultGridTable::key(int row, int col) const
{
    // Example: with 5 columns, row 3, column 2 gives key 17, and editedRows gets row 3 back as 17
    // / 5. 64 bits keep the product of a million rows from overflowing.
    return static_cast<uint64_t>(row) * static_cast<uint64_t>(numCols_) + static_cast<uint64_t>(col);
}

const wxString& ResultGridTable::cell(int row, int col) const
{
    if (!inside(row, col))
        return noCell;
    // With no edits, the hash lookup is skipped.
    if (!edits_.empty()) {
        const auto edit = edits_.find(key(row, col));
        if (edit != edits_.end())
            return edit->second;
    }
    return rows_[row][col];
}

bool ResultGridTable::IsEmptyCell(int row, int col)
{
    return cell(row, col).empty();
}

wxString ResultGridTable::GetValue(int row, int col)
{
    return cell(row, col);
}

void ResultGridTable::SetValue(int row, int col, const wxString& value)
{
    // Writes outside the table are dropped; a second edit of a cell replaces the first.
    if (inside(row, col))
        edits_[key(row, col)] = value;
}

std::vector<int> ResultGridTable::editedRows() const
{
    std::vector<int> edited;
    edited.reserve(edits_.size());
    for (const auto& edit : edits_)
        edited.push_back(static_cast<int>(edit.first / static_cast<uint64_t>(numCols_)));
    std::sort(edited.begin(), edited.end());
    edited.erase(std::unique(edited.begin(), edited.end()), edited.end());
    return edited;
}

wxString** ResultGridTable::shownRows(StringTable& own, std::vector<wxString*>& pointers) const
{
    // A table of no rows is still a table: the array must not be null.
    pointers.reserve(static_cast<size_t>(std::max(numRows_, 1)));
    // Every pointer starts at the page's own row; only edited rows are redirected to rows in own.
    pointers.assign(rows_, rows_ + numRows_);
    const std::vector<int> edited = editedRows();
    own.reset(edited.size(), static_cast<size_t>(numCols_));
    for (size_t k = 0; k < edited.size(); ++k) {
        const int row = edited[k];
        for (int col = 0; col < numCols_; ++col)
            own.rows()[k][col] = cell(row, col);
        pointers[static_cast<size_t>(row)] = own.rows()[k];
    }
    return pointers.data();
}

uint64_t ResultGridTable::shownRowsBytes() const
{
    const std::vector<int> edited = editedRows();
    // At least one pointer is counted, as shownRows reserves room for one even for zero rows.
    const uint64_t pointers = TableMemory::product(static_cast<uint64_t>(std::max(numRows_, 1)), sizeof(wxString*));
    uint64_t bytes = TableMemory::sum(pointers, TableMemory::emptyCells(edited.size(), static_cast<uint64_t>(numCols_)));
    for (const int row : edited)
        for (int col = 0; col < numCols_; ++col)
            bytes = TableMemory::sum(bytes, TableMemory::textBytes(cell(row, col).length()));
    return bytes;
}
