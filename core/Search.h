// A result page: searches word lists on one column with a regular
// expression and holds the matching rows, in file order and, when the
// collation switch is on, in collation order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/panel.h>
#include <wx/string.h>

#include "Collation.h"
#include "IO.h"
#include "Pattern.h"
#include "Platform.h"
#include "SearchPattern.h"
#include "StringTable.h"

// What a result page keeps for one searched file.
struct fileRep {
    fileRep() : name(wxEmptyString) {}

    // matchedRows points into storage this entry owns, so a copy would
    // share it; entries move instead.
    fileRep(const fileRep&) = delete;
    fileRep& operator=(const fileRep&) = delete;
    fileRep(fileRep&&) = default;
    fileRep& operator=(fileRep&&) = default;

    wxString name;            // the file's path, as openFile received it
    wxString** array = nullptr; // the file's table, owned by its PelvarIO
    unsigned long numOfRows = 0;
    unsigned long numOfCols = 0;
    int* matchedRows = nullptr; // the matching rows' numbers, ascending
    int resultArrayCounter = 0; // the file's match count
    int matchedSize = 0;        // slots in matchedRows

    // Gives the match list matchedSize + extra slots, keeping its contents.
    void growMatches(int extra);

private:
    std::vector<int> matchSlots;
};

class Search : public wxPanel {
public:
    Search(ResultNotebook* parent, int id, const wxPoint& pos, const wxSize& size);
    virtual ~Search();

    // A plain pattern, searched as it stands, or one that the position
    // boxes placed.
    void setRegex(wxString str);
    void setRegex(const SearchPattern& pattern);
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

    // The result rows as getMatchRow gives them at this moment (collation
    // order or file order), getNumberOfResults() rows of
    // getNumberOfColumns() cells. Owned by the page; the order of this array
    // does not follow later changes of the collation switch, so a view made
    // from it keeps showing what the search found.
    wxString** getResultRows();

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
    // seek without its refusal: matching, then collecting.
    void matchAndCollect(int searchColumn);
    // The matching rows of every file, in file order and each file's in
    // row order, the cells the engine gave up on at first retried up to the
    // toolkit's limits; the first cell left undecided is logged, with how
    // many were.
    void matchFiles(unsigned long column);
    // The page keeps no result rows (memory for them could not be had).
    void dropResults();
    // The object that read the table, and the release of a table that no
    // entry needs any more.
    PelvarIO* ownerOf(wxString** table) const;
    void releaseTable(wxString** table);
    // How fillResults takes one entry's rows.
    struct RowSource {
        wxString** table;
        bool lastUser;      // no later entry reads the table
        bool move;          // its cells move into the results instead of being copied
        PelvarIO* releaser; // when its blocks go back as its rows move: their owner
    };
    RowSource rowSourceOf(int entry) const;
    // The most memory that fillResults takes at any moment beyond the
    // tables it reads.
    uint64_t resultTableBytes() const;
    // The result rows from the word lists' tables, which go once read;
    // false when memory for them cannot be had, or is not free.
    bool fillResults();
    // The filled entry that getWord reads for this path, or null.
    const fileRep* lastEntryNamed(const wxString& filename) const;
    bool isFilledEntry(int arrayNum) const;

    std::unique_ptr<Pattern> regex;
    wxString patternText; // as shown to the user, for messages
    int targetCol;
    unsigned long rows;
    unsigned long cols;
    int resultArrayCounter;
    int arrayIndex;
    // 100 entries from the start; more when a page is given more files.
    std::vector<fileRep> Arrays;
    std::vector<std::unique_ptr<PelvarIO>> fileObjects;
    int fileObjIndex;
    StringTable results;
    int cellIndex;
    static bool collationOn;
    std::unique_ptr<PelvarCollation> collationObj;
    wxString collPath;
    wxString ignorePath;
    unsigned int highestNumberOfCols;
    int numberOfFiles;
    int searchCol;
};
