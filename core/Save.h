// Writes a result table as a UTF-8 comma-separated file beginning with a
// byte-order mark.
#pragma once

#include <wx/string.h>

class wxUTF8OutputStream;

class PelvarSave {
public:
    PelvarSave();

    void setRows(int r);
    void setColumns(int c);
    void setArray(wxString** a); // borrowed until saveFile returns
    void setFilePath(wxString p);

    // True when the whole file was written. On failure the toolkit's error
    // log names the file and the reason, and an existing file is left as it
    // was.
    bool saveFile();

private:
    // The text of one row, line end included.
    void writeRow(wxUTF8OutputStream& out, int row) const;

    int rows;
    int columns;
    wxString** arr;
    wxString filePath;
};
