#include "mainFrm.h"

#include "ControlIds.h"
#include "Images.h"
#include "LabelFont.h"
#include "MyTextCtrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/html/htmlwin.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

namespace Layout = Platform::MainWindow;

// Everything stands at fixed pixel positions; no sizer is used. The English
// labels are placeholders until refreshUI sets the interface texts. Within
// each parent, creation order is the order in which Tab moves the focus.
void PelvarFrm::CreateGUIControls()
{
    createMenus();
    // Its text comes with the interface texts.
    CreateStatusBar(1, wxST_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, ID_STATUS_BAR, "status_line");
    createMainPanel();
    createBanner();
    createSearchForm();
    createOptionsNotebook();
    createFileList();
    createShowAllAndTargetColumn();
    setHeadingFonts();
    placeFrame();
}

void PelvarFrm::createMenus()
{
    menuBar = new wxMenuBar();
    if (Layout::fourMenus) {
        menuFile = new wxMenu();
        menuFile->Append(ID_MENU_OPEN, "Open...");
        menuFile->Append(ID_MENU_SAVE_AS, "Save as...");
        menuFile->AppendSeparator();
        menuFile->Append(ID_MENU_PRINT, "Print...");
        menuFile->Append(ID_MENU_PAGE_SETUP, "Page Set&up...");
        menuFile->AppendSeparator();
        menuFile->Append(ID_MENU_EXIT, "Exit");
        menuBar->Append(menuFile, "&File");

        menuSettings = new wxMenu();
        menuSettings->Append(ID_MENU_SETTINGS, "&Settings...");
        menuSettings->Append(ID_MENU_FONT, "Font...");
        menuBar->Append(menuSettings, "&Settings");

        menuView = new wxMenu();
        menuView->Append(ID_MENU_KEYBOARD, "&Virtual Keyboard");
        menuBar->Append(menuView, "&View");

        menuHelp = new wxMenu();
        menuHelp->Append(ID_MENU_HELP, "Help");
        menuHelp->AppendSeparator();
        menuHelp->Append(ID_MENU_ABOUT, "About");
        menuBar->Append(menuHelp, "Help");
    } else {
        // About and Preferences move to the application menu, and the menu
        // titled "Help" becomes the system's Help menu.
        Platform::setApplicationMenuItems(ID_MENU_ABOUT, ID_MENU_SETTINGS, "Help");

        menuFile = new wxMenu();
        menuFile->Append(ID_MENU_OPEN, "Open...");
        menuFile->Append(ID_MENU_SAVE_AS, "Save as...");
        menuFile->Append(ID_MENU_SETTINGS, "&Preferences...");
        menuFile->Append(ID_MENU_FONT, "Font...");
        menuFile->AppendSeparator();
        menuFile->Append(ID_MENU_PRINT, "Print...");
        menuFile->Append(ID_MENU_PAGE_SETUP, "Page Set&up...");
        menuBar->Append(menuFile, "&File");

        menuView = new wxMenu();
        menuView->Append(ID_MENU_KEYBOARD, "&Virtual Keyboard");
        menuBar->Append(menuView, "&View");

        menuHelp = new wxMenu();
        menuHelp->Append(ID_MENU_HELP, "&Help\tCtrl+?");
        menuHelp->Append(ID_MENU_ABOUT, "&About");
        menuBar->Append(menuHelp, "Help");
    }
    SetMenuBar(menuBar);
}

// The main panel and the result notebook. On Windows the notebook's default
// window name is "notebook"; the AUI notebook takes none.
void PelvarFrm::createMainPanel()
{
    WxPanel1 = new wxPanel(this, ID_WXPANEL1, wxPoint(0, 35), wxSize(950, 670), wxTAB_TRAVERSAL | wxNO_BORDER,
                           "panel");
    WxNotebook1 = new ResultNotebook(WxPanel1, ID_WXNOTEBOOK1, wxPoint(320, 24), wxSize(615, 590),
                                     Layout::resultNotebookStyle);
}

// The banner: a child of the frame, sized to the laid-out page. A page
// taller than 35 pixels overlaps the main panel.
void PelvarFrm::createBanner()
{
    html = new wxHtmlWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(950, 60), wxHW_SCROLLBAR_NEVER, "htmlWindow");
    html->SetBorders(0);
    html->LoadPage(Platform::dataFile(DataFiles::startupPage));
    html->SetSize(html->GetInternalRepresentation()->GetWidth(), html->GetInternalRepresentation()->GetHeight());
}

void PelvarFrm::createSearchForm()
{
    labelSearch = new wxStaticText(WxPanel1, wxID_ANY, "Write characters/regular expressions:",
                                   Layout::labelSearch.position(), Layout::labelSearch.size(), 0, "");
    textSearch = new MyTextCtrl(WxPanel1, ID_TEXT_SEARCH, "", Layout::textSearch.position(), Layout::textSearch.size(),
                                wxTE_PROCESS_ENTER, wxDefaultValidator, "");
    auto makeSearchButton = [this] {
        buttonSearch = new wxButton(WxPanel1, ID_BUTTON_SEARCH, "GO", Layout::buttonSearch.position(),
                                    Layout::buttonSearch.size(), 0, wxDefaultValidator, "");
    };
    if (Layout::searchButtonBeforeKeyb)
        makeSearchButton();
    buttonKeyb = new wxButton(WxPanel1, ID_BUTTON_KEYB, "VK", Layout::buttonKeyb.position(), Layout::buttonKeyb.size(), 0,
                              wxDefaultValidator, "");
    if (!Layout::searchButtonBeforeKeyb)
        makeSearchButton();
}

// The options notebook with its two tabs, and the controls of the search
// tab that come before the file list in the Tab order.
void PelvarFrm::createOptionsNotebook()
{
    MenuBook = new wxNotebook(WxPanel1, ID_MENUBOOK, wxPoint(13, 81), wxSize(295, 300), 0, "notebook");
    WxNoteBookPage2 = new wxPanel(MenuBook, ID_PAGE_SEARCH, wxPoint(4, 24), wxSize(247, 390),
                                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    WxNoteBookPage3 = new wxPanel(MenuBook, ID_PAGE_ADVANCED, wxPoint(4, 24), wxSize(247, 390),
                                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    MenuBook->AddPage(WxNoteBookPage2, "Search", false, -1);
    MenuBook->AddPage(WxNoteBookPage3, "Advanced Search", false, -1);

    labelPosition = new wxStaticText(WxNoteBookPage2, wxID_ANY, "Position of character string:",
                                     Layout::labelPosition.position(), Layout::labelPosition.size(), 0, "");
    checkBeginning = new wxCheckBox(WxNoteBookPage2, ID_CHECK_BEGINNING, "Beginning", Layout::checkBeginning.position(),
                                    Layout::checkBeginning.size(), 0, wxDefaultValidator, "WxCheckBox1");
    checkInside = new wxCheckBox(WxNoteBookPage2, ID_CHECK_INSIDE, "Inside", Layout::checkInside.position(),
                                 Layout::checkInside.size(), 0, wxDefaultValidator, "WxCheckBox1");
    checkEnd = new wxCheckBox(WxNoteBookPage2, ID_CHECK_END, "End", Layout::checkEnd.position(), Layout::checkEnd.size(), 0,
                              wxDefaultValidator, "WxCheckBox1");
    checkBeginning->SetValue(true);
    checkInside->SetValue(true);
    checkEnd->SetValue(true);

    regExListBox = new wxListBox(WxNoteBookPage3, ID_REGEX_LIST, Layout::regExListBox.position(),
                                 Layout::regExListBox.size(), 0, nullptr, wxLB_SINGLE, wxDefaultValidator, "listBox");
}

// The file list, filled from its file as soon as it exists, and its buttons.
void PelvarFrm::createFileList()
{
    MainList = new wxCheckListBox(WxPanel1, ID_MAIN_LIST, wxPoint(13, 394), wxSize(295, 187), 0, nullptr, wxLB_SINGLE,
                                  wxDefaultValidator, "listBox");
    getFileArray();

    buttonAdd = new wxButton(WxPanel1, ID_BUTTON_ADD, "Add", Layout::buttonAdd.position(), Layout::buttonAdd.size(), 0,
                             wxDefaultValidator, "WxButton3");
    buttonRemove = new wxButton(WxPanel1, ID_BUTTON_REMOVE, "Remove", Layout::buttonRemove.position(),
                                Layout::buttonRemove.size(), 0, wxDefaultValidator, "WxButton2");
    buttonRemoveAll = new wxButton(WxPanel1, ID_BUTTON_REMOVE_ALL, "Remove All", Layout::buttonRemoveAll.position(),
                                   Layout::buttonRemoveAll.size(), 0, wxDefaultValidator, "WxButton1");
}

// The rest of the search tab.
void PelvarFrm::createShowAllAndTargetColumn()
{
    buttonOpenFile = new wxButton(WxNoteBookPage2, ID_BUTTON_SHOW_ALL, "Show all", Layout::buttonOpenFile.position(),
                                  Layout::buttonOpenFile.size(), 0, wxDefaultValidator, "WxButton3");
    labelSetColumn = new wxStaticText(WxNoteBookPage2, wxID_ANY, "Target column:", Layout::labelSetColumn.position(),
                                      Layout::labelSetColumn.size(), 0, "");
    columnLeft = new wxButton(WxNoteBookPage2, ID_COLUMN_LEFT, "<", Layout::columnLeft.position(), Layout::columnLeft.size(),
                              0, wxDefaultValidator, "");
    columnRight = new wxButton(WxNoteBookPage2, ID_COLUMN_RIGHT, ">", Layout::columnRight.position(),
                               Layout::columnRight.size(), 0, wxDefaultValidator, "");
    targetColumn = new wxTextCtrl(WxNoteBookPage2, ID_TARGET_COLUMN, "A", Layout::targetColumn.position(),
                                  Layout::targetColumn.size(), wxTE_READONLY | wxTE_CENTRE, wxDefaultValidator, "");
}

void PelvarFrm::setHeadingFonts()
{
    const wxFont bold = labelFont(wxFONTWEIGHT_BOLD);
    if (Layout::boldOptionsNotebook) {
        MenuBook->SetFont(bold);
        // GTK hands a widget's font down to the widgets inside it; only the
        // tabs are bold, the controls on the pages keep the default font.
        const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        WxNoteBookPage2->SetFont(normal);
        WxNoteBookPage3->SetFont(normal);
    }
    labelSearch->SetFont(bold);
    labelPosition->SetFont(bold);
}

// The position is undone by centring on the screen.
void PelvarFrm::placeFrame()
{
    SetSize(10, 10, 950, Layout::frameHeight, wxSIZE_AUTO);
    SetTitle("Ulmik Kestrom");
    Centre(wxBOTH);
    SetIcon(wxIcon(Frame_XPM));
}
