#include "Search.h"

#include "Matching.h"
#include "TableMemory.h"

#include <algorithm>
#include <new>

#include <wx/filefn.h>
#include <wx/log.h>

bool Search::collationOn = false;

namespace {

// A page is made with room for this many files, and every match list starts
// with, and grows by, this many slots.
constexpr int initialFiles = 100;
constexpr int matchSlotStep = 100;

// The result table's cells are made in blocks of this many rows.
constexpr size_t resultBlockRows = 1 << 16;
// A file of which at least one row in this many matched gives its cells to
// the result table; of fewer, they are copied.
constexpr unsigned long moveFraction = 8;


} // namespace

void fileRep::growMatches(int extra)
{
    // resize() reallocates geometrically underneath, so a list that grows
    // by 100 slots at a time still costs amortised constant time per match.
    matchSlots.resize(static_cast<size_t>(matchedSize) + static_cast<size_t>(extra));
    matchedRows = matchSlots.data();
    matchedSize += extra;
}

Search::Search(ResultNotebook* parent, int, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      targetCol(0),
      rows(0),
      cols(0),
      resultArrayCounter(0),
      arrayIndex(0),
      Arrays(initialFiles),
      fileObjects(initialFiles),
      fileObjIndex(0),
      cellIndex(0),
      highestNumberOfCols(0),
      numberOfFiles(0),
      searchCol(0)
{
    for (fileRep& entry : Arrays)
        entry.growMatches(matchSlotStep);
}

// The grid and the close button placed on the page read its rows; they go
// first, while the rows still exist.
Search::~Search()
{
    DestroyChildren();
}

void Search::setRegex(wxString str)
{
    setRegex(SearchPattern(str));
}

void Search::setRegex(const SearchPattern& pattern)
{
    patternText = pattern.shown();
    // A typed text that does not compile is logged as the toolkit logs it
    // and then matches nothing; so is one the boxes cannot place.
    if (!pattern.typedCompiles()) {
        regex = std::make_unique<Pattern>(pattern.typed());
    } else if (!pattern.refusal().empty()) {
        wxLogError("Invalid regular expression '%s': %s", pattern.typed(), pattern.refusal());
        regex.reset();
    } else {
        regex = std::make_unique<Pattern>(pattern.engine(), Pattern::Syntax::Engine);
    }
}

void Search::openFile(wxString* fNames, int len)
{
    numberOfFiles = std::max(len, 0);
    for (int i = 0; i < numberOfFiles; ++i) {
        // Past the first 100 files the page makes room instead of writing
        // past its entries.
        if (arrayIndex >= static_cast<int>(Arrays.size())) {
            Arrays.emplace_back();
            Arrays.back().growMatches(matchSlotStep);
        }
        if (fileObjIndex >= static_cast<int>(fileObjects.size()))
            fileObjects.emplace_back();

        fileRep& entry = Arrays[arrayIndex];
        entry.name = fNames[i];
        // A path given twice is read once: its entries share the table, so
        // that it is held once and a fault in it is reported once.
        if (const fileRep* earlier = lastEntryNamed(fNames[i])) {
            entry.array = earlier->array;
            entry.numOfRows = earlier->numOfRows;
            entry.numOfCols = earlier->numOfCols;
        } else {
            auto io = std::make_unique<PelvarIO>();
            io->setFileName(fNames[i]);
            entry.array = io->fileOpener();
            entry.numOfRows = io->getNumbOfRows();
            entry.numOfCols = io->getNumbOfCols();
            fileObjects[fileObjIndex] = std::move(io);
            ++fileObjIndex;
        }
        ++arrayIndex;
    }
    findHighestNumberOfCols();
}

void Search::findHighestNumberOfCols()
{
    highestNumberOfCols = 0;
    for (int i = 0; i < arrayIndex; ++i)
        highestNumberOfCols = std::max(highestNumberOfCols, static_cast<unsigned int>(Arrays[i].numOfCols));
}

void Search::setCollationPath(wxString path)
{
    collPath = path;
}

void Search::setIgnorePath(wxString path)
{
    ignorePath = path;
}

void Search::seek(int searchColumn)
{
    try {
        matchAndCollect(searchColumn);
    } catch (const std::bad_alloc&) {
        dropResults();
        wxLogError("Not enough memory for the results of the search: the page shows none.");
    }
}

void Search::dropResults()
{
    collationObj.reset();
    for (fileRep& entry : Arrays) {
        entry.resultArrayCounter = 0;
        if (entry.array)
            releaseTable(entry.array);
    }
    resultArrayCounter = 0;
    cellIndex = 0;
    results.reset(0, highestNumberOfCols);
}

void Search::matchAndCollect(int searchColumn)
{
    searchCol = searchColumn;
    const bool usable = regex && regex->isValid();
    if (usable && searchColumn >= 0 && static_cast<unsigned int>(searchColumn) < highestNumberOfCols)
        matchFiles(static_cast<unsigned long>(searchColumn));
    collectSearchResults();
}

void Search::matchFiles(unsigned long column)
{
    // An entry that shares its table with an earlier one (a path given
    // twice) takes that one's rows instead of matching them again.
    std::vector<Matching::Table> tables;
    std::vector<size_t> tableOf(static_cast<size_t>(arrayIndex));
    for (int i = 0; i < arrayIndex; ++i) {
        const fileRep& entry = Arrays[i];
        const auto earlier = std::find_if(Arrays.begin(), Arrays.begin() + i,
                                          [&](const fileRep& e) { return e.array == entry.array; });
        if (earlier != Arrays.begin() + i) {
            tableOf[i] = tableOf[static_cast<size_t>(earlier - Arrays.begin())];
            continue;
        }
        tableOf[i] = tables.size();
        tables.push_back({entry.array, entry.numOfRows, column < entry.numOfCols});
    }

    const Matching::Outcome outcome = Matching::match(*regex, tables, column);
    if (outcome.undecided > 0) {
        const auto lost = std::find(tableOf.begin(), tableOf.end(), outcome.lostTable) - tableOf.begin();
        const wxString left = outcome.undecided == 1
                                  ? wxString("1 cell was left undecided")
                                  : wxString::Format("%lu cells were left undecided",
                                                     static_cast<unsigned long>(outcome.undecided));
        wxLogError("The pattern '%s' is too complex for row %d of '%s': the search gave up on that row, so the result "
                   "is incomplete: %s.",
                   patternText, outcome.lostRow + 1, Arrays[static_cast<size_t>(lost)].name, left);
    }
    for (int i = 0; i < arrayIndex; ++i)
        for (int row : outcome.matched[tableOf[i]])
            appendResult(row, i);
}

bool Search::isFilledEntry(int arrayNum) const
{
    return arrayNum >= 0 && arrayNum < arrayIndex;
}

void Search::appendResult(int number, int arrayNum)
{
    wxCHECK_RET(isFilledEntry(arrayNum), "no such file on this page");
    fileRep& entry = Arrays[arrayNum];
    entry.matchedRows[entry.resultArrayCounter] = number;
    if (entry.resultArrayCounter == entry.matchedSize - 1)
        entry.growMatches(matchSlotStep);
    ++entry.resultArrayCounter;
    ++resultArrayCounter;
}

void Search::biggerResultArray(int arrayNum)
{
    wxCHECK_RET(arrayNum >= 0 && arrayNum < static_cast<int>(Arrays.size()), "no such file on this page");
    Arrays[arrayNum].growMatches(matchSlotStep);
}

const fileRep* Search::lastEntryNamed(const wxString& filename) const
{
    for (int i = arrayIndex - 1; i >= 0; --i) {
        if (Arrays[i].name == filename)
            return &Arrays[i];
    }
    return nullptr;
}

wxString Search::getWord(unsigned int row, unsigned int col, wxString filename)
{
    const fileRep* entry = lastEntryNamed(filename);
    // The column is checked too: an entry read later from the same path may
    // be narrower if the file changed between the two reads.
    if (!entry || !entry->array || row >= entry->numOfRows || col >= entry->numOfCols)
        return wxString();
    return entry->array[row][col];
}

PelvarIO* Search::ownerOf(wxString** table) const
{
    for (const std::unique_ptr<PelvarIO>& io : fileObjects)
        if (io && io->getSearchPointer() == table)
            return io.get();
    return nullptr;
}

void Search::releaseTable(wxString** table)
{
    if (PelvarIO* owner = ownerOf(table))
        owner->releaseTable();
    for (fileRep& entry : Arrays)
        if (entry.array == table)
            entry.array = nullptr;
}

void Search::collectSearchResults()
{
    collationObj.reset();
    cellIndex = 0;
    // The table is as wide as the widest file: a tall list searched with a
    // very wide one can ask for far more cells than memory holds. Its cells
    // are made block by block as the rows are filled, while the word lists'
    // blocks already emptied go back.
    const int matches = resultArrayCounter;
    bool filled = false;
    try {
        filled = fillResults();
    } catch (const std::bad_alloc&) {
    }
    if (!filled) {
        dropResults();
        wxLogError("Not enough memory for a result table of %d rows and %u columns: the page shows none.", matches,
                   highestNumberOfCols);
        return;
    }

    wxString** table = results.rows();
    if (collationOn && !collPath.empty() && wxFileExists(collPath)) {
        collationObj = std::make_unique<PelvarCollation>(table, resultArrayCounter);
        collationObj->parseCollationFile(collPath);
        collationObj->sortArray(table, resultArrayCounter, searchCol);
    }
}

Search::RowSource Search::rowSourceOf(int entryIndex) const
{
    const fileRep& entry = Arrays[entryIndex];
    // Entries of one path share one table (see openFile): the last of them
    // may take its cells instead of copying them. A file of which few rows
    // matched has them copied all the same: the copies lie together in
    // fresh memory, where moved cells would stay scattered over the whole
    // table's and keep it from going back.
    wxString** const table = entry.array;
    const bool lastUser = std::none_of(Arrays.begin() + entryIndex + 1, Arrays.begin() + arrayIndex,
                                       [&](const fileRep& later) { return later.array == table; });
    const auto matches = static_cast<unsigned long>(entry.resultArrayCounter);
    const bool move = lastUser && matches * moveFraction >= entry.numOfRows;
    // When most of its rows move, the list's blocks go back as the rows are
    // filled, so that the list and the results are never held whole
    // together; otherwise the list goes at once when its rows are done.
    const bool mostMove = move && matches * 2 >= entry.numOfRows;
    return {table, lastUser, move, mostMove ? ownerOf(table) : nullptr};
}

uint64_t Search::resultTableBytes() const
{
    std::vector<TableMemory::ResultSource> sources;
    const int files = std::min(numberOfFiles, arrayIndex);
    for (int i = 0; i < files; ++i) {
        const fileRep& entry = Arrays[i];
        const RowSource plan = rowSourceOf(i);
        TableMemory::ResultSource source;
        source.rows = static_cast<uint64_t>(entry.resultArrayCounter);
        // Moved cells take their text along; the text of copied ones is
        // made anew, and is known to the character.
        if (plan.table && !plan.move) {
            for (int j = 0; j < entry.resultArrayCounter; ++j) {
                const auto r = static_cast<unsigned long>(entry.matchedRows[j]);
                for (unsigned long k = 0; r < entry.numOfRows && k < entry.numOfCols; ++k)
                    source.copiedText =
                        TableMemory::sum(source.copiedText, TableMemory::textBytes(plan.table[r][k].length()));
            }
        }
        if (plan.releaser) {
            source.releasedRowBytes = TableMemory::product(entry.numOfCols, sizeof(wxString));
            source.largestBlockRows = plan.releaser->largestBlockRows();
        }
        if (plan.lastUser && plan.table)
            source.releasedAfter = TableMemory::emptyCells(entry.numOfRows, entry.numOfCols);
        sources.push_back(source);
    }
    return TableMemory::resultFillPeak(highestNumberOfCols, resultBlockRows, sources);
}

bool Search::fillResults()
{
    const size_t total = static_cast<size_t>(resultArrayCounter);
    // Under overcommit a table larger than the memory free is allocated
    // all the same, and filling it makes the system swap or end the
    // program: such a table is refused before any of it is made.
    if (!TableMemory::fits(resultTableBytes()))
        return false;
    if (!results.tryResetInBlocks(total, highestNumberOfCols, (total + resultBlockRows - 1) / resultBlockRows))
        return false;
    wxString** table = results.rows();
    const int files = std::min(numberOfFiles, arrayIndex);
    for (int i = 0; i < files; ++i) {
        const fileRep& entry = Arrays[i];
        const RowSource plan = rowSourceOf(i);
        wxString** const source = plan.table;
        for (int j = 0; j < entry.resultArrayCounter && cellIndex < resultArrayCounter; ++j) {
            if (cellIndex % resultBlockRows == 0) {
                const size_t first = static_cast<size_t>(cellIndex);
                if (!results.makeBlock(first / resultBlockRows, first, std::min(resultBlockRows, total - first)))
                    return false;
            }
            const auto r = static_cast<unsigned long>(entry.matchedRows[j]);
            if (source && r < entry.numOfRows) {
                for (unsigned long k = 0; k < entry.numOfCols; ++k) {
                    // wxString has no move assignment: a swap with the
                    // empty result cell hands over the text itself.
                    if (plan.move)
                        table[cellIndex][k].swap(source[r][k]);
                    else
                        table[cellIndex][k] = source[r][k];
                }
                if (plan.releaser)
                    plan.releaser->releaseRowsBefore(r);
            }
            ++cellIndex;
        }
        // Nothing reads a word list's table after the search.
        if (plan.lastUser && source)
            releaseTable(source);
    }
    return true;
}

int Search::getNumberOfResults()
{
    return resultArrayCounter;
}

unsigned long Search::getNumberOfColumns()
{
    return highestNumberOfCols;
}

wxString Search::getMatchRow(int row, int col)
{
    if (row < 0 || static_cast<size_t>(row) >= results.rowCount() || col < 0
        || static_cast<size_t>(col) >= results.columnCount())
        return wxString();
    // The switch is read at every call, not remembered from the search.
    if (collationOn && collationObj)
        return collationObj->getSortedPointer()[row][col];
    return results.rows()[row][col];
}

wxString** Search::getResultRows()
{
    if (collationOn && collationObj)
        return collationObj->getSortedPointer();
    return results.rows();
}

unsigned long Search::getFileArrayLength(int ind)
{
    return isFilledEntry(ind) ? Arrays[ind].numOfRows : 0;
}

wxString** Search::getWholeFile(int index)
{
    return isFilledEntry(index) ? Arrays[index].array : nullptr;
}

void Search::setCollation(bool coll)
{
    collationOn = coll;
}

bool Search::getCollation()
{
    return collationOn;
}

void Search::setTargetCol(int number)
{
    targetCol = number;
}

void Search::setRows(unsigned long number)
{
    rows = number;
}

void Search::setCols(unsigned long number)
{
    cols = number;
}

unsigned long Search::getNumberOfRows()
{
    return rows;
}

int Search::resultArrayLength(int arrayNum)
{
    return isFilledEntry(arrayNum) ? Arrays[arrayNum].resultArrayCounter : 0;
}

int Search::getMatch(int arrayNum, int ind)
{
    if (!isFilledEntry(arrayNum) || ind < 0 || ind >= Arrays[arrayNum].resultArrayCounter)
        return -1;
    return Arrays[arrayNum].matchedRows[ind];
}

wxString Search::getCollationPath()
{
    return collPath;
}
