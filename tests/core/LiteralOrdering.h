// A plain, literal ordering of result rows, kept as the reference that the
// fast ordering must match row by row: every comparison works on copies of
// the two words, and every insertion shifts the ordered array.
#pragma once

#include <vector>

#include <wx/string.h>

#include "Collation.h"

class LiteralOrdering {
public:
    LiteralOrdering(const wxString& collation, const std::vector<CharsToBeIgnored>& table, bool reversed,
                    bool ignoreCase);

    // The rows of the table in collation order of column sortInd.
    std::vector<wxString*> order(wxString** result, int rows, int sortInd);

    int compare2(wxString str1, wxString str2);
    int reversedCompare2(wxString str1, wxString str2);

private:
    void prepare(wxString& word);
    int rank(wxChar c) const;
    static int byLength(const wxString& str1Copy, const wxString& str2Copy);
    int compare(const wxString& a, const wxString& b);
    void sort(int rangeMin, int rangeMax, int latest);
    void insertToSorted(int insertInd);
    void sortedSwap(int index1, int index2);

    wxString collation_;
    std::vector<CharsToBeIgnored> table_;
    bool reversed_;
    bool ignoreCase_;
    std::vector<wxString*> sorted_;
    int sortedIndex_ = 0;
    int column_ = 0;
};
