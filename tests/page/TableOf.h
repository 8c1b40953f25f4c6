// A string table filled from rows of cells, for saving and printing tests.
#pragma once

#include "StringTable.h"

#include <vector>

#include <wx/string.h>

using Cells = std::vector<std::vector<wxString>>;

// columns cells a row; a row given fewer cells has empty ones at its end.
inline StringTable tableOf(const Cells& cells, size_t columns)
{
    StringTable table(cells.size(), columns);
    for (size_t r = 0; r < cells.size(); ++r)
        for (size_t c = 0; c < columns && c < cells[r].size(); ++c)
            table.rows()[r][c] = cells[r][c];
    return table;
}
