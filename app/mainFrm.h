// The main window: menus, search form, file list, result notebook and status
// bar, and the services through which the settings dialog and the keyboard
// reach the rest of the program. Each section below names the file that
// holds it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/string.h>

#include "Platform.h"
#include "SaveCounter.h"
#include "ShownLines.h"
#include "StringTable.h"
#include "UITextIds.h"

class MyTextCtrl;
class PelvarKeyb;
class PelvarPref;
class PelvarPrint;
class PelvarSave;
class PelvarUILanguage;
class Search;
class SearchPattern;
class SettingsLines;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxFont;
class wxFontDialog;
class wxGrid;
class wxGridEvent;
class wxHtmlWindow;
class wxListBox;
class wxMenu;
class wxMenuBar;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

class PelvarFrm : public wxFrame {
public:
    // The page tables start with room for this many result pages; a search
    // that needs more makes more room.
    static constexpr int maxResultPages = 1000;

    // The window, its paths and flags (mainFrm.cpp).
    PelvarFrm(wxWindow* parent, const wxString& title, const wxPoint& position, const wxSize& size, long style);
    virtual ~PelvarFrm();

    void OnClose(wxCloseEvent& event);
    void OnQuit(wxCommandEvent&);

    void setCollPath(wxString path);
    wxString getCollPath();
    void setIgnorePath(wxString path);
    wxString getIgnorePath();
    void setStatus(wxString stat);
    void setFileSelectedBool(bool value);
    bool getFileSelectedBool();
    void setPrefItem(unsigned int prefID, wxString prefValue);

    // Controls and menus (MainControls.cpp).
    void CreateGUIControls();

    // Interface texts (Relabel.cpp).
    void refreshUI();
    void setUILanguage(int languageID);
    wxString getUIItem(int itemID);
    int getCurrentUILanguage();
    // Interface text item in a message box captioned "Message", without a
    // parent window.
    void showMessage(UITextId item);
    // The file types of the Open dialog and of the settings dialog's file
    // choosers: text files, then all files.
    wxString fileDialogFilter();

    // Search driver (SearchDriver.cpp).
    void OnSearch(wxCommandEvent& event);
    wxString getTextWithPosition();
    wxString* getFileSelected(int& numOfNames);
    void createOldSearch();

    // File list (FileList.cpp).
    void getFileArray();
    void setFileArray(wxString name, wxString path, int eventId);
    void OnOpen(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void readOpenPath();
    void writeOpenPath();

    // The main window's settings files (MainWindowSettingsFiles.cpp).
    void getPreferences();
    // Line prefID of settings_pref as start-up read it, counted from 1; ""
    // for 0 and for a line the file lacks.
    wxString getPrefItem(unsigned int prefID);
    void setPredefRegEx();
    void getSaveFileNumber();
    void writeSaveFileNumber();
    void loadFontData();
    void saveFontData();

    // Result page commands (PageCommands.cpp).
    void OnSaveAs(wxCommandEvent& event);
    // The cells of that page's grid as a string table, or null when the
    // memory cannot be had. The window keeps the table until the next copy;
    // the command that asked for it releases it when done.
    wxString** getSaveArray(int selectedPage);
    void OnPrint(wxCommandEvent& event);
    void OnPrintSetup(wxCommandEvent& event);
    void OnNBClose(wxCommandEvent& event);
    void OnNBChange(ResultNotebookEvent& event);
    void OnColumnLeft(wxCommandEvent& event);
    void OnColumnRight(wxCommandEvent& event);
    void OnColumnSelect(wxGridEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnDoubleClicked(wxCommandEvent& event);

    // Help and about (HelpAbout.cpp).
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);

    // Settings dialog and keyboard (SecondaryWindows.cpp).
    void OnPreferences(wxCommandEvent& event);
    void OnKeyboard(wxCommandEvent& event);
    void setCharToSearch(wxString key);
    void OnActivateKeyb(wxActivateEvent& event);
    void setKeybToRegExp(bool val);
    bool getKeybToRegExp();

    // The result font: of every result grid and of the keyboard's keys. A
    // font change overwrites this object in place.
    std::unique_ptr<wxFont> cellFont;

protected:
    // mainFrm.cpp
    void setSearchColumn(int col);
    int getSearchColumn();
    void setArrangeArrays(int ind);
    // SearchDriver.cpp
    bool isEvenCharacters(wxString filename);

private:
    // Lets the GUI tests read the page tables, counters and paths.
    friend struct FrameTestAccess;

    // Steps of CreateGUIControls (MainControls.cpp): the order they run in
    // is the Tab order.
    void createMenus();
    void createMainPanel();
    void createBanner();
    void createSearchForm();
    void createOptionsNotebook();
    void createFileList();
    void createShowAllAndTargetColumn();
    void setHeadingFonts();
    void placeFrame();

    // File list (FileList.cpp): fills the list from these lines of the list
    // file.
    void showFileList(const SettingsLines& lines);

    // Search driver (SearchDriver.cpp).
    void getSearchResults(Search* searchObj, int numOfNames, wxString* names);

    // Steps of OnSearch: the pattern from the search field and the position
    // boxes; the interface text of the first check that refuses the search,
    // none when no check does; a new page at index searchIndex, with room
    // made in the page tables; the page added with its grid and close button;
    // and, once the grid is filled, its set-up and status text.
    SearchPattern searchPattern();
    std::optional<UITextId> searchRefusal(const wxString& pattern, const wxString& firstPath, int eventId);
    Search* newResultPage(const wxSize& client);
    wxGrid* openResultPage(Search* page, const wxString& title, const wxSize& client);
    void finishResultPage(const wxString& status, const wxString& pagePath);

    // The copy of a grid that getSaveArray hands out, kept until the save or
    // print that asked for it has returned.
    StringTable saveCopy;
    std::vector<wxString*> saveRows;

    int searchNumber = 0;
    SaveCounter saveFileNumber;
    // The page tables: entry i of searchObjects, grids and searchStatusText
    // describes result page i, in notebook order, for every i below
    // searchIndex. All three always have the same size.
    std::vector<Search*> searchObjects;
    int searchIndex = 0;
    // The target column, 0 for A.
    int column = 0;
    std::unique_ptr<PelvarSave> save;
    std::unique_ptr<PelvarPrint> print;
    wxString collPath;
    wxString ignorePath;
    wxString openPath;
    std::unique_ptr<PelvarUILanguage> lang;
    wxArrayString prefArray;
    bool keybToRegExp = false;
    std::vector<wxString> searchStatusText;
    wxFontDialog* fontDialog = nullptr;

    // Controls: child windows, owned by the toolkit.
    MyTextCtrl* textSearch = nullptr;
    wxTextCtrl* targetColumn = nullptr;
    wxButton* buttonKeyb = nullptr;
    wxButton* buttonSearch = nullptr;
    wxButton* buttonOpenFile = nullptr;
    wxCheckBox* checkBeginning = nullptr;
    wxCheckBox* checkInside = nullptr;
    wxCheckBox* checkEnd = nullptr;
    wxButton* buttonAdd = nullptr;
    wxButton* buttonRemove = nullptr;
    wxButton* buttonRemoveAll = nullptr;
    wxStaticText* labelSearch = nullptr;
    wxStaticText* labelPosition = nullptr;
    wxStaticText* labelSetColumn = nullptr;
    wxMenuBar* menuBar = nullptr;
    wxMenu* menuFile = nullptr;
    wxMenu* menuSettings = nullptr; // null where the menu bar has no Settings menu
    wxMenu* menuView = nullptr;
    wxMenu* menuHelp = nullptr;
    wxNotebook* MenuBook = nullptr;
    wxPanel* WxPanel1 = nullptr;
    ResultNotebook* WxNotebook1 = nullptr;
    wxPanel* WxNoteBookPage2 = nullptr;
    wxPanel* WxNoteBookPage3 = nullptr;
    std::vector<wxGrid*> grids;
    wxCheckListBox* MainList = nullptr;
    // The line of the list file that each entry of MainList shows.
    ShownLines shownFiles;
    // Whether entry 0 of MainList is the old search: not when the list file
    // lacked that line and could not be given it.
    bool listStartsWithOldSearch = true;
    wxListBox* regExListBox = nullptr;
    wxHtmlWindow* html = nullptr;
    wxButton* columnLeft = nullptr;
    wxButton* columnRight = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The settings dialog and the keyboard window: null until first opened.
extern PelvarPref* preferences;
extern PelvarKeyb* keyboard;
// The flag behind setFileSelectedBool and getFileSelectedBool.
extern bool fileSelected;
