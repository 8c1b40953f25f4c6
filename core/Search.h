// A result page: searches word lists on one column with a regular
// expression and holds the matching rows, in file order and, when the
// collation switch is on, in collation order.
#pragma once

#include <memory>
#include <vector>

#include <wx/panel.h>
#include <wx/regex.h>
#include <wx/string.h>

#include "Collation.h"
#include "IO.h"
#include "Platform.h"
#include "StringTable.h"

// What a result page keeps for one searched file.
struct fileRep {
    fileRep() : name(wxEmptyString) {}

    wxString name;            // the file's path, as openFile received it
    wxString** array = nullptr; // the file's table, owned by its PelvarIO
    unsigned long numOfRows = 0;
    unsigned long numOfCols = 0;
    int* matchedRows = nullptr; // the matching rows' numbers, ascending
    int resultArrayCounter = 0; // the file's match count
    int matchedSize = 0;        // slots in matchedRows
};

class Search : public wxPanel {
public:
    Search(ResultNotebook* parent, int id, const wxPoint& pos, const wxSize& size);
    virtual ~Search();

    void setRegex(wxString str);
    void openFile(wxString* fNames, int len);
    void setCollationPath(wxString path);
    void setIgnorePath(wxString path);
    void seek(int searchColumn);

    int getNumberOfResults();
    unsigned long getNumberOfColumns();
    wxString getMatchRow(int row, int col);
    unsigned long getFileArrayLength(int ind);
    wxString** getWholeFile(int index);

    static void setCollation(bool coll);
    static bool getCollation();

    // The steps of seek.
    void appendResult(int number, int arrayNum);
    void collectSearchResults();
    wxString getWord(unsigned int row, unsigned int col, wxString filename);

    void setTargetCol(int number);
    void setRows(unsigned long number);
    void setCols(unsigned long number);
    unsigned long getNumberOfRows();
    int resultArrayLength(int arrayNum);
    int getMatch(int arrayNum, int ind);
    void biggerResultArray(int arrayNum);
    wxString getCollationPath();

private:
    void findHighestNumberOfCols();

    static bool collationOn;
};
