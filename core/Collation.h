// The user collation: ranks from a collation file, ignored characters,
// case folding through the collation's pairs, comparison from either end,
// and the ordering of a result table's rows by one column.
#pragma once

#include <memory>

#include <wx/string.h>

// One entry of the process-wide ignored-characters table.
struct CharsToBeIgnored {
    wxChar ignoredChar;
    wxChar replaceChar; // '$': the character drops out of comparisons
};

class PelvarCollation {
public:
    // arrPointer: the row array of the table to order (borrowed);
    // row: its number of rows.
    PelvarCollation(wxString** arrPointer, int row);
    ~PelvarCollation();

    PelvarCollation(const PelvarCollation&) = delete;
    PelvarCollation& operator=(const PelvarCollation&) = delete;

    // Loads a collation file: its text less the first character.
    void parseCollationFile(wxString fileName);
    // Takes the given text as the collation, unchanged.
    void setCollationString(wxString path);
    wxString getCollationString();

    // Orders the first rows rows of the table by column sortInd.
    void sortArray(wxString** result, int rows, int sortInd);
    // The row pointers in collation order; valid while this object lives.
    wxString** getSortedPointer();

    // Replaces the process-wide ignored-characters table with the file's pairs.
    static void readIgnoredCharsFile(wxString fileName);
    static void setReversedCollation(bool s);
    static void setIgnoreCase(bool s);
    static bool isReversedCollationOn();

private:
    int compare2(wxString str1, wxString str2);
    int reversedCompare2(wxString str1, wxString str2);
    void searchFromIgnoredChars(wxChar& tmp);
    void toLowerCase(wxChar& tmp);
    void sort(int rangeMin, int rangeMax, int latest);
    void insertToSorted(int insertInd);
    void addToSorted(wxString* rivi);
    void sortedSwap(int index1, int index2);

    wxString** resultArray;
    std::unique_ptr<wxString*[]> sortedRows;
    wxString** sortedArray;
    int rows;
    int sortedIndex;
    wxString collationString;
    int sortByColumn;

    static int ignoredInd;
    static bool reversedCollation;
    static bool ignoreCase;
};
