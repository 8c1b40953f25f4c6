#include "mainFrm.h"

#include "Keyb.h"
#include "MyTextCtrl.h"
#include "Print.h"
#include "ResultGridTable.h"
#include "Save.h"
#include "Search.h"
#include "TableMemory.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/filedlg.h>
#include <wx/fontdata.h>
#include <wx/fontdlg.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/log.h>

namespace {

// The file types offered; whichever is chosen, the file is written in the
// one result format.
const char* const saveWildcard = "Text files (*.txt)|*.txt|HTML files (*.html)|*.html|All files(*.*)|*.*";

// Columns 0 to 9 are shown as A to J, every later one as "+".
wxString columnLetter(int column)
{
    if (column >= 0 && column < 10)
        return wxString(wxUniChar('A' + column));
    return "+";
}

wxString defaultSaveName(int number, const wxDateTime& day)
{
    return wxString::Format("Result-%d-", number) + day.Format("%d%m%y") + ".txt";
}

// The grid's cells as a table held in copy and rows; null when there is not
// the memory for it. A result grid's rows are the page's own, except where
// the user edited them: the copy points at them instead of copying every
// cell. A copy larger than the memory free is refused before any of it is
// made.
wxString** copyOfGrid(const wxGrid& grid, StringTable& copy, std::vector<wxString*>& rows)
{
    if (const auto* table = dynamic_cast<const ResultGridTable*>(grid.GetTable())) {
        try {
            return TableMemory::fits(table->shownRowsBytes()) ? table->shownRows(copy, rows) : nullptr;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    const int rowCount = grid.GetNumberRows();
    const int columns = grid.GetNumberCols();
    const uint64_t needed = TableMemory::emptyCells(static_cast<uint64_t>(rowCount), static_cast<uint64_t>(columns));
    if (!TableMemory::fits(needed) || !copy.tryReset(rowCount, columns))
        return nullptr;
    wxString** cells = copy.rows();
    for (int i = 0; i < rowCount; ++i)
        for (int j = 0; j < columns; ++j)
            cells[i][j] = grid.GetCellValue(i, j);
    return cells;
}

} // namespace

wxString** PelvarFrm::getSaveArray(int selectedPage)
{
    const wxGrid* grid = grids[selectedPage];
    wxString** cells = copyOfGrid(*grid, saveCopy, saveRows);
    if (!cells)
        wxLogError("Not enough memory to copy the %d rows of the result page.", grid->GetNumberRows());
    return cells;
}

void PelvarFrm::OnSaveAs(wxCommandEvent&)
{
    const int selectedPage = WxNotebook1->GetSelection();
    if (searchIndex == 0) {
        showMessage(UI_MSG_NOTHING_TO_SAVE);
        return;
    }

    wxFileDialog dialog(this, getUIItem(UI_SAVE_TITLE), "", "", saveWildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                        wxDefaultPosition);
    dialog.SetFilename(defaultSaveName(saveFileNumber, wxDateTime::Now()));
    if (dialog.ShowModal() != wxID_OK)
        return;

    const wxString path = dialog.GetPath();
    const wxGrid* grid = grids[selectedPage];
    save.reset(new PelvarSave);
    save->setRows(grid->GetNumberRows());
    save->setColumns(grid->GetNumberCols());
    save->setFilePath(path);
    wxString** cells = getSaveArray(selectedPage);
    save->setArray(cells);
    const bool saved = cells && save->saveFile();
    save->setArray(nullptr);
    saveCopy = StringTable();
    saveRows = std::vector<wxString*>();

    // The log holds the file and the reason; show it now, while the user
    // still looks at what they just did, rather than at the next idle time.
    if (!saved)
        wxLog::FlushActive();

    // Every confirmed save moves the default name on, saved or not.
    ++saveFileNumber;
    writeSaveFileNumber();
}

void PelvarFrm::OnPrint(wxCommandEvent&)
{
    const int selectedPage = WxNotebook1->GetSelection();
    if (searchIndex == 0) {
        showMessage(UI_MSG_NOTHING_TO_PRINT);
        return;
    }

    const wxGrid* grid = grids[selectedPage];
    // Every grid carries the result font as its default cell font; the
    // first page's first cell tells its face. A grid without cells has
    // only the default.
    const wxGrid* first = grids[0];
    const bool firstHasCell = first->GetNumberRows() > 0 && first->GetNumberCols() > 0;
    const wxString face = (firstHasCell ? first->GetCellFont(0, 0) : first->GetDefaultCellFont()).GetFaceName();

    print->setRows(grid->GetNumberRows());
    print->setColumns(grid->GetNumberCols());
    wxString** cells = getSaveArray(selectedPage);
    if (!cells) {
        wxLog::FlushActive();
        return;
    }
    print->setArray(cells);
    print->setFont(face);
    print->printFile();
    print->setArray(nullptr);
    saveCopy = StringTable();
    saveRows = std::vector<wxString*>();
}

void PelvarFrm::OnPrintSetup(wxCommandEvent&)
{
    print->printSetup();
}

// The order of the steps matters: the status texts move before the notebook
// removes the page, so that the text shown for the page it selects next is
// already that page's.
void PelvarFrm::OnNBClose(wxCommandEvent&)
{
    const int k = WxNotebook1->GetSelection();
    if (k < 0 || k >= searchIndex)
        return;

    grids[k]->Destroy();
    grids[k] = nullptr;

    const int n = static_cast<int>(WxNotebook1->GetPageCount());
    for (int j = k; j < n - 1; ++j)
        searchStatusText[j] = searchStatusText[j + 1];
    searchStatusText[n - 1].clear();

    WxNotebook1->DeletePage(k);

    setArrangeArrays(k);
    // The page's rows are gone; their memory goes back to the system.
    Platform::releaseFreeMemory();
}

// The page is read from the notebook, not from the event.
void PelvarFrm::OnNBChange(ResultNotebookEvent&)
{
    const int s = WxNotebook1->GetSelection();
    if (s >= 0 && s < static_cast<int>(searchStatusText.size()))
        SetStatusText(searchStatusText[s], 0);
}

void PelvarFrm::OnColumnLeft(wxCommandEvent&)
{
    if (column > 0) {
        --column;
        targetColumn->SetValue(columnLetter(column));
    }
}

void PelvarFrm::OnColumnRight(wxCommandEvent&)
{
    if (column < 9) {
        ++column;
        targetColumn->SetValue(columnLetter(column));
    }
}

// Not skipped: the grid's own label handling (selecting a column, a row or
// everything) never runs.
void PelvarFrm::OnColumnSelect(wxGridEvent& event)
{
    const int c = event.GetCol();
    if (c < 0)
        return;
    targetColumn->SetValue(columnLetter(c));
    column = c;
}

void PelvarFrm::OnFont(wxCommandEvent&)
{
    wxFontData data;
    data.SetInitialFont(*cellFont);
    wxFontDialog dialog(this, data);
    fontDialog = &dialog;
    if (dialog.ShowModal() == wxID_OK) {
        // The object keeps its address: the grids and keys that hold it
        // get it again below.
        *cellFont = dialog.GetFontData().GetChosenFont();
        for (int i = 0; i < searchIndex; ++i) {
            grids[i]->SetDefaultCellFont(*cellFont);
            grids[i]->Refresh();
        }
        if (keyboard) {
            for (int r = 0; r < PelvarKeyb::rows; ++r)
                for (int c = 0; c < PelvarKeyb::columns; ++c)
                    keyboard->keybButton[r][c]->SetFont(*cellFont);
            keyboard->Refresh();
        }
        saveFontData();
    }
    fontDialog = nullptr;
}

// WriteText replaces a selection and raises the text event by which the
// field records its new caret.
void PelvarFrm::OnDoubleClicked(wxCommandEvent&)
{
    textSearch->WriteText(regExListBox->GetStringSelection());
}
