#include "mainFrm.h"

#include "Collation.h"
#include "ControlIds.h"
#include "FileListPaths.h"
#include "Images.h"
#include "LabelFont.h"
#include "MyTextCtrl.h"
#include "OldSearchFile.h"
#include "ResultCellEditor.h"
#include "ResultCellRenderer.h"
#include "ResultGridTable.h"
#include "SearchLog.h"
#include "Search.h"
#include "SearchPattern.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/filefn.h>
#include <wx/grid.h>

using FileListPaths::isOldSearch;

namespace {

// The path array has room for this many paths, or for every ticked entry
// when there are more.
constexpr size_t pathArraySize = 100;

// How titles and status texts show a path: the old search by the number of
// its page, any other file by the text after its last folder separator.
wxString titleName(const wxString& path, int searchNumber)
{
    return isOldSearch(path) ? wxString::Format("OldSearch(%d)", searchNumber) : Platform::afterLastSeparator(path);
}

wxString statusName(const wxString& path, int searchNumber)
{
    return isOldSearch(path) ? wxString::Format("OldSearch (%d)", searchNumber) : Platform::afterLastSeparator(path);
}

int gridCount(unsigned long count)
{
    return static_cast<int>(std::min<unsigned long>(count, INT_MAX));
}

} // namespace

// GO, Enter in the search field and "Show all" all come here; the event's
// id chooses between one page for all ticked files and one page for each.
void PelvarFrm::OnSearch(wxCommandEvent& event)
{
    // What the search logs is shown when it ends, each message once.
    const SearchLog log;
    const SearchPattern pattern = searchPattern();
    const wxSize client = GetClientSize();
    int numOfNames = 0;
    // This may rewrite the old search, before any check is made.
    const std::unique_ptr<wxString[]> names(getFileSelected(numOfNames));
    const int searchColumn = column;
    const int eventId = event.GetId();

    if (const std::optional<UITextId> refusal = searchRefusal(pattern.shown(), names[0], eventId)) {
        showMessage(*refusal);
        return;
    }

    if (eventId == ID_BUTTON_SHOW_ALL) {
        for (int k = 0; k < numOfNames; ++k) {
            Search* page = newResultPage(client);
            page->openFile(&names[k], 1);
            const wxString title = getUIItem(UI_SHOW_ALL_BEFORE_NAME) + titleName(names[k], searchNumber)
                                   + getUIItem(UI_SHOW_ALL_AFTER_NAME);
            wxGrid* grid = openResultPage(page, title, client);
            const int rows = gridCount(page->getFileArrayLength(0));
            grid->SetTable(new ResultGridTable(page->getWholeFile(0), rows, gridCount(page->getNumberOfColumns())),
                           true, wxGrid::wxGridSelectCells);
            finishResultPage(getUIItem(UI_SHOW_ALL_BEFORE_NAME) + " " + statusName(names[k], searchNumber) + " "
                                 + getUIItem(UI_SHOW_ALL_AFTER_NAME) + ", " + wxString::Format("%d", rows)
                                 + getUIItem(UI_STATUS_ROWS),
                             names[k]);
        }
        return;
    }

    Search* page = newResultPage(client);
    page->setRegex(pattern);
    page->openFile(names.get(), numOfNames);
    page->setCollationPath(collPath);
    page->setIgnorePath(ignorePath);
    page->seek(searchColumn);
    const wxString where = numOfNames >= 2 ? getUIItem(UI_SEVERAL_FILES) : titleName(names[0], searchNumber);
    openResultPage(page, pattern.shown() + " @ " + where + " (" + targetColumn->GetValue() + ")", client);
    getSearchResults(page, numOfNames, names.get());

    wxString status = getUIItem(UI_STATUS_SEARCH_FOR) + "\"" + pattern.shown() + "\", "
                      + wxString::Format("%d", page->getNumberOfResults()) + getUIItem(UI_STATUS_ROWS) + "\t";
    for (int k = 0; k < numOfNames; ++k) {
        if (k > 0)
            status += ", ";
        status += statusName(names[k], searchNumber);
    }
    finishResultPage(status, names[0]);
    // The page kept only its results: the memory of the word lists goes back
    // to the system once the page is on screen.
    CallAfter([] { Platform::releaseFreeMemory(); });
}

// The pattern as titles and status texts show it.
wxString PelvarFrm::getTextWithPosition()
{
    return searchPattern().shown();
}

// The search text is itself a regular expression: nothing in it is escaped.
// Inside asks for at least one character before and after it; no box and
// all three boxes find it anywhere in the cell.
SearchPattern PelvarFrm::searchPattern()
{
    return SearchPattern(textSearch->GetValue(),
                         {checkBeginning->GetValue(), checkInside->GetValue(), checkEnd->GetValue()});
}

// The paths of the ticked entries, in list order, as the list shows them:
// another copy of the program may have changed the list file since, and
// the search reads the files the user ticked. The caller owns the array.
// Every ticked entry takes part; none does when the list file is gone.
wxString* PelvarFrm::getFileSelected(int& numOfNames)
{
    if (listStartsWithOldSearch && MainList->GetCount() > 0 && MainList->IsChecked(0)
        && WxNotebook1->GetPageCount() > 0)
        createOldSearch();

    std::vector<unsigned int> selections;
    for (unsigned int k = 0; k < MainList->GetCount(); ++k) {
        if (MainList->IsChecked(k))
            selections.push_back(k);
    }
    numOfNames = static_cast<int>(selections.size());

    auto* names = new wxString[std::max(pathArraySize, selections.size())];
    if (wxFileExists(FileListPaths::listFile())) {
        for (size_t j = 0; j < selections.size(); ++j) {
            if (selections[j] < shownFiles.count())
                names[j] = shownFiles[selections[j]];
        }
    }
    return names;
}

// The rows of the selected page's grid, as the grid holds them now (edits
// included), become the old search.
void PelvarFrm::createOldSearch()
{
    const int p = WxNotebook1->GetSelection();
    wxGrid* grid = p >= 0 && p < searchIndex ? grids[p] : nullptr;
    const int rows = grid ? grid->GetNumberRows() : 0;
    const int cols = grid ? grid->GetNumberCols() : 0;
    OldSearchFile::write(FileListPaths::oldSearchFile(), rows, cols,
                         [grid](int r, int c) { return grid->GetCellValue(r, c); });
}

// The check reads the collation file as the page's ordering will, so that
// a file that passes is the collation that orders the page.
bool PelvarFrm::isEvenCharacters(wxString filename)
{
    return PelvarCollation::firstLineHoldsPairs(filename);
}

// The grid of the page being made shows the page's result rows in the order
// the search left them, and keeps its edits beside them.
void PelvarFrm::getSearchResults(Search* searchObj, int, wxString*)
{
    grids[searchIndex]->SetTable(new ResultGridTable(searchObj->getResultRows(), searchObj->getNumberOfResults(),
                                                     gridCount(searchObj->getNumberOfColumns())),
                                 true, wxGrid::wxGridSelectCells);
}

// The checks in their fixed order; the collation checks hold for "Show all"
// too.
std::optional<UITextId> PelvarFrm::searchRefusal(const wxString& pattern, const wxString& firstPath, int eventId)
{
    if (firstPath.empty())
        return UI_MSG_NO_FILE_TICKED;
    if (isOldSearch(firstPath) && WxNotebook1->GetPageCount() == 0)
        return UI_MSG_NO_PREVIOUS_SEARCH;
    if (Search::getCollation()) {
        if (collPath.empty() || !wxFileExists(collPath))
            return UI_MSG_NO_COLLATION_FILE;
        if (!isEvenCharacters(collPath))
            return UI_MSG_COLLATION_PAIRS;
        if (!ignorePath.empty() && !wxFileExists(ignorePath))
            return UI_MSG_NO_IGNORED_FILE;
    }
    const bool searches = eventId == ID_BUTTON_SEARCH || eventId == ID_TEXT_SEARCH;
    if ((pattern.empty() || !searches) && eventId != ID_BUTTON_SHOW_ALL)
        return UI_MSG_EMPTY_PATTERN;
    return std::nullopt;
}

Search* PelvarFrm::newResultPage(const wxSize& client)
{
    const size_t needed = static_cast<size_t>(searchIndex) + 1;
    if (searchObjects.size() < needed) {
        searchObjects.resize(needed, nullptr);
        grids.resize(needed, nullptr);
        searchStatusText.resize(needed);
    }
    auto* page = new Search(WxNotebook1, wxID_ANY, wxPoint(4, 14),
                            wxSize(std::max(client.x - 295, 0), std::max(client.y - 85, 0)));
    searchObjects[searchIndex] = page;
    return page;
}

// The page becomes the notebook's last page and the selected one.
wxGrid* PelvarFrm::openResultPage(Search* page, const wxString& title, const wxSize& client)
{
    namespace Layout = Platform::ResultPage;
    WxNotebook1->AddPage(page, title, true);

    auto* grid = new wxGrid(page, wxID_ANY, wxPoint(5, 5),
                            wxSize(std::max(client.x - Layout::gridWidthMargin, 0),
                                   std::max(client.y - Layout::gridHeightMargin, 0)),
                            wxWANTS_CHARS, Layout::gridName);
    grids[searchIndex] = grid;
    if (Layout::boldResultNotebook)
        WxNotebook1->SetFont(labelFont(wxFONTWEIGHT_BOLD));
    grid->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    grid->SetDefaultCellFont(*cellFont);
    // Text cells are drawn by a renderer that shows at most the start of a
    // huge cell, and edited within what a cell and the editor can hold.
    grid->RegisterDataType(wxGRID_VALUE_STRING, new ResultCellRenderer,
                           new ResultCellEditor([this](const wxString& text) { SetStatusText(text, 0); }));

    const long closeStyle =
        Layout::closeButtonFitsImage ? wxBU_AUTODRAW | wxBU_EXACTFIT | wxBORDER_NONE : wxBU_AUTODRAW;
    new wxBitmapButton(page, ID_BUTTON_CLOSE_PAGE, wxBitmap(Exit_XPM), wxPoint(588, 2), wxSize(17, 17), closeStyle,
                       wxDefaultValidator, "");
    return grid;
}

// Column sizes can be dragged, rows and the grid cannot; the grid ends in
// cell selection. Column A is twice the default width.
void PelvarFrm::finishResultPage(const wxString& status, const wxString& pagePath)
{
    wxGrid* grid = grids[searchIndex];
    grid->EnableDragColSize(true);
    grid->EnableDragRowSize(false);
    grid->EnableDragGridSize(false);
    grid->SetSelectionMode(wxGrid::wxGridSelectColumns);
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    grid->SetSelectionMode(wxGrid::wxGridSelectCells);

    searchStatusText[searchIndex] = status;
    SetStatusText(status, 0);

    const Platform::Box place = Platform::ResultPage::gridPlacement;
    grid->SetSize(place.x, place.y, place.w, place.h);
    if (grid->GetNumberCols() > 0)
        grid->SetColSize(0, 2 * grid->GetColSize(0));

    if (isOldSearch(pagePath))
        ++searchNumber;
    ++searchIndex;
}
