#include "mainFrm.h"

#include "Collation.h"
#include "ControlIds.h"
#include "FileListPaths.h"
#include "MyTextCtrl.h"
#include "Preferences.h"
#include "Print.h"
#include "Save.h"
#include "Search.h"
#include "UILanguage.h"

#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

PelvarPref* preferences = nullptr;
PelvarKeyb* keyboard = nullptr;
bool fileSelected = true;

wxBEGIN_EVENT_TABLE(PelvarFrm, wxFrame)
    // Menus
    EVT_MENU                        (ID_MENU_HELP,          PelvarFrm::OnHelp)
    EVT_MENU                        (ID_MENU_ABOUT,         PelvarFrm::OnAbout)
    EVT_MENU                        (ID_MENU_OPEN,          PelvarFrm::OnOpen)
    EVT_MENU                        (ID_MENU_SAVE_AS,       PelvarFrm::OnSaveAs)
    EVT_MENU                        (ID_MENU_SETTINGS,      PelvarFrm::OnPreferences)
    EVT_MENU                        (ID_MENU_KEYBOARD,      PelvarFrm::OnKeyboard)
    EVT_MENU                        (ID_MENU_PRINT,         PelvarFrm::OnPrint)
    EVT_MENU                        (ID_MENU_PAGE_SETUP,    PelvarFrm::OnPrintSetup)
    EVT_MENU                        (ID_MENU_EXIT,          PelvarFrm::OnQuit)
    EVT_MENU                        (ID_MENU_FONT,          PelvarFrm::OnFont)
    // Buttons of the file list, the result pages and the search form
    EVT_BUTTON                      (ID_BUTTON_REMOVE,      PelvarFrm::OnRemove)
    EVT_BUTTON                      (ID_BUTTON_REMOVE_ALL,  PelvarFrm::OnRemove)
    EVT_BUTTON                      (ID_BUTTON_CLOSE_PAGE,  PelvarFrm::OnNBClose)
    EVT_BUTTON                      (ID_BUTTON_SEARCH,      PelvarFrm::OnSearch)
    EVT_BUTTON                      (ID_BUTTON_SHOW_ALL,    PelvarFrm::OnSearch)
    EVT_BUTTON                      (ID_BUTTON_ADD,         PelvarFrm::OnOpen)
    EVT_BUTTON                      (ID_BUTTON_KEYB,        PelvarFrm::OnKeyboard)
    // Result notebook
    KESTROM_EVT_RESULT_PAGE_CHANGED (ID_WXNOTEBOOK1,        PelvarFrm::OnNBChange)
    // Target column
    EVT_BUTTON                      (ID_COLUMN_LEFT,        PelvarFrm::OnColumnLeft)
    EVT_BUTTON                      (ID_COLUMN_RIGHT,       PelvarFrm::OnColumnRight)
    EVT_GRID_LABEL_LEFT_CLICK       (                       PelvarFrm::OnColumnSelect)
    // Preset expressions and the search field
    EVT_LISTBOX_DCLICK              (ID_REGEX_LIST,         PelvarFrm::OnDoubleClicked)
    EVT_TEXT_ENTER                  (ID_TEXT_SEARCH,        PelvarFrm::OnSearch)
    // Window
    EVT_CLOSE                       (                       PelvarFrm::OnClose)
    EVT_ACTIVATE                    (                       PelvarFrm::OnActivateKeyb)
wxEND_EVENT_TABLE()

PelvarFrm::PelvarFrm(wxWindow* parent, const wxString& title, const wxPoint& position, const wxSize& size,
                     long style)
{
    Create(parent, wxID_ANY, title, position, size, style, "frame");

    // The file list's reload below creates the list file, so the first run
    // must be recognised before it.
    const bool firstRun = !wxFileExists(FileListPaths::listFile());

    lang.reset(new PelvarUILanguage);

    searchObjects.assign(maxResultPages, nullptr);
    grids.assign(maxResultPages, nullptr);
    searchStatusText.assign(maxResultPages, wxString());

    CreateGUIControls();
    setPredefRegEx();

    print.reset(new PelvarPrint("", nullptr));

    getPreferences();
    const Preferences stored = Preferences::fromLines(prefArray);
    Search::setCollation(stored.collation);
    collPath = stored.collationPath;
    lang->setCurrentUILanguage(stored.language);
    PelvarCollation::setReversedCollation(stored.fromEnd);
    PelvarCollation::setIgnoreCase(stored.foldCase);
    // A path whose file is gone stays set; the search reports it.
    ignorePath = stored.ignoredPath;
    if (!ignorePath.empty() && wxFileExists(ignorePath))
        PelvarCollation::readIgnoredCharsFile(ignorePath);

    getSaveFileNumber();
    loadFontData();
    readOpenPath();
    refreshUI();

    if (firstRun) {
        // The window is on screen before the welcome appears over it.
        Show(true);
        wxMessageBox(getUIItem(UI_FIRST_RUN_MESSAGE), getUIItem(UI_FIRST_RUN_CAPTION), wxOK | wxCENTRE);
    }
}

// The members free the tables, texts, printer, saver and font; the toolkit
// then destroys every child window, the settings dialog and the keyboard
// among them. Nothing is written.
PelvarFrm::~PelvarFrm() = default;

void PelvarFrm::OnClose(wxCloseEvent&)
{
    Destroy();
}

void PelvarFrm::OnQuit(wxCommandEvent&)
{
    Destroy();
}

void PelvarFrm::setCollPath(wxString path)
{
    collPath = path;
}

wxString PelvarFrm::getCollPath()
{
    return collPath;
}

void PelvarFrm::setIgnorePath(wxString path)
{
    ignorePath = path;
}

wxString PelvarFrm::getIgnorePath()
{
    return ignorePath;
}

void PelvarFrm::setStatus(wxString stat)
{
    SetStatusText(stat, 0);
}

void PelvarFrm::setFileSelectedBool(bool value)
{
    fileSelected = value;
}

bool PelvarFrm::getFileSelectedBool()
{
    return fileSelected;
}

// prefID plays no part: the value goes to the end.
void PelvarFrm::setPrefItem(unsigned int, wxString prefValue)
{
    prefArray.Add(prefValue);
}

void PelvarFrm::setSearchColumn(int col)
{
    column = col;
}

int PelvarFrm::getSearchColumn()
{
    return column;
}

// Drops entry ind of the page and grid tables, moving the later pages down.
// The status texts and the notebook are the caller's business.
void PelvarFrm::setArrangeArrays(int ind)
{
    if (ind < 0 || ind >= searchIndex)
        return;
    for (int k = ind; k < searchIndex - 1; ++k) {
        searchObjects[k] = searchObjects[k + 1];
        grids[k] = grids[k + 1];
    }
    --searchIndex;
    searchObjects[searchIndex] = nullptr;
    grids[searchIndex] = nullptr;
}
