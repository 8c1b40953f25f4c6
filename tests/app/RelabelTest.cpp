// The main window's texts in each interface language, and the event table
// that ties its controls and menus to their handlers.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "MainWindowTestUtil.h"
#include "PlatformColumns.h"
#include "UITextIds.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <map>
#include <optional>

namespace {

// Every text that refreshUI sets, under a name of its place, read back from
// the controls.
std::map<std::string, std::string> shownTexts(PelvarFrm* frame)
{
    std::map<std::string, std::string> texts;
    auto label = [&](const char* name, int id) {
        texts[name] = wxWindow::FindWindowById(id, frame)->GetLabel().utf8_string();
    };
    label("GO", ID_BUTTON_SEARCH);
    label("Show all", ID_BUTTON_SHOW_ALL);
    label("VK", ID_BUTTON_KEYB);
    label("Beginning", ID_CHECK_BEGINNING);
    label("Inside", ID_CHECK_INSIDE);
    label("End", ID_CHECK_END);
    label("Add", ID_BUTTON_ADD);
    label("Remove", ID_BUTTON_REMOVE);
    label("Remove All", ID_BUTTON_REMOVE_ALL);

    const auto panelLabels = staticTexts(wxWindow::FindWindowById(ID_WXPANEL1, frame));
    const auto pageLabels = staticTexts(wxWindow::FindWindowById(ID_PAGE_SEARCH, frame));
    if (panelLabels.size() == 1 && pageLabels.size() == 2) {
        texts["labelSearch"] = panelLabels[0]->GetLabel().utf8_string();
        texts["labelPosition"] = pageLabels[0]->GetLabel().utf8_string();
        texts["labelSetColumn"] = pageLabels[1]->GetLabel().utf8_string();
    }

    auto* book = dynamic_cast<wxNotebook*>(wxWindow::FindWindowById(ID_MENUBOOK, frame));
    texts["tab Search"] = book->GetPageText(0).utf8_string();
    texts["tab Advanced"] = book->GetPageText(1).utf8_string();

    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t pos = 0; pos < bar->GetMenuCount(); ++pos)
        texts["menu " + std::to_string(pos)] = bar->GetMenuLabel(pos).utf8_string();
    const std::pair<const char*, int> items[] = {
        {"Open", ID_MENU_OPEN},      {"Save as", ID_MENU_SAVE_AS},   {"Print", ID_MENU_PRINT},
        {"Settings", ID_MENU_SETTINGS}, {"Font", ID_MENU_FONT},      {"Virtual Keyboard", ID_MENU_KEYBOARD},
        {"Help", ID_MENU_HELP},      {"About", ID_MENU_ABOUT},       {"Page setup", ID_MENU_PAGE_SETUP},
        {"Exit", ID_MENU_EXIT},
    };
    for (const auto& item : items)
        if (wxMenuItem* found = bar->FindItem(item.second))
            texts[std::string("item ") + item.first] = found->GetItemLabel().utf8_string();

    texts["status"] = frame->GetStatusBar()->GetStatusText(0).utf8_string();
    texts["old search entry"] =
        dynamic_cast<wxCheckListBox*>(wxWindow::FindWindowById(ID_MAIN_LIST, frame))->GetString(0).utf8_string();
    return texts;
}

// A relabelled place and its interface text, followed by more; or, with no
// text, the literal it keeps in every language.
struct Relabelled {
    const char* place;
    std::optional<UITextId> text;
    const char* more;
};

const std::vector<Relabelled> commonTexts = {
    {"GO", UI_BUTTON_GO, ""},
    {"Show all", UI_BUTTON_SHOW_ALL, ""},
    {"VK", UI_BUTTON_KEYBOARD, ""},
    {"Beginning", UI_CHECK_BEGINNING, ""},
    {"Inside", UI_CHECK_INSIDE, ""},
    {"End", UI_CHECK_END, ""},
    {"Add", UI_BUTTON_ADD, ""},
    {"Remove", UI_BUTTON_REMOVE, ""},
    {"Remove All", UI_BUTTON_REMOVE_ALL, ""},
    {"labelSearch", UI_LABEL_SEARCH, ""},
    {"labelPosition", UI_LABEL_POSITION, ""},
    {"tab Search", UI_TAB_SEARCH, ""},
    {"tab Advanced", UI_TAB_ADVANCED, ""},
    {"labelSetColumn", UI_LABEL_TARGET_COLUMN, ""},
    {"status", UI_STATUS_READY, ""},
    {"old search entry", UI_PREVIOUS_SEARCH, ""},
};

// The menus: four without shortcuts, or the macOS three, in which the Help
// menu and the items Preferences, Font, Help and About keep their creation
// labels and relabelling adds four shortcuts.
const PerPlatform<std::vector<Relabelled>> menuTexts = asWindowsOrMacos<std::vector<Relabelled>>(
    {
        {"menu 0", UI_MENU_FILE, ""},
        {"menu 1", UI_SETTINGS_TITLE, ""},
        {"menu 2", UI_MENU_VIEW, ""},
        {"menu 3", UI_MENU_HELP, ""},
        {"item Open", UI_MENU_OPEN, ""},
        {"item Save as", UI_MENU_SAVE_AS, ""},
        {"item Print", UI_MENU_PRINT, ""},
        {"item Settings", UI_MENU_SETTINGS, ""},
        {"item Font", UI_MENU_FONT, ""},
        {"item Virtual Keyboard", UI_KEYBOARD_TITLE, ""},
        {"item Help", UI_HELP_TITLE, ""},
        {"item About", UI_ABOUT_TITLE, ""},
        {"item Page setup", UI_MENU_PAGE_SETUP, ""},
        {"item Exit", UI_MENU_EXIT, ""},
    },
    {
        {"menu 0", UI_MENU_FILE, ""},
        {"menu 1", UI_MENU_VIEW, ""},
        {"menu 2", std::nullopt, "Help"},
        {"item Open", UI_MENU_OPEN, "\tCtrl+O"},
        {"item Save as", UI_MENU_SAVE_AS, "\tCtrl+S"},
        {"item Print", UI_MENU_PRINT, "\tCtrl+P"},
        {"item Settings", std::nullopt, "&Preferences..."},
        {"item Font", std::nullopt, "Font..."},
        {"item Virtual Keyboard", UI_KEYBOARD_TITLE, "\tCtrl+K"},
        {"item Help", std::nullopt, "&Help\tCtrl+?"},
        {"item About", std::nullopt, "&About"},
        {"item Page setup", UI_MENU_PAGE_SETUP, ""},
    });

// Every relabelled place with its text in the numbered languages file, where
// text n reads as the language's letter (e, f or r) and n.
std::map<std::string, std::string> expectedTexts(char language)
{
    std::map<std::string, std::string> texts;
    for (const std::vector<Relabelled>* table : {&commonTexts, &menuTexts.here()})
        for (const Relabelled& r : *table)
            texts[r.place] = r.text ? language + std::to_string(*r.text) + r.more : r.more;
    return texts;
}

using RelabelTest = FrameFixture;

TEST_F(RelabelTest, StartsInTheStoredLanguage)
{
    const std::pair<const char*, char> cases[] = {{"ENG", 'e'}, {"FI", 'f'}, {"RU", 'r'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        seed("languages.txt", numberedLanguages());
        seed("settings_pref", std::string("FALSE\n\n") + c.first + "\n");
        restart();
        EXPECT_EQ(expectedTexts(c.second), shownTexts(frame));
    }
}

// A switch relabels every target; the target column, "<" and ">" keep theirs.
TEST_F(RelabelTest, SwitchingLanguageRelabelsEveryTarget)
{
    seed("languages.txt", numberedLanguages());
    start();
    frame->SetStatusText("a result page's text", 0);
    const std::pair<int, char> switches[] = {{2, 'f'}, {3, 'r'}, {1, 'e'}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.first);
        frame->setUILanguage(s.first);
        EXPECT_EQ(s.first, frame->getCurrentUILanguage());
        EXPECT_EQ(expectedTexts(s.second), shownTexts(frame));
        // Line 79 of the numbered file, a text that no control shows.
        EXPECT_EQ(s.second + std::string("79"), frame->getUIItem(79).utf8_string());
    }
    EXPECT_EQ("A", find<wxTextCtrl>(ID_TARGET_COLUMN)->GetValue());
    EXPECT_EQ("<", find<wxButton>(ID_COLUMN_LEFT)->GetLabel());
    EXPECT_EQ(">", find<wxButton>(ID_COLUMN_RIGHT)->GetLabel());
}

TEST_F(RelabelTest, ErrorTextsStandInForMissingTexts)
{
    // Line 14 (GO) is empty, line 44 (Show all) has no Finnish text, and the
    // file ends before line 80.
    std::string languages = numberedLanguages(79);
    languages.replace(languages.find("l14|e14|f14|r14"), 15, "");
    languages.replace(languages.find("l44|e44|f44|r44"), 15, "l44|e44");
    seed("languages.txt", languages);
    seed("settings_pref", "FALSE\n\nFI\n");
    start();
    EXPECT_EQ("ERROR 1:UI item not found!", find<wxButton>(ID_BUTTON_SEARCH)->GetLabel());
    EXPECT_EQ("ERROR 2:UI item could not be parsed!", find<wxButton>(ID_BUTTON_SHOW_ALL)->GetLabel());
    EXPECT_EQ("ERROR 0:Illegal UI item ID!", frame->getUIItem(80));
    EXPECT_EQ("ERROR 0:Illegal UI item ID!", frame->getUIItem(-1));
    EXPECT_EQ("f79", frame->getUIItem(79));
    frame->setUILanguage(1);
    EXPECT_EQ("e44", find<wxButton>(ID_BUTTON_SHOW_ALL)->GetLabel());
}

// The shipped texts are complete: every number has its text in every
// language, and a message is no error text.
TEST_F(RelabelTest, ShippedTextsExistInEveryLanguage)
{
    start();
    for (int language = 1; language <= 3; ++language) {
        frame->setUILanguage(language);
        for (int n = UI_MENU_FILE; n <= UI_FIRST_RUN_CAPTION; ++n)
            EXPECT_FALSE(frame->getUIItem(n).StartsWith("ERROR")) << "text " << n << ", language " << language;
        for (const auto& shown : shownTexts(frame))
            EXPECT_FALSE(wxString::FromUTF8(shown.second).StartsWith("ERROR")) << shown.first;
    }
}

// The static table of the main window, entry by entry: event, id and
// handler. The ids are those stored in the program's behaviour.
struct TableAccess : PelvarFrm {
    static const wxEventTable& table() { return sm_eventTable; }
    static const wxEventTable* frameTable() { return &wxFrame::sm_eventTable; }
};

struct Binding {
    wxEventType type;
    int id;
    wxObjectEventFunction handler;
};

// The result notebook's page-changed event: of wxNotebook, or on macOS of its
// AUI notebook.
const PerPlatform<wxEventType> pageChanged{wxEVT_NOTEBOOK_PAGE_CHANGED, wxEVT_NOTEBOOK_PAGE_CHANGED,
                                           wxEVT_AUINOTEBOOK_PAGE_CHANGED};

// The handler as the event table stores it, whatever the event class.
template <class E>
wxObjectEventFunction handlerOf(void (PelvarFrm::*method)(E&))
{
    return wxObjectEventFunction(wxEventFunction(static_cast<void (wxEvtHandler::*)(E&)>(method)));
}

TEST(MainWindowEventTable, BindsEachEventToItsHandler)
{
    const Binding expected[] = {
        {wxEVT_MENU, 1039, wxCommandEventHandler(PelvarFrm::OnHelp)},
        {wxEVT_MENU, 1040, wxCommandEventHandler(PelvarFrm::OnAbout)},
        {wxEVT_MENU, 1043, wxCommandEventHandler(PelvarFrm::OnOpen)},
        {wxEVT_MENU, 1045, wxCommandEventHandler(PelvarFrm::OnSaveAs)},
        {wxEVT_MENU, 1042, wxCommandEventHandler(PelvarFrm::OnPreferences)},
        {wxEVT_MENU, 1054, wxCommandEventHandler(PelvarFrm::OnKeyboard)},
        {wxEVT_MENU, 1049, wxCommandEventHandler(PelvarFrm::OnPrint)},
        {wxEVT_MENU, 1050, wxCommandEventHandler(PelvarFrm::OnPrintSetup)},
        {wxEVT_MENU, 1072, wxCommandEventHandler(PelvarFrm::OnQuit)},
        {wxEVT_MENU, 1200, wxCommandEventHandler(PelvarFrm::OnFont)},
        {wxEVT_BUTTON, 1021, wxCommandEventHandler(PelvarFrm::OnRemove)},
        {wxEVT_BUTTON, 1020, wxCommandEventHandler(PelvarFrm::OnRemove)},
        {wxEVT_BUTTON, 1048, wxCommandEventHandler(PelvarFrm::OnNBClose)},
        {wxEVT_BUTTON, 1014, wxCommandEventHandler(PelvarFrm::OnSearch)},
        {wxEVT_BUTTON, 1100, wxCommandEventHandler(PelvarFrm::OnSearch)},
        {wxEVT_BUTTON, 1022, wxCommandEventHandler(PelvarFrm::OnOpen)},
        {wxEVT_BUTTON, 1111, wxCommandEventHandler(PelvarFrm::OnKeyboard)},
        {pageChanged.here(), 1011, handlerOf(&PelvarFrm::OnNBChange)},
        {wxEVT_BUTTON, 1333, wxCommandEventHandler(PelvarFrm::OnColumnLeft)},
        {wxEVT_BUTTON, 1334, wxCommandEventHandler(PelvarFrm::OnColumnRight)},
        {wxEVT_GRID_LABEL_LEFT_CLICK, wxID_ANY, wxGridEventHandler(PelvarFrm::OnColumnSelect)},
        {wxEVT_LISTBOX_DCLICK, 1122, wxCommandEventHandler(PelvarFrm::OnDoubleClicked)},
        {wxEVT_TEXT_ENTER, 1015, wxCommandEventHandler(PelvarFrm::OnSearch)},
        {wxEVT_CLOSE_WINDOW, wxID_ANY, wxCloseEventHandler(PelvarFrm::OnClose)},
        {wxEVT_ACTIVATE, wxID_ANY, wxActivateEventHandler(PelvarFrm::OnActivateKeyb)},
    };
    const wxEventTable& table = TableAccess::table();
    EXPECT_EQ(TableAccess::frameTable(), table.baseTable);
    size_t n = 0;
    for (; table.entries[n].m_fn; ++n) {
        SCOPED_TRACE("entry " + std::to_string(n + 1));
        ASSERT_LT(n, std::size(expected));
        const wxEventTableEntry& entry = table.entries[n];
        EXPECT_EQ(expected[n].type, entry.m_eventType);
        EXPECT_EQ(expected[n].id, entry.m_id);
        EXPECT_EQ(wxID_ANY, entry.m_lastId) << "each entry covers one id";
        EXPECT_TRUE(entry.m_fn->GetEvtMethod() == expected[n].handler) << "another handler";
    }
    EXPECT_EQ(std::size(expected), n);
}

} // namespace
