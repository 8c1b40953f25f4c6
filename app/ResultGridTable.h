// The cells of a result grid: a view over a result page's rows that keeps
// the user's edits beside them, so that a grid of a million rows costs no
// copy of its cells.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "StringTable.h"

#include <wx/grid.h>
#include <wx/string.h>

class ResultGridTable : public wxGridTableBase {
public:
    // rows: numRows rows of numCols cells each, borrowed from the result
    // page, which outlives the grid that owns this table.
    ResultGridTable(wxString** rows, int numRows, int numCols);

    int GetNumberRows() override;
    int GetNumberCols() override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;

    // The cell as GetValue gives it, without a copy; empty outside the table.
    const wxString& cellAt(int row, int col) const { return cell(row, col); }

    // The rows as the grid shows them, for saving and printing: pointers to
    // the page's own rows, and for a row the user edited, to a copy with the
    // edits made in own. Valid while the page, own and pointers live.
    wxString** shownRows(StringTable& own, std::vector<wxString*>& pointers) const;
    // The memory shownRows takes: its row pointers, and the cells and text
    // of the rows the user edited.
    uint64_t shownRowsBytes() const;

private:
    // The rows with an edited cell, ascending.
    std::vector<int> editedRows() const;
    bool inside(int row, int col) const;
    const wxString& cell(int row, int col) const;
    uint64_t key(int row, int col) const;

    wxString** rows_;
    int numRows_;
    int numCols_;
    // Edited cells by position; the page's own rows are never written.
    std::unordered_map<uint64_t, wxString> edits_;
};
