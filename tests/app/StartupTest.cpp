// Start-up of the main window: first run, the settings lines applied, the
// window's initial state, closing.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "LogCapture.h"
#include "MainWindowTestUtil.h"
#include "PlatformColumns.h"
#include "MyTextCtrl.h"
#include "Search.h"
#include "Collation.h"
#include "StringTable.h"
#include "UITextIds.h"
#include "main.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dir.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>

#include <map>
#include <memory>

namespace {

using StartupTest = FrameFixture;

const char* const errorMissing = "ERROR 0:Illegal UI item ID!";

TEST_F(StartupTest, FirstRunWelcomesAfterShowingTheWindowAndCreatesTheListFiles)
{
    const FirstRunMessage seen = startFirstRun();
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.frameShown) << "the window must be on screen before the message";
    EXPECT_FALSE(seen.parentFrameSet) << "parentFrame is set only once the constructor has returned";
    EXPECT_EQ(frame->getUIItem(UI_FIRST_RUN_MESSAGE), seen.message);
    EXPECT_EQ(frame->getUIItem(UI_FIRST_RUN_CAPTION), seen.caption);
    EXPECT_FALSE(seen.message.StartsWith("ERROR"));

    EXPECT_EQ("", dataBytes("settings_oldsearch"));
    EXPECT_TRUE(fileExists(dataPath("settings_oldsearch")));
    EXPECT_EQ(Expected::oldSearchLine(), dataBytes("settings_openfiles"));
    auto* list = find<wxCheckListBox>(ID_MAIN_LIST);
    ASSERT_EQ(1u, list->GetCount());
    EXPECT_EQ(frame->getUIItem(UI_PREVIOUS_SEARCH), list->GetString(0));
    EXPECT_FALSE(list->IsChecked(0));

    // A second start finds the list file: no message (any dialog would
    // fail the test), and the list is as before.
    restart();
    EXPECT_EQ(Expected::oldSearchLine(), dataBytes("settings_openfiles"));
    EXPECT_EQ(1u, find<wxCheckListBox>(ID_MAIN_LIST)->GetCount());
}

// What the program's start-up leaves: a window without parent, of the fixed
// style (no resize border), the top window, parentFrame, and on screen,
// though only a first run shows it from inside the constructor.
TEST_F(StartupTest, OpensTheWindowAsTheProgramDoes)
{
    start();
    EXPECT_EQ(nullptr, frame->GetParent());
    EXPECT_EQ(wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxFULL_REPAINT_ON_RESIZE,
              frame->GetWindowStyleFlag());
    EXPECT_EQ(frame, parentFrame);
    EXPECT_EQ(frame, wxTheApp->GetTopWindow());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ("frame", frame->GetName());
}

TEST_F(StartupTest, FirstRunSpeaksTheStoredLanguage)
{
    seed("languages.txt", numberedLanguages());
    seed("settings_pref", "FALSE\n\nRU\n");
    const FirstRunMessage seen = startFirstRun();
    EXPECT_EQ("r79", seen.message.utf8_string());
    EXPECT_EQ("r80", seen.caption.utf8_string());
}

TEST_F(StartupTest, WithoutALanguagesFileEveryTextIsTheErrorText)
{
    removeDataFile("languages.txt");
    const FirstRunMessage seen = startFirstRun();
    EXPECT_EQ(errorMissing, seen.message);
    EXPECT_EQ(errorMissing, seen.caption);
    EXPECT_TRUE(LogCapture::instance().hasError({"languages.txt"})) << LogCapture::instance().dump();
    EXPECT_EQ(errorMissing, find<wxButton>(ID_BUTTON_SEARCH)->GetLabel());
    EXPECT_EQ(errorMissing, frame->GetStatusBar()->GetStatusText(0));
}

TEST_F(StartupTest, AnEmptyListFileIsNoFirstRunAndGetsTheOldSearchLine)
{
    seed("settings_openfiles", "");
    start();
    EXPECT_EQ(Expected::oldSearchLine(), dataBytes("settings_openfiles"));
}

// The old-search line goes in first with the platform's line end; the labels
// are cut at the platform's separator.
TEST_F(StartupTest, AListFileWithoutTheOldSearchGetsItFirst)
{
    seed("settings_openfiles", "/w/a.txt\nC:\\w\\b.txt");
    start();
    EXPECT_EQ(Expected::oldSearchLine() + "/w/a.txt\nC:\\w\\b.txt", dataBytes("settings_openfiles"));
    auto* list = find<wxCheckListBox>(ID_MAIN_LIST);
    ASSERT_EQ(3u, list->GetCount());
    EXPECT_EQ(frame->getUIItem(UI_PREVIOUS_SEARCH), list->GetString(0));
    const PerPlatform<std::vector<std::string>> labels{
        {"a.txt", "C:\\w\\b.txt"}, {"/w/a.txt", "b.txt"}, {"a.txt", "C:\\w\\b.txt"}};
    EXPECT_EQ(labels.here()[0], list->GetString(1));
    EXPECT_EQ(labels.here()[1], list->GetString(2));
    for (unsigned i = 0; i < list->GetCount(); ++i)
        EXPECT_FALSE(list->IsChecked(i));
}

// What start-up takes from each line of settings_pref. Only the exact,
// whole line counts.
struct PrefCase {
    const char* name;
    const char* file; // nullptr: no settings_pref at all
    bool collation;
    const char* collPath;
    int language;
    bool reversed;
    const char* ignorePath;
};

class StartupPrefTest : public FrameFixture, public ::testing::WithParamInterface<PrefCase> {
};

const PrefCase prefCases[] = {
    {"NoFile", nullptr, false, "", 1, false, ""},
    {"AllSet", "TRUE\n/c/coll.txt\nFI\nFALSE\nFALSE\n/c/missing-ignored.txt\n", true, "/c/coll.txt", 2, true,
     "/c/missing-ignored.txt"},
    {"Russian", "FALSE\n\nRU\nTRUE\nTRUE\n\n", false, "", 3, false, ""},
    {"ThreeLines", "TRUE\n/c/x.txt\nRU\n", true, "/c/x.txt", 3, false, ""},
    {"LowerCaseValues", "true\n\nfi\nfalse\nfalse\n", false, "", 1, false, ""},
    {"TrailingBlanks", "TRUE \n\nENG \nFALSE \n", false, "", 1, false, ""},
    {"OtherLanguage", "FALSE\n\nDE\n", false, "", 1, false, ""},
    {"CrLfLines", "TRUE\r\n/c/coll.txt\r\nFI\r\nFALSE\r\n", true, "/c/coll.txt", 2, true, ""},
};

TEST_P(StartupPrefTest, AppliesTheSettingsLines)
{
    const PrefCase& c = GetParam();
    if (c.file)
        seed("settings_pref", c.file);
    start();
    EXPECT_EQ(c.collation, Search::getCollation());
    EXPECT_EQ(c.collPath, frame->getCollPath());
    EXPECT_EQ(c.language, frame->getCurrentUILanguage());
    EXPECT_EQ(c.reversed, PelvarCollation::isReversedCollationOn());
    EXPECT_EQ(c.ignorePath, frame->getIgnorePath());
    EXPECT_TRUE(fileExists(dataPath("settings_pref")));
    if (!c.file) {
        EXPECT_EQ("", dataBytes("settings_pref")) << "a missing settings file is created empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, StartupPrefTest, ::testing::ValuesIn(prefCases),
                         [](const ::testing::TestParamInfo<PrefCase>& info) { return std::string(info.param.name); });

// The comparison switches and the ignored characters that start-up sets,
// seen in how two rows are ordered by the alphabet AaBbCc.
struct OrderCase {
    const char* name;
    std::string pref;
    std::vector<std::string> rows;
    std::vector<std::string> ordered;
};

class StartupOrderTest : public FrameFixture, public ::testing::WithParamInterface<OrderCase> {};

const OrderCase orderCases[] = {
    {"FromTheBeginning", "TRUE\n\nENG\nTRUE\nTRUE\n", {"ba", "ab"}, {"ab", "ba"}},
    {"FromTheEnd", "TRUE\n\nENG\nFALSE\nTRUE\n", {"ab", "ba"}, {"ba", "ab"}},
    {"CaseSensitive", "TRUE\n\nENG\nTRUE\nTRUE\n", {"b", "Ba"}, {"Ba", "b"}},
    {"CaseFolded", "TRUE\n\nENG\nTRUE\nFALSE\n", {"Ba", "b"}, {"b", "Ba"}},
    {"IgnoredCharactersLoaded", "TRUE\n\nENG\nTRUE\nTRUE\nIGNORED\n", {"b", "c"}, {"c", "b"}},
    {"IgnoredCharactersFileMissing", "TRUE\n\nENG\nTRUE\nTRUE\nMISSING\n", {"c", "b"}, {"b", "c"}},
};

TEST_P(StartupOrderTest, OrdersRowsAsTheSettingsSay)
{
    OrderCase c = GetParam();
    // c compares as a once the ignored-characters file is loaded.
    seed("ignored.txt", "c,a\n");
    const size_t ignored = c.pref.find("IGNORED");
    if (ignored != std::string::npos)
        c.pref.replace(ignored, 7, dataPath("ignored.txt").utf8_string());
    const size_t missing = c.pref.find("MISSING");
    if (missing != std::string::npos)
        c.pref.replace(missing, 7, dataPath("gone.txt").utf8_string());
    seed("settings_pref", c.pref);
    start();

    StringTable table(c.rows.size(), 1);
    for (size_t r = 0; r < c.rows.size(); ++r)
        table.rows()[r][0] = wxString::FromUTF8(c.rows[r]);
    PelvarCollation collation(table.rows(), static_cast<int>(c.rows.size()));
    collation.setCollationString("AaBbCc");
    collation.sortArray(table.rows(), static_cast<int>(c.rows.size()), 0);
    std::vector<std::string> ordered;
    for (size_t r = 0; r < c.rows.size(); ++r)
        ordered.push_back(collation.getSortedPointer()[r][0].utf8_string());
    EXPECT_EQ(c.ordered, ordered);
}

INSTANTIATE_TEST_SUITE_P(Switches, StartupOrderTest, ::testing::ValuesIn(orderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, StartsWithTheFormReset)
{
    start();
    EXPECT_TRUE(find<wxCheckBox>(ID_CHECK_BEGINNING)->GetValue());
    EXPECT_TRUE(find<wxCheckBox>(ID_CHECK_INSIDE)->GetValue());
    EXPECT_TRUE(find<wxCheckBox>(ID_CHECK_END)->GetValue());
    EXPECT_EQ("", find<MyTextCtrl>(ID_TEXT_SEARCH)->GetValue());
    EXPECT_EQ(0, find<MyTextCtrl>(ID_TEXT_SEARCH)->insertPosition);
    auto* target = find<wxTextCtrl>(ID_TARGET_COLUMN);
    EXPECT_EQ("A", target->GetValue());
    EXPECT_FALSE(target->IsEditable());
    EXPECT_EQ(0u, find<wxBookCtrlBase>(ID_WXNOTEBOOK1)->GetPageCount()) << "no result page";
    EXPECT_EQ("Ulmik Kestrom", frame->GetTitle());
    EXPECT_EQ(asWindowsOrMacos(wxSize(950, 735), wxSize(950, 705)).here(), frame->GetSize());
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(frame->GetIcon().IsOk());
}

// Tab moves the focus in creation order; in the main panel that is the
// result notebook, the search field, VK, GO, the options notebook, the file
// list, Add, Remove and Remove All. On macOS GO comes before VK.
TEST_F(StartupTest, MainPanelControlsStandInTabOrder)
{
    start();
    std::vector<int> ids;
    for (wxWindow* child : find<wxWindow>(ID_WXPANEL1)->GetChildren())
        if (child->AcceptsFocusFromKeyboard() || child->GetId() == ID_WXNOTEBOOK1)
            ids.push_back(child->GetId());
    const auto order = asWindowsOrMacos(std::vector<int>{1011, 1015, 1111, 1014, 1017, 1027, 1022, 1021, 1020},
                                        std::vector<int>{1011, 1015, 1014, 1111, 1017, 1027, 1022, 1021, 1020});
    EXPECT_EQ(order.here(), ids);
}

// One menu: its title and, for every item in order, its id (wxID_SEPARATOR
// for a separator) and its shortcut ("" for none), as the menus are made and
// relabelled in English.
struct MenuColumn {
    const char* title;
    std::vector<std::pair<int, std::string>> items;
};

const PerPlatform<std::vector<MenuColumn>> menuColumns = asWindowsOrMacos<std::vector<MenuColumn>>(
    {
        {"File", {{1043, ""}, {1045, ""}, {wxID_SEPARATOR, ""}, {1049, ""}, {1050, ""}, {wxID_SEPARATOR, ""},
                  {1072, ""}}},
        {"Settings", {{1042, ""}, {1200, ""}}},
        {"View", {{1054, ""}}},
        {"Help", {{1039, ""}, {wxID_SEPARATOR, ""}, {1040, ""}}},
    },
    // About and Preferences belong to the application menu; no Exit, no
    // Settings menu; Help > Help answers Ctrl+? from creation and
    // relabelling adds four shortcuts.
    {
        {"File", {{1043, "Ctrl+O"}, {1045, "Ctrl+S"}, {1042, ""}, {1200, ""}, {wxID_SEPARATOR, ""},
                  {1049, "Ctrl+P"}, {1050, ""}}},
        {"View", {{1054, "Ctrl+K"}}},
        {"Help", {{1039, "Ctrl+?"}, {1040, ""}}},
    });

TEST_F(StartupTest, MenusHoldTheirItemsInOrder)
{
    start();
    wxMenuBar* bar = frame->GetMenuBar();
    const std::vector<MenuColumn>& expected = menuColumns.here();
    ASSERT_EQ(expected.size(), bar->GetMenuCount());
    for (size_t m = 0; m < expected.size(); ++m) {
        SCOPED_TRACE(expected[m].title);
        EXPECT_EQ(expected[m].title, bar->GetMenuLabelText(m));
        std::vector<std::pair<int, std::string>> items;
        for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            EXPECT_EQ(item->IsSeparator() ? wxITEM_SEPARATOR : wxITEM_NORMAL, item->GetKind());
            const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            items.emplace_back(item->IsSeparator() ? wxID_SEPARATOR : item->GetId(),
                               accel ? accel->ToRawString().utf8_string() : "");
        }
        EXPECT_EQ(expected[m].items, items);
    }
}

// The shipped start-up page fits above the main panel, which stays at y 35;
// a page that cannot be loaded is logged and start-up goes on.
TEST_F(StartupTest, BannerFitsAboveThePanel)
{
    start();
    wxHtmlWindow* banner = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (auto* html = dynamic_cast<wxHtmlWindow*>(child))
            banner = html;
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(wxPoint(0, 0), banner->GetPosition());
    EXPECT_GT(banner->GetSize().y, 10);
    EXPECT_LE(banner->GetSize().y, 35);
    EXPECT_EQ(950, banner->GetSize().x);
    EXPECT_EQ(wxPoint(0, 35), find<wxWindow>(ID_WXPANEL1)->GetPosition());
    EXPECT_FALSE(LogCapture::instance().hasError({"StartupPage"}));

    destroyFrame();
    removeDataFile("StartupPage.html");
    start();
    EXPECT_TRUE(LogCapture::instance().hasError({"StartupPage.html"})) << LogCapture::instance().dump();
}

// The check box End shares id 1054 with the keyboard menu item, but only the
// menu event is bound: clicking the box reaches no handler.
TEST_F(StartupTest, CheckBoxEndOpensNothingWhileTheKeyboardItemIsBound)
{
    start();
    auto* end = find<wxCheckBox>(ID_CHECK_END);
    wxCommandEvent click(wxEVT_CHECKBOX, ID_CHECK_END);
    click.SetEventObject(end);
    click.SetInt(0);
    EXPECT_FALSE(end->ProcessWindowEvent(click)) << "a handler took the check box event";
    EXPECT_EQ(nullptr, keyboard);

    wxCommandEvent item(wxEVT_MENU, ID_MENU_KEYBOARD);
    item.SetEventObject(frame);
    EXPECT_TRUE(frame->ProcessWindowEvent(item)) << "View > Virtual Keyboard reached no handler";
}

// Closing by the close box or by File > Exit destroys the window at once and
// writes no file.
TEST_F(StartupTest, CloseAndExitEndTheWindowWritingNothing)
{
    auto listing = [this] {
        std::map<wxString, std::string> files;
        wxArrayString names;
        wxDir::GetAllFiles(dir.path(), &names);
        for (const wxString& name : names)
            files[name] = readBytes(name);
        return files;
    };
    for (int viaExit = 0; viaExit < 2; ++viaExit) {
        SCOPED_TRACE(viaExit ? "File > Exit" : "close box");
        viaExit ? restart() : start();
        const auto before = listing();
        if (viaExit) {
            wxCommandEvent exitItem(wxEVT_MENU, ID_MENU_EXIT);
            frame->ProcessWindowEvent(exitItem);
        } else {
            EXPECT_TRUE(frame->Close(false));
        }
        EXPECT_TRUE(pumpUntil([this] { return frameGone(); }, 5000));
        EXPECT_EQ(before, listing());
    }
}

// The main settings files as start-up reads them.
TEST_F(StartupTest, ReadsThePresetExpressionsWithoutEmptyLines)
{
    seed("settings_regex", "^ab\n\n(.+)ing$\n\n");
    start();
    auto* presets = find<wxListBox>(ID_REGEX_LIST);
    ASSERT_EQ(2u, presets->GetCount());
    EXPECT_EQ("^ab", presets->GetString(0));
    EXPECT_EQ("(.+)ing$", presets->GetString(1));
    EXPECT_EQ("^ab\n\n(.+)ing$\n\n", dataBytes("settings_regex")) << "the file keeps its empty lines";
}

TEST_F(StartupTest, CreatesMissingSettingsFilesButNotTheFontFile)
{
    start();
    EXPECT_EQ("", dataBytes("settings_regex"));
    EXPECT_EQ("1" + Expected::eol(), dataBytes("settings_filenum"));
    EXPECT_FALSE(fileExists(dataPath("settings_font")));
    EXPECT_FALSE(fileExists(dataPath("settings_openpath")));
}

struct FontCase {
    const char* name;
    const char* file; // nullptr: no font file
    wxString face;
    int points;
    wxFontStyle style;
    wxFontWeight weight;
    bool underlined;
};

class FontFileTest : public FrameFixture, public ::testing::WithParamInterface<FontCase> {
};

const FontCase fontCases[] = {
    {"Missing", nullptr, "Doulos SIL", 10, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false},
    {"ItalicBoldUnderlined", "Doulos SIL\n12\n93\n92\n1\n", "Doulos SIL", 12, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD,
     true},
    {"SlantedLightAnyUnderline", "DejaVu Sans\n14\n94\n91\n7\n", "DejaVu Sans", 14, wxFONTSTYLE_SLANT,
     wxFONTWEIGHT_LIGHT, true},
    {"TooShort", "Doulos SIL\n12\n", "Doulos SIL", 10, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false},
    {"NoPointSize", "DejaVu Sans\nabc\n90\n90\n0\n", "Doulos SIL", 10, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
     false},
    // Weights the toolkit would assert on read as normal; its own numeric
    // weights, the hundreds up to 1000, stand.
    {"WeightTheToolkitDoesNotTake", "DejaVu Sans\n12\n93\n93\n0\n", "DejaVu Sans", 12, wxFONTSTYLE_ITALIC,
     wxFONTWEIGHT_NORMAL, false},
    {"WeightBetweenTheHundreds", "DejaVu Sans\n12\n90\n150\n0\n", "DejaVu Sans", 12, wxFONTSTYLE_NORMAL,
     wxFONTWEIGHT_NORMAL, false},
    {"WeightBeyondTheHundreds", "DejaVu Sans\n12\n90\n1100\n0\n", "DejaVu Sans", 12, wxFONTSTYLE_NORMAL,
     wxFONTWEIGHT_NORMAL, false},
    {"NumericWeight", "DejaVu Sans\n12\n90\n600\n0\n", "DejaVu Sans", 12, wxFONTSTYLE_NORMAL,
     wxFONTWEIGHT_SEMIBOLD, false},
    // 70 is the toolkit's old code for its default size, but here a size.
    {"SeventyPoints", "DejaVu Sans\n70\n90\n90\n0\n", "DejaVu Sans", 70, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
     false},
    // Sizes beyond what the toolkit draws give the default font, as a size
    // below 1 does.
    {"LargestPointSize", "DejaVu Sans\n16383\n90\n90\n0\n", "DejaVu Sans", 16383, wxFONTSTYLE_NORMAL,
     wxFONTWEIGHT_NORMAL, false},
    {"PointSizeTooLargeToDraw", "DejaVu Sans\n16384\n93\n92\n1\n", "Doulos SIL", 10, wxFONTSTYLE_NORMAL,
     wxFONTWEIGHT_NORMAL, false},
    {"AbsurdPointSize", "DejaVu Sans\n3000000\n93\n92\n1\n", "Doulos SIL", 10, wxFONTSTYLE_NORMAL,
     wxFONTWEIGHT_NORMAL, false},
    {"PointSizeBeyondAnyInteger", "DejaVu Sans\n99999999999999999999\n90\n90\n0\n", "Doulos SIL", 10,
     wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false},
};

TEST_P(FontFileTest, MakesTheResultFont)
{
    const FontCase& c = GetParam();
    if (c.file)
        seed("settings_font", c.file);
    start();
    ASSERT_TRUE(frame->cellFont && frame->cellFont->IsOk());
    EXPECT_EQ(c.face, frame->cellFont->GetFaceName());
    EXPECT_EQ(c.points, frame->cellFont->GetPointSize());
    EXPECT_EQ(c.style, frame->cellFont->GetStyle());
    EXPECT_EQ(c.weight, frame->cellFont->GetWeight());
    EXPECT_EQ(c.underlined, frame->cellFont->GetUnderlined());
    EXPECT_EQ(c.file != nullptr, fileExists(dataPath("settings_font")));
}

INSTANTIATE_TEST_SUITE_P(Files, FontFileTest, ::testing::ValuesIn(fontCases),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

} // namespace
