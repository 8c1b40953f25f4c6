// A user's session: the settings dialog sets up the own alphabet, the
// ignored characters and comparison from the end, the pattern is typed
// partly from the virtual keyboard, two word lists are searched, and the
// rows come out in the alphabet's order, from the end of the words. The next
// start has the same settings in force. Mouse and keyboard are simulated
// wherever a person would use them.
#include "Collation.h"
#include "LogCapture.h"
#include "Search.h"
#include "Keyb.h"
#include "Pref.h"
#include "SearchRoadFixture.h"

#include <chrono>
#include <functional>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

namespace {

class ScenarioTest : public SearchRoadFixture {
protected:
    // Dispatches events in an event loop of its own instead of yielding, so
    // that a dialog opened by a simulated click can be answered by a hook
    // that yields itself.
    static bool dispatchUntil(const std::function<bool()>& done, int timeoutMs = 3000)
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            loop.DispatchTimeout(10);
            wxTheApp->ProcessPendingEvents();
        }
        return true;
    }

    // Moves the pointer over the window, at x pixels from its left edge (its
    // middle by default), and clicks; then waits until the release has
    // reached the window and done() holds.
    void clickOn(wxWindow* win, const std::function<bool()>& done, int x = -1)
    {
        ASSERT_TRUE(win->IsShownOnScreen()) << win->GetName();
        const EventCounter<wxMouseEvent> releases(win, wxEVT_LEFT_UP);
        const wxSize size = win->GetClientSize();
        const wxPoint screen = settledScreenPoint(win, wxPoint(x < 0 ? size.x / 2 : x, size.y / 2));
        ASSERT_NE(wxDefaultPosition, screen) << "\"" << win->GetLabel() << "\" is not on screen";
        EXPECT_TRUE(movePointerTo(sim, screen));
        sim.MouseClick();
        EXPECT_TRUE(dispatchUntil([&] { return releases.count > 0 && done(); }))
            << "the click on \"" << win->GetLabel() << "\" did not arrive or did nothing";
    }

    // Ticks entry k of the file list by clicking its check box.
    void tickByClick(unsigned k)
    {
        wxCheckListBox* files = list();
        int y = 0;
        while (y < files->GetClientSize().y && files->HitTest(wxPoint(30, y)) != static_cast<int>(k))
            ++y;
        ASSERT_LT(y, files->GetClientSize().y) << "entry " << k << " is not on screen";
        EXPECT_TRUE(movePointerTo(sim, files->ClientToScreen(wxPoint(12, y + 8))));
        sim.MouseClick();
        EXPECT_TRUE(dispatchUntil([&] { return files->IsChecked(k); })) << "entry " << k;
    }

    wxWindow* dialogControl(int id) { return wxWindow::FindWindowById(id, preferences); }
    wxCheckBox* dialogBox(int id) { return dynamic_cast<wxCheckBox*>(dialogControl(id)); }

    wxUIActionSimulator sim;
};

TEST_F(ScenarioTest, OwnAlphabetFromTheEndAcrossTwoWordLists)
{
    // The alphabet puts o before i before a; the ignored-characters file
    // drops the hyphen out of comparisons.
    const wxString alphabet = wordList("alphabet.txt", u8(L"OoIiAaKkTt\u00c4\u00e4SsEe\n"));
    ASSERT_TRUE(writeBytes(dir.file("ignored.txt"), "-,\n"));
    const wxString ignored = dir.file("ignored.txt");
    listFiles({wordList("first.txt", u8(L"sot\u00e4,1\nsata,2\nkaat\u00e4,3\n")),
               wordList("second.txt", u8(L"ke-ot\u00e4,4\nsiit\u00e4,5\nkota,6\n"))});
    start();
    frame->Raise();

    // Settings... from the keyboard: F10 opens the menu bar, Right goes on to
    // the Settings menu, Down and Enter choose its first item. On macOS
    // Preferences... is the File menu's third item. Each key but Enter waits
    // for the menu bar's answer: F10 and Right open a menu, Down highlights
    // an item.
    const PerPlatform<std::vector<int>> toSettings = asWindowsOrMacos<std::vector<int>>(
        {WXK_F10, WXK_RIGHT, WXK_DOWN, WXK_RETURN}, {WXK_F10, WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN});
    auto* field = find<MyTextCtrl>(ID_TEXT_SEARCH);
    clickOn(field, [&] { return field->HasFocus(); });
    {
        const EventCounter<wxMenuEvent> opened(frame, wxEVT_MENU_OPEN);
        const EventCounter<wxMenuEvent> highlighted(frame, wxEVT_MENU_HIGHLIGHT);
        const auto menuSteps = [&] { return opened.count + highlighted.count; };
        for (int key : toSettings.here()) {
            const int before = menuSteps();
            sim.Char(key);
            if (key != WXK_RETURN) {
                EXPECT_TRUE(pumpUntil([&] { return menuSteps() > before; }))
                    << "the menu bar did not answer key " << key;
            }
        }
    }
    ASSERT_TRUE(dispatchUntil([] { return preferences && preferences->IsShown(); })) << "no settings dialog";

    // Sort by my own alphabet, from the end of the words.
    wxCheckBox* collation = dialogBox(ID_PREF_CHECK_COLLATION);
    clickOn(collation, [&] { return collation->GetValue(); }, 8);
    wxCheckBox* fromEnd = dialogBox(ID_PREF_CHECK_END);
    clickOn(fromEnd, [&] { return fromEnd->GetValue(); }, 8);
    EXPECT_FALSE(dialogBox(ID_PREF_CHECK_BEGIN)->GetValue());

    // The two files, through their choosers.
    wxTEST_DIALOG(clickOn(dialogControl(ID_PREF_BUTTON_SELECT), [&] { return frame->getCollPath() == alphabet; }),
                  ExpectFileDialog(alphabet));
    wxTEST_DIALOG(clickOn(dialogControl(ID_PREF_BUTTON_IGNORE), [&] { return frame->getIgnorePath() == ignored; }),
                  ExpectFileDialog(ignored));

    clickOn(dialogControl(ID_PREF_BUTTON_OK), [] { return !preferences->IsShown(); });
    EXPECT_TRUE(Search::getCollation());
    EXPECT_TRUE(PelvarCollation::isReversedCollationOn());

    // "t" from the keyboard, "ä" from the virtual keyboard, at the end only.
    clickOn(field, [] { return true; });
    sim.Text("t");
    ASSERT_TRUE(dispatchUntil([&] { return field->GetValue() == "t"; })) << field->GetValue();
    clickOn(find<wxWindow>(ID_BUTTON_KEYB), [] { return keyboard && keyboard->IsShown(); });
    // Out of the way of the search form, as a person would drag it.
    ASSERT_TRUE(moveOnScreen(keyboard, frame->GetScreenPosition() + wxSize(frame->GetSize().x - keyboard->GetSize().x, 120)));
    wxButton* keyA = keyboard->keybButton[0][0];
    ASSERT_EQ(wxString(L"\u00e4"), keyA->GetLabelText());
    clickOn(keyA, [&] { return field->GetValue() == wxString(L"t\u00e4"); });
    for (int id : {ID_CHECK_BEGINNING, ID_CHECK_INSIDE}) {
        wxCheckBox* box = find<wxCheckBox>(id);
        clickOn(box, [&] { return !box->GetValue(); }, 8);
    }
    EXPECT_EQ(wxString(L"(?:t\u00e4)$"), frame->getTextWithPosition());

    tickByClick(1);
    tickByClick(2);
    clickOn(find<wxWindow>(ID_BUTTON_SEARCH), [&] { return notebook()->GetPageCount() == 1; });
    ASSERT_EQ(1u, notebook()->GetPageCount());
    // From the end: after the common "tä", o before i before a; the two
    // o-words then part at s before e, the hyphen not counted.
    const Rows expected = {
        {u8(L"sot\u00e4"), "1"}, {u8(L"ke-ot\u00e4"), "4"}, {u8(L"siit\u00e4"), "5"}, {u8(L"kaat\u00e4"), "3"}};
    EXPECT_EQ(expected, pageCells(0));

    // The next start: the same settings in force, and in the dialog.
    const std::string stored = dataBytes("settings_pref");
    EXPECT_EQ(Expected::lines({"TRUE", alphabet.utf8_string(), "ENG", "FALSE", "TRUE", ignored.utf8_string()}),
              stored);
    restart();
    EXPECT_TRUE(Search::getCollation());
    EXPECT_TRUE(PelvarCollation::isReversedCollationOn());
    EXPECT_EQ(alphabet, frame->getCollPath());
    EXPECT_EQ(ignored, frame->getIgnorePath());
    wxCommandEvent menu(wxEVT_MENU, ID_MENU_SETTINGS);
    frame->ProcessWindowEvent(menu);
    EXPECT_TRUE(dialogBox(ID_PREF_CHECK_COLLATION)->GetValue());
    EXPECT_TRUE(dialogBox(ID_PREF_CHECK_END)->GetValue());
    EXPECT_TRUE(dialogControl(ID_PREF_BUTTON_SELECT)->IsEnabled());

    tick({1, 2});
    form(wxString(L"t\u00e4"), false, false, true);
    press(ID_BUTTON_SEARCH);
    ASSERT_EQ(1u, notebook()->GetPageCount());
    EXPECT_EQ(expected, pageCells(0));
}

} // namespace
