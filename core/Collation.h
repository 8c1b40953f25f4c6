// The user collation: ranks from a collation file, ignored characters,
// case folding through the collation's pairs, comparison from either end,
// and the ordering of a result table's rows by one column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

// One entry of the process-wide ignored-characters table.
struct CharsToBeIgnored {
    wxChar ignoredChar;
    wxChar replaceChar; // '$': the character drops out of comparisons
};

struct RowPlacement;
template <typename T>
class BlockedSequence;

class PelvarCollation {
public:
    // arrPointer: the row array of the table to order (borrowed);
    // row: its number of rows.
    PelvarCollation(wxString** arrPointer, int row);
    ~PelvarCollation();

    PelvarCollation(const PelvarCollation&) = delete;
    PelvarCollation& operator=(const PelvarCollation&) = delete;

    // Loads a collation file: its text less a leading byte-order mark, or
    // none when it cannot be read or is not UTF-8 text (logged).
    void parseCollationFile(wxString fileName);
    // Whether the first line of what parseCollationFile would load holds
    // whole upper/lower pairs: an even number of characters. False for a
    // file that holds no text at all and for one that cannot be read.
    static bool firstLineHoldsPairs(const wxString& fileName);
    // Takes the given text as the collation, unchanged.
    void setCollationString(wxString path);
    wxString getCollationString();

    // Orders the first rows rows of the table by column sortInd.
    void sortArray(wxString** result, int rows, int sortInd);
    // The row pointers in collation order; valid while this object lives.
    wxString** getSortedPointer();

    // Replaces the process-wide ignored-characters table with the file's
    // pairs; a file that cannot be read or is not UTF-8 text (logged)
    // leaves it empty.
    static void readIgnoredCharsFile(wxString fileName);
    static void setReversedCollation(bool s);
    static void setIgnoreCase(bool s);
    static bool isReversedCollationOn();

private:
    friend struct CollationTestAccess;

    // The comparison of two words: -1 when str1 comes first, 1 when str2
    // does, 0 when they are equal for the collation.
    int compare2(wxString str1, wxString str2);
    // The same, comparing from the ends of the words.
    int reversedCompare2(wxString str1, wxString str2);

    // The steps of sortArray for one row: where it lands among the rows
    // ordered before it, and its placing among the rows of an equal key.
    size_t sort(size_t rangeMin, size_t rangeMax, size_t before, size_t equal);
    void addToSorted(const RowPlacement& rivi, BlockedSequence<uint32_t>& equalRows);

    wxString** resultArray;
    std::unique_ptr<wxString*[]> sortedRows;
    wxString** sortedArray;
    int rows;
    int sortedIndex;
    wxString collationString;
    int sortByColumn;

    // The process-wide ignored-characters table, in file order.
    static std::vector<CharsToBeIgnored> ignoredChars;
    static bool reversedCollation;
    static bool ignoreCase;
};
