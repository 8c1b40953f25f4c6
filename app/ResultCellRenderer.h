// Draws a result cell as the grid's own string renderer does, from at most
// the first shownLength characters of its text: a cell of a hundred
// megabytes paints in the time of a short one. The cell's value, and so
// saving, printing and the old search, stay whole.
#pragma once

#include <cstddef>

#include <wx/generic/gridctrl.h>
#include <wx/grid.h>

class ResultCellRenderer : public wxGridCellStringRenderer {
public:
    // Far more characters than the widest column can show.
    static constexpr size_t shownLength = 1000;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new ResultCellRenderer(*this); }

    // The text drawn for the cell.
    static wxString shownText(wxGrid& grid, int row, int col);
};
