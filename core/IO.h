// Reads one word-list file into a string table.
#pragma once

#include <string>

#include <wx/string.h>

#include "StringTable.h"

// A word list is UTF-8 text: one row per line, cells split at every comma,
// no quoting. A leading byte-order mark is set aside (in the old-search
// file, the "." that stands in its place); a last line without a line end
// is a row like the others. A file that cannot be read, or is not UTF-8
// text (a zero byte anywhere makes it not text), gives 0 rows and 1 column
// and one error in the toolkit's log naming it.
class PelvarIO {
public:
    PelvarIO();

    PelvarIO(const PelvarIO&) = delete;
    PelvarIO& operator=(const PelvarIO&) = delete;

    void setFileName(wxString name);

    // Reads the file and builds its table; the table stays this object's.
    // Called once per object.
    wxString** fileOpener();

    unsigned long getNumbOfRows();
    unsigned long getNumbOfCols();

    // The file's text less its mark, as fileOpener reads it:
    // fills counterStr and returns a copy.
    wxString getFileString();
    // Counts the rows and columns of counterStr as fileOpener counts the
    // file. fileOpener itself works on the file's bytes and leaves
    // counterStr as it was, so that the text is not held twice.
    void countRows(unsigned long* rowNum, unsigned long* colNum);

    // The search page is done with the table's rows below row, or with the
    // whole table: their memory goes back.
    void releaseRowsBefore(unsigned long row);
    void releaseTable();
    // releaseRowsBefore(row) gives back all the rows below row but at most
    // this many of them.
    unsigned long largestBlockRows() const;

    wxString getFilename();
    void setNumbOfRows(unsigned long rows);
    void setNumbOfCols(unsigned long col);
    wxString** getSearchPointer();
    wxString getColumn(int i, int j);
    void setOpenerString(wxString opener);
    wxString getOpenerString();
    void setColNames(wxString cNames);
    wxString getColNames();
    wxString StdStringToWxString(const std::string& str);

private:
    void readText();
    // False when the file was refused; the reason is logged.
    bool buildTable();

    wxString fileName;
    unsigned long noCols;
    unsigned long noRows;
    wxString counterStr;
    wxString openerString;
    wxString columnNames;
    wxString** words;
    StringTable table;
};
