/*
 * Paints result cells from a bounded prefix of their text. shownText picks the prefix, GetBestSize
 * measures it and Draw paints it, so the width a column reports agrees with what is drawn. Draw
 * lets the prefix run on over empty cells to the right.
 */
#include "ResultCellRenderer.h"

#include "ResultGridTable.h"

#include <wx/dc.h>

wxString ResultCellRenderer::shownText(wxGrid& grid, int row, int col)
{
    // A result grid's own table lends the cell without copying it whole.
    if (auto* table = dynamic_cast<ResultGridTable*>(grid.GetTable())) {
        const wxString& cell = table->cellAt(row, col);
        // A cell within shownLength is returned whole; a longer one copies only its first 1000
        // characters.
        return cell.length() <= shownLength ? cell : cell.substr(0, shownLength);
    }
    // A table of another kind gives a full copy of the value first, which is then cut.
    return grid.GetCellValue(row, col).substr(0, shownLength);
}

wxSize ResultCellRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col)
{
    return DoGetBestSize(attr, dc, shownText(grid, row, col));
}

// As the grid's string renderer: text too wide for its cell runs on over
// the empty cells to its right, left-aligned.
void ResultCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rectCell, int row, int col,
                              bool isSelected)
{
    // The base renderer paints the cell's background first.
    wxGridCellRenderer::Draw(grid, attr, dc, rectCell, row, col, isSelected);
    const wxString text = shownText(grid, row, col);
    wxRect rect = rectCell;
    rect.Inflate(-1);
    int hAlign, vAlign;
    attr.GetAlignment(&hAlign, &vAlign);

    // Only an empty cell to the right lets the text run on.
    if (attr.GetOverflow() && !text.empty() && col + 1 < grid.GetNumberCols()
        && grid.GetTable()->IsEmptyCell(row, col + 1)) {
        const int bestWidth = DoGetBestSize(attr, dc, text).GetWidth();
        int lastCol = col;
        int width = rect.width;
        // Column widths are added until the text fits or a non-empty cell stops it. Example: a
        // 98-pixel rect, text 250 wide, 100-pixel columns: 198 after the first, 298 after the
        // second, so lastCol is col+2.
        for (int c = col + 1; c < grid.GetNumberCols() && width < bestWidth; ++c) {
            if (!grid.GetTable()->IsEmptyCell(row, c))
                break;
            width += grid.GetColSize(c);
            lastCol = c;
        }
        if (lastCol > col) {
            hAlign = wxALIGN_LEFT;
            rect.width = width;
            wxRect clip = rect;
            clip.x += rectCell.width;
            // Each covered cell is redrawn, then the whole text is drawn in the wide rect but
            // clipped to that cell, so it continues from the previous cell.
            for (int c = col + 1; c <= lastCol; ++c) {
                grid.DrawCell(dc, wxGridCellCoords(row, c));
                clip.width = grid.GetColSize(c) - 1;
                wxDCClipper clipper(dc, clip);
                SetTextColoursAndFont(grid, attr, dc, grid.IsInSelection(row, c));
                grid.DrawTextRectangle(dc, text, rect, hAlign, vAlign);
                clip.x += grid.GetColSize(c) - 1;
            }
            rect = rectCell;
            rect.Inflate(-1);
            rect.width++;
        }
    }

    // Colours are set again for this cell's own selection state, since the loop set them for its
    // neighbours.
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    grid.DrawTextRectangle(dc, text, rect, hAlign, vAlign);
}
