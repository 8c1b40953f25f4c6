#include "Save.h"

#include "Platform.h"
#include "UTF8OutputStream.h"
#include "WriteTextFile.h"

#include <wx/debug.h>

PelvarSave::PelvarSave() : rows(0), columns(0), arr(nullptr)
{
}

void PelvarSave::setRows(int r)
{
    rows = r;
}

void PelvarSave::setColumns(int c)
{
    columns = c;
}

void PelvarSave::setArray(wxString** a)
{
    arr = a;
}

void PelvarSave::setFilePath(wxString p)
{
    filePath = p;
}

void PelvarSave::writeRow(wxUTF8OutputStream& out, int row) const
{
    static const wxString comma(",");
    static const wxString lineEnd(Platform::lineEnd());
    // An empty cell keeps its comma while a later cell of the row is not
    // empty, so that the file reads back into the same columns; trailing
    // empty cells are left out, as the reader pads a short row again.
    int width = columns;
    while (width > 0 && arr[row][width - 1].empty())
        --width;
    for (int c = 0; c < width; ++c) {
        if (c > 0)
            out.Write(comma);
        out.Write(arr[row][c]);
    }
    out.Write(lineEnd);
}

bool PelvarSave::saveFile()
{
    wxCHECK_MSG(arr || rows <= 0 || columns <= 0, false, "no table to save");
    return writeTextFile(filePath, {"save the results to", "cell", true}, [this](wxUTF8OutputStream& out) {
        for (int i = 0; i < rows && out.CanWrite(); ++i)
            writeRow(out, i);
    });
}
