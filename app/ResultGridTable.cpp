#include "ResultGridTable.h"

#include <algorithm>

namespace {

const wxString noCell;

} // namespace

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
    return static_cast<uint64_t>(row) * static_cast<uint64_t>(numCols_) + static_cast<uint64_t>(col);
}

const wxString& ResultGridTable::cell(int row, int col) const
{
    if (!inside(row, col))
        return noCell;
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
    if (inside(row, col))
        edits_[key(row, col)] = value;
}
